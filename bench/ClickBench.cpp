// One "РЕЗУЛЬТАТ" click of the resistance panel (read the coefficient and two
// fields, compute, write the result label) against a bare QLabel::setText of
// the same text into the same label, on the offscreen platform.

#include "Pairs.h"
#include "Table.h"

#include "app/Startup.h"
#include "app/MainWindow.h"
#include "widgets/SeparatorSetting.h"
#include "panels/ResistancePanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

namespace {

const QString kResult = QStringLiteral("0,889");
const QString kZero = QStringLiteral("0");

TFrame2 &Panel() { return *Form1->Frame21; }

// Writes per burst.
constexpr int kWrites = 16;

// Times `write` alone, kWrites times. Before each write the result label is
// put back to "0", untimed, so that every write really changes the label
// (QLabel::setText ignores an unchanged text).
template <class Write>
double LabelWrites(Write &&write)
{
    QLabel *label = Panel().Label7;
    double seconds = 0;
    for (int k = 0; k < kWrites; ++k) {
        label->setText(kZero);
        seconds += bench::Elapsed(write);
    }
    return seconds;
}

// Before each burst the posted layout and paint requests are let through, as
// the event loop would between two clicks; both sides then start alike.
template <class Candidate>
void PairWithSetText(benchmark::State &state, Candidate &&candidate)
{
    const auto baseline = [] { return LabelWrites([] { Panel().Label7->setText(kResult); }); };
    bench::RunPairs(state, kWrites, [&] {
        QCoreApplication::processEvents();
        return LabelWrites(candidate);
    }, [&] {
        QCoreApplication::processEvents();
        return baseline();
    });
    if (Panel().Label7->text() != kResult || !Form1->isVisible())
        state.SkipWithError("the panel did not show the result");
}

void BM_ClickVsSetText(benchmark::State &state)
{
    PairWithSetText(state, [] { Panel().BitBtn1->click(); });
}

void BM_HandlerVsSetText(benchmark::State &state)
{
    PairWithSetText(state, [] { Panel().BitBtn1Click(); });
}

BENCHMARK(BM_ClickVsSetText);
BENCHMARK(BM_HandlerVsSetText);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetSeparatorLocale(QLocale(QLocale::Russian));
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();

    // The user has typed a diameter and a length; copper is selected. (Texts
    // built at run time, as typing builds them: a literal's static data would
    // cost an extra copy wherever Qt needs a terminated string.)
    Panel().Edit2->setText(QString::fromUtf8("0,5"));
    Panel().Edit3->setText(QString::fromUtf8("10"));
    Panel().BitBtn1->click();
    if (Panel().Label7->text() != kResult || !Form1->isVisible()) {
        std::fprintf(stderr, "the resistance panel did not show %s\n", qPrintable(kResult));
        return 1;
    }

    bench::Pairs pairs;
    pairs.Run(argc, argv);
    const bench::Pair click = pairs.Of("BM_ClickVsSetText");
    // For information: what the click costs over a bare write of its text.
    // bench/run holds the first ratio to the previous build's.
    bench::PrintInfoRatioRow("РЕЗУЛЬТАТ click vs QLabel::setText", click.candidate, click.baseline, click.ratio);
    const bench::Pair handler = pairs.Of("BM_HandlerVsSetText");
    bench::PrintInfoRatioRow("РЕЗУЛЬТАТ handler alone vs QLabel::setText", handler.candidate, handler.baseline,
                             handler.ratio);
    DestroyForms();
    return 0;
}
