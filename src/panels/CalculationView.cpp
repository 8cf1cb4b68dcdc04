/*
 * Turns a panel's radio choice into the core's measure and routes a finished calculation by its
 * ending: to the result label, to the error window, or onward as an exception.
 */
#include "panels/CalculationView.h"

#include "app/ErrorWindow.h"
#include "bridge/CoreText.h"
#include "widgets/Announcer.h"

#include <QLabel>
#include <QRadioButton>

calc::Measure MeasureChosenBy(const QRadioButton *diameterButton)
{
    return diameterButton->isChecked() ? calc::Measure::Diameter : calc::Measure::Area;
}

void ShowOutcome(const calc::Outcome &outcome, QLabel *resultLabel)
{
    switch (outcome.ending) {
    case calc::Outcome::Ending::Shown:
        resultLabel->setText(ToQString(outcome.text));
        // Takes only the label, so the new text must already be in it.
        AnnounceValue(resultLabel);
        return;
    case calc::Outcome::Ending::Reported:
        ReportError(ToQString(outcome.text));
        return;
    case calc::Outcome::Ending::Uncaught:
        throw Exception(outcome.uncaughtKind, outcome.uncaughtMessage);
    }
}
