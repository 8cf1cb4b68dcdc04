#pragma once

// The texts of --help and --version, in Russian like the windows.

#include <QString>

namespace cli {

QString ProgramHelp();
// The help of a calculation command, of "materials" or of "table".
QString TopicHelp(const QString &topic);
QString VersionText();

}  // namespace cli
