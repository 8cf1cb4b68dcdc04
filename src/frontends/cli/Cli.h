#pragma once

// The command-line program as a function, so that tests run it in-process.

#include <QString>
#include <QStringList>
#include <iosfwd>

namespace cli {

enum Status { kComputed = 0, kFailed = 1, kUsageError = 2, kInputOutputError = 3 };

// Runs the program with `arguments` (those after its name). `separator` is
// the one the windows would use in the same environment; --separator
// overrides it. A batch is read from `in`; results go to `out`, errors to
// `err`, all in UTF-8. Answers the exit status.
int Run(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err, char16_t separator);

}  // namespace cli
