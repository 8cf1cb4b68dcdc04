#pragma once

// The error and about windows are shown in place of the main window, which
// is hidden until their "OK" brings it back. What a desktop and the keyboard
// do with such windows is answered here, the same for both, and every switch
// between the windows shows the next one the same way.

class QAbstractButton;
class QWidget;

// Wires `window`, shown in place of `mainWindow` until its button `ok` is pressed:
// - closing or minimising it by the desktop's means presses `ok` (a window
//   manager may offer both although the window asks for neither); the main
//   window is hidden meanwhile, so the program would otherwise be left with
//   no window on screen;
// - the main window shows its focus frame again when it showed it before;
// - for the double-click interval after `ok` was pressed, a mouse click that
//   reaches the main window does nothing: the second click of a double click
//   on "OK" lands there, on whatever lies beneath.
void StandInForMainWindow(QWidget *window, QAbstractButton *ok, QWidget *mainWindow);
// The same for one more window that `window` may stand in for (the design
// window beside the main window), but for closing and minimising, which
// StandInForMainWindow has wired once.
void StandInForAnotherWindow(QWidget *window, QAbstractButton *ok, QWidget *otherWindow);

// Shows `window` (the main window or one standing in for it) in front of the
// program's others, with the keyboard focus.
void ShowInFront(QWidget *window);
