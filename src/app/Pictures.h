#pragma once

// The program's own pictures, kept as XPM under app/pictures, each drawn for
// one and for twice the scale. The sources for twice the scale are drawn from
// the SVG files beside them (rsvg-convert at twice the size, then reduced to
// the colours the XPM lists without dithering).

#include <QIcon>
#include <QPixmap>

// The main window's icon: a spool of copper wire, 32 × 32 and 64 × 64.
QIcon ProgramIcon();
// The about window's picture: a coil of copper wire, 75 × 40 in 16 colours,
// for a screen of `devicePixelRatio` device pixels to the layout pixel.
QPixmap AboutPicture(qreal devicePixelRatio = 1);
