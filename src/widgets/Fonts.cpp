#include "widgets/Fonts.h"

#include <QApplication>

namespace {
const QString kStandardFamily = QStringLiteral("MS Sans Serif");
const QString kResultFamily = QStringLiteral("Agency FB");
const QString kInstalledFamily = QStringLiteral("Liberation Sans");
// Liberation Sans runs a few per cent wider than the face the layouts were
// drawn for; drawn at this width every caption stays inside its control.
constexpr int kStandardStretch = 96;
}  // namespace

void SetUpFonts()
{
    QFont::insertSubstitution(kStandardFamily, kInstalledFamily);
    QFont::insertSubstitution(kResultFamily, kInstalledFamily);
    QApplication::setFont(StandardFont(11));
}

QFont StandardFont(int pixels, bool bold)
{
    QFont font(kStandardFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(kStandardStretch);
    return font;
}

QFont ResultFont()
{
    QFont font(kResultFamily);
    font.setPixelSize(21);
    font.setBold(true);
    font.setStretch(QFont::Condensed);
    return font;
}
