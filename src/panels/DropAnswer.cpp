/*
 * Turns the texts of the voltage drop mode into a core calculation, and the core's outcome into an
 * Answer. A failed outcome returns early, with the error tied to one of the inputs. Otherwise the
 * warnings are added and the figures are written out, with the separator that the inputs were read
 * with.
 */
#include "panels/DropAnswer.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"

#include <array>

namespace design {

using namespace Qt::StringLiterals;
using calc::Measure;

Answer Drop(const DropTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::DropOutcome outcome = calc::VoltageDrop(Utf16(in.current), Utf16(in.length), Utf16(in.wire), in.measure,
                                                        Utf16(in.resistivity), in.threePhase, Given(in.voltage), separator,
                                                        &trace);
    using enum DropInput;
    static constexpr std::array kReads{Current, Length, Wire, Resistivity, Voltage};
    if (Failed(outcome.outcome, trace, separator, answer)) {
        PointAtInput<DropInput>(outcome.outcome, kReads, {{calc::kZeroValue, {Wire, Voltage}}}, answer);
        return answer;
    }
    // Read in the order I, L, the wire, p, U.
    Warn(outcome.outcome,
         {{0, kCurrentCaption},
          {1, kLineLengthCaption},
          {2, WireCaption(in.measure)},
          {4, in.threePhase ? kLineVoltageCaption : kVoltageCaption}},
         outcome.warnings, separator, answer);
    const calc::DropFigures &f = outcome.figures;
    // The order is that of the captions in DropPanel. When the figures carry no voltage, the third
    // text is empty, and the list still has three entries.
    answer.results = {WithUnit(Written(f.drop, separator), u"В"_s), WithUnit(Written(f.loss, separator), u"Вт"_s),
                      f.voltage ? WithUnit(Written(f.percent, separator), u"%"_s) : QString()};
    return answer;
}

}  // namespace design
