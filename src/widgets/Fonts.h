#pragma once

#include <QFont>

// The faces the windows name, on the installed Liberation Sans: "MS Sans
// Serif", whose metrics it matches, and the condensed "Agency FB" of the
// result labels, drawn condensed.
void SetUpFonts();

// "MS Sans Serif" at a height in pixels.
QFont StandardFont(int pixels, bool bold = false);
// "Agency FB" 21 pixels bold, the font of every result label.
QFont ResultFont();
