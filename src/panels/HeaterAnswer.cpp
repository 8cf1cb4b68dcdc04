/*
 * Calculates a heating element and, if a mandrel is given, the coil wound from its wire. The first
 * stage gives six results, from the current to the surface load; the second takes the diameter and
 * length found there and appends three more. Each stage handles its own failure and warnings, and
 * both write to the same trace and the same Answer.
 */
#include "panels/HeaterAnswer.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"

#include <array>

namespace design {

using namespace Qt::StringLiterals;
using calc::Measure;

Answer Heater(const HeaterTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::HeaterOutcome outcome = calc::Heater(Utf16(in.power), Utf16(in.voltage), Utf16(in.resistivity),
                                                     Utf16(in.alpha), Given(in.diameter), in.nichrome, separator, &trace);
    using enum HeaterInput;
    // The numbers used for the warnings below are places in this list, so 4 is the diameter.
    static constexpr std::array kHeaterReads{Power, Voltage, Resistivity, Alpha, Diameter};
    if (Failed(outcome.outcome, trace, separator, answer)) {
        PointAtInput<HeaterInput>(outcome.outcome, kHeaterReads,
                                  {{calc::kPowerNotPositive, {Power}},
                                   {calc::kVoltageNotPositive, {Voltage}},
                                   {calc::kBeyondHeatingTable, {Diameter}},
                                   {calc::kZeroValue, {Diameter, Resistivity}}},
                                  answer);
        return answer;
    }
    // Read in the order P, U, p, a, d.
    Warn(outcome.outcome, {{0, kPowerCaption}, {1, kVoltageCaption}, {4, kDiameterCaption}}, outcome.warnings, separator,
         answer);
    const calc::HeaterFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    answer.results = {write(f.current, u"А"_s),       write(f.hotResistance, u"Ом"_s),
                      write(f.coldResistance, u"Ом"_s), write(f.diameter, u"мм"_s),
                      write(f.length, u"м"_s),          write(f.surfaceLoad, u"Вт/см кв."_s)};
    // Spaces count as blank here. The six results are already a full answer without a coil, so a
    // pitch given alone earns a warning, not an error.
    if (Trimmed(in.mandrel).empty()) {
        if (!Trimmed(in.pitch).empty())
            answer.warnings << u"шаг намотки задан без диаметра оправки: спираль не рассчитана"_s;
        return answer;
    }
    // Uses the calculated diameter, not the text entered: that text may be blank, with the
    // diameter taken from the table.
    const calc::CoilOutcome coil = calc::Coil(f.diameter, f.length, Utf16(in.mandrel), Given(in.pitch), separator, &trace);
    // Places start again from 0 for the coil, which reads the mandrel and then the pitch.
    static constexpr std::array kCoilReads{Mandrel, Pitch};
    if (Failed(coil.outcome, trace, separator, answer)) {
        PointAtInput<HeaterInput>(coil.outcome, kCoilReads,
                                  {{calc::kMandrelNotPositive, {Mandrel}},
                                   {calc::kPitchNotPositive, {Pitch}},
                                   {calc::kTurnsOverlap, {Pitch}},
                                   {calc::kZeroValue, {Mandrel, Pitch}}},
                                  answer);
        return answer;
    }
    Warn(coil.outcome, {}, coil.warnings, separator, answer);
    const auto &steps = coil.figures.steps;
    // The number of turns has no unit, hence the empty one.
    answer.results << write(steps.meanDiameter, u"мм"_s) << write(steps.turns, QString()) << write(steps.length, u"мм"_s);
    return answer;
}

}  // namespace design
