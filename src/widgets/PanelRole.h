#pragma once

// Gives a plain frame that holds controls (a calculation panel, a table) the
// role of a panel for a screen reader. Qt gives a frame the role of a
// top-level frame, and a screen reader then takes a panel's fields for
// controls of an inactive window and does not speak them when they take the
// focus. Called once, before any window is created.
void SetUpPanelRole();
