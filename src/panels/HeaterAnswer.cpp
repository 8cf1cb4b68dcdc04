#include "panels/HeaterAnswer.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"

namespace design {

using namespace Qt::StringLiterals;
using calc::Measure;

Answer Heater(const HeaterTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::HeaterOutcome outcome = calc::Heater(Utf16(in.power), Utf16(in.voltage), Utf16(in.resistivity),
                                                     Utf16(in.alpha), Given(in.diameter), in.nichrome, separator, &trace);
    if (Failed(outcome.outcome, trace, separator, answer))
        return answer;
    // Read in the order P, U, p, a, d.
    Warn(outcome.outcome, {{0, kPowerCaption}, {1, kVoltageCaption}, {4, kDiameterCaption}}, outcome.warnings, separator,
         answer);
    const calc::HeaterFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    answer.results = {write(f.current, u"А"_s),       write(f.hotResistance, u"Ом"_s),
                      write(f.coldResistance, u"Ом"_s), write(f.diameter, u"мм"_s),
                      write(f.length, u"м"_s),          write(f.surfaceLoad, u"Вт/см кв."_s)};
    if (Trimmed(in.mandrel).empty()) {
        if (!Trimmed(in.pitch).empty())
            answer.warnings << u"шаг намотки задан без диаметра оправки: спираль не рассчитана"_s;
        return answer;
    }
    const calc::CoilOutcome coil = calc::Coil(f.diameter, f.length, Utf16(in.mandrel), Given(in.pitch), separator, &trace);
    if (Failed(coil.outcome, trace, separator, answer))
        return answer;
    Warn(coil.outcome, {}, coil.warnings, separator, answer);
    answer.results << write(coil.figures.steps.turns, QString()) << write(coil.figures.steps.length, u"мм"_s);
    return answer;
}

}  // namespace design
