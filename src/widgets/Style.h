#pragma once

class QColor;
class QPalette;

// The program's widget style: Fusion, with group boxes drawn the way the
// layouts were designed for, their caption standing on the frame's top line,
// every list dropping down below its box, and the caption of a disabled
// button readable; and the light palette the windows were designed on,
// whatever the desktop's theme.
void SetUpStyle();

// The light palette the windows were designed on, whatever the desktop's
// theme (before the style's own adjustment).
QPalette DesignedPalette();

// The contrast of two colours as WCAG reckons it, from 1 (none) to 21.
double ContrastRatio(const QColor &a, const QColor &b);
