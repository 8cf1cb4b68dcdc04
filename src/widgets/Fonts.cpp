#include "widgets/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <utility>

namespace {
// The layouts were drawn for "MS Sans Serif" and, in the result labels, the
// condensed "Agency FB". Liberation Sans, whose metrics match the layout,
// stands in for both and is named directly: a face that is not installed
// makes Qt ask fontconfig for its fallbacks anew for every size and weight,
// a good part of the start-up time.
const QString kInstalledFamily = QStringLiteral("Liberation Sans");
// Liberation Sans runs a few per cent wider than the face the layouts were
// drawn for; drawn at this width every caption stays inside its control.
constexpr int kStandardStretch = 96;

// Windows has no Liberation Sans: the installer puts its faces into the
// folder "fonts" beside the program, and the program adds them for itself,
// once however often its windows are made.
void AddFacesBesideProgram()
{
#ifdef Q_OS_WIN
    static bool added = false;
    if (std::exchange(added, true))
        return;
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &face : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(face));
#endif
}

// Linux draws with fontconfig's light, vertical-only hinting, which keeps
// the faces' own widths; Windows is asked for the same.
QFont WithLinuxHinting(QFont font)
{
#ifdef Q_OS_WIN
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}
}  // namespace

void SetUpFonts()
{
    AddFacesBesideProgram();
    QApplication::setFont(StandardFont(11));
}

QFont StandardFont(int pixels, bool bold)
{
    QFont font(kInstalledFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(kStandardStretch);
    return WithLinuxHinting(font);
}

QFont ResultFont()
{
    QFont font(kInstalledFamily);
    font.setPixelSize(21);
    font.setBold(true);
    font.setStretch(QFont::Condensed);
    return WithLinuxHinting(font);
}
