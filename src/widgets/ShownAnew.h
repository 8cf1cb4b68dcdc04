#pragma once

// Keeps a screen reader's view of a control that shows true. Qt tells a
// screen reader that a control starts or stops showing, never that it
// becomes visible, and the screen reader keeps what it once asked: a control
// it first met hidden (a panel of another mode, passed over in a review of
// the window line by line) stays hidden to it after it shows. So a control
// of the program's windows that shows is offered to the screen reader as a
// new object, which it asks afresh.
//
// Called once, before any window shows; nothing is done until a screen
// reader listens.
void SetUpShownAnew();
