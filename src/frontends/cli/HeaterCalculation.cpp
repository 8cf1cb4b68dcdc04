// heater: the heating element's figures and, with a mandrel, its coil.

#include "frontends/cli/Adapters.h"

#include "core/Heater.h"
#include "core/HeaterCoil.h"

namespace cli {
namespace {

// With a mandrel, the coil of the heater's wire: its values follow the heater's.
void CoilFields(const calc::CoilFigures &f, FieldWriter &write)
{
    write.Number(u"средний диаметр спирали", f.steps.meanDiameter, u"мм");
    write.Number(u"число витков", f.steps.turns);
    // Both branches write the same length. Only the caption tells that the pitch was assumed to be
    // twice the wire's diameter, so another default pitch would need another caption.
    if (f.pitchGiven)
        write.Number(u"длина спирали", f.steps.length, u"мм");
    else
        write.Number(u"длина спирали при шаге 2 × d", f.steps.length, u"мм");
}

void HeaterFields(const calc::HeaterFigures &f, FieldWriter &write)
{
    write.Number(u"ток", f.current, u"А");
    write.Number(u"сопротивление в работе", f.hotResistance, u"Ом");
    write.Number(u"сопротивление при 18 град. по С", f.coldResistance, u"Ом");
    write.Number(u"диаметр", f.diameter, u"мм");
    write.Number(u"длина", f.length, u"м");
    write.Number(u"поверхностная нагрузка", f.surfaceLoad, u"Вт/см кв.");
}


}  // namespace

// Works in two stages: the coil is wound from the diameter and length that the heater stage
// produced, so the heater has to be computed first.
void HeaterResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"nichrome");
    // Held in locals, the two coefficients are read in this order; as arguments of the call below,
    // their order would be unspecified.
    const calc::NumberInput resistivity = in.Coefficient(Resistivity);
    const calc::NumberInput alpha = in.Coefficient(Alpha, kTemperatureCoefficientTable);
    const calc::HeaterOutcome outcome = calc::Heater(in[Power], in[Voltage], resistivity, alpha, in.Optional(Diameter),
                                                     in.IsMaterial(u"nichrome"), separator, trace);
    // The message beyond the heating-element table names --diameter itself.
    const ReadOrder heaterOrder{Power, Voltage, Resistivity, Alpha, Diameter};
    if (!Computed(outcome.outcome, heaterOrder, outcome.warnings, separator, result))
        return NameOptionOfError(outcome.outcome, heaterOrder.Options(),
                                 {{calc::kPowerNotPositive, {Power}},
                                  {calc::kVoltageNotPositive, {Voltage}},
                                  {calc::kZeroValue, {Diameter, Resistivity}}},
                                 result);
    std::optional<calc::CoilOutcome> coil;
    // The pitch is looked at only inside this branch, so without a mandrel this function ignores
    // it.
    if (request.Has(Mandrel)) {
        coil = calc::Coil(outcome.figures.diameter, outcome.figures.length, in[Mandrel], in.Optional(Pitch), separator, trace);
        const ReadOrder coilOrder{Mandrel, Pitch};
        // A failed coil fails the whole command. No figure of the heater has been written by now,
        // so the result does not mix its fields with the coil's error.
        if (!Computed(coil->outcome, coilOrder, coil->warnings, separator, result))
            return NameOptionOfError(coil->outcome, coilOrder.Options(),
                                     {{calc::kMandrelNotPositive, {Mandrel}},
                                      {calc::kPitchNotPositive, {Pitch}},
                                      {calc::kTurnsOverlap, {Pitch}},
                                      {calc::kZeroValue, {Mandrel, Pitch}}},
                                     result);
    }
    // One writer serves both parts, made only after both have succeeded. The coil's fields come
    // after the heater's six, and whoever reads the values by position depends on that order.
    FieldWriter write(result, separator);
    HeaterFields(outcome.figures, write);
    if (coil)
        CoilFields(coil->figures, write);
}

}  // namespace cli
