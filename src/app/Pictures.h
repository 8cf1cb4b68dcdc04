#pragma once

// The program's own pictures, kept as XPM source under app/pictures.

#include <QIcon>
#include <QPixmap>

// The main window's icon: a spool of copper wire, 32 × 32.
QIcon ProgramIcon();
// The about window's picture: a coil of copper wire, 75 × 40 in 16 colours.
QPixmap AboutPicture();
