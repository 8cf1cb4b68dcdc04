#pragma once

// What every calculation panel does around its calculation: the variant its
// radio buttons choose, and showing how the calculation ended.

#include "core/Calculations.h"

class QLabel;
class QRadioButton;

// The measure a panel's "Диаметр" radio button chooses: the diameter when it
// is checked, otherwise the area.
calc::Measure MeasureChosenBy(const QRadioButton *diameterButton);

// Writes a result into `resultLabel`, and has a screen reader speak it with
// its unit, or reports a message in the error
// window; an error no stage caught is thrown on, for the handler guard's
// default error box.
void ShowOutcome(const calc::Outcome &outcome, QLabel *resultLabel);
