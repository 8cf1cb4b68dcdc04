#pragma once

#include <QFont>

// The faces the windows name, mapped onto installed ones: "MS Sans Serif"
// onto Liberation Sans, whose metrics match the layout, and the condensed
// "Agency FB" of the result labels onto Liberation Sans drawn condensed.
void SetUpFonts();

// "MS Sans Serif" at a height in pixels.
QFont StandardFont(int pixels, bool bold = false);
// "Agency FB" 21 pixels bold, the font of every result label.
QFont ResultFont();
