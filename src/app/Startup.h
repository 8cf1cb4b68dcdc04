#pragma once

// Everything start-up does between the application object and the event
// loop: fonts, Qt's own dialogs in Russian, the one read of the decimal separator, then the main window,
// the error window and the about window, in that order; last the keyboard
// and screen-reader access (EnterKey.h, FieldNames.h) and the desktop's ways
// with the error and about windows (SecondaryWindow.h).
void CreateForms();

// The design window (veltarin --design), after CreateForms: its fields named
// by their captions, and the error window standing in for it as for the main
// window.
void CreateDesignWindow();

// Deletes the windows (tests start each case from a fresh program).
void DestroyForms();
