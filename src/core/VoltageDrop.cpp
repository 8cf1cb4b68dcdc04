/*
 * Works out the voltage drop, the lost power and the drop's percentage for a cable run.
 * VoltageDrop reads the texts into DropFigures, lets ComputeDrop fill in the rest inside a compute
 * stage, and adds warnings only if that stage ran through. ComputeDrop can also be called alone
 * with figures already set, and then the caller handles its errors.
 */
#include "core/VoltageDrop.h"

#include "core/Stages.h"
#include "core/WireFormulas.h"

namespace calc {
namespace {

using namespace wire::unit;

}  // namespace

void ComputeDrop(DropFigures &f, Measure measure, bool threePhase, Trace *trace, Loss loss)
{
    f.resistance = wire::Resistance(f.resistivity, f.wire, f.length, measure);
    Record(trace, u"R1", f.resistance, kOhm);
    f.factor = threePhase ? wire::SqrtOfThree<Extended>() : Extended(2);
    Record(trace, u"k", f.factor);
    // With I = 10 and R1 = 0.5 one phase gives 2 × 10 × 0.5 = 10 V and a loss of 100 W; three
    // phases give about 8.66 V and 150 W.
    f.drop = (f.factor * f.current) * f.resistance;
    Record(trace, u"ΔU", f.drop, kVolt);
    if (loss == Loss::Computed) {
        f.loss = ((f.current * f.current) * f.resistance) * Extended(threePhase ? 3 : 2);
        Record(trace, u"Pп", f.loss, kWatt);
    }
    // Without a voltage f.percent is not written, so f.voltage must be tested before it is used,
    // as DropWarnings does.
    if (!f.voltage)
        return;
    Record(trace, threePhase ? u"ΔU% = (ΔU / U) × 100; U — линейное напряжение (между фазами)" : u"ΔU% = (ΔU / U) × 100");
    Record(trace, u"U", *f.voltage, kVolt);
    f.percent = (f.drop / *f.voltage) * 100;
    Record(trace, u"ΔU%", f.percent, u"%");
}

namespace {

Warnings DropWarnings(const DropFigures &f, char16_t separator)
{
    Warnings warnings;
    WarnIfNegative(warnings, kResistivityName, f.resistivity, kResistivity, separator);
    WarnIfNegative(warnings, u"сопротивление провода R1", f.resistance, kOhm, separator);
    if (f.voltage && (f.percent > kDropWarningPercent || f.percent < -kDropWarningPercent))
        warnings.push_back(u"падение напряжения больше 5 %");
    return warnings;
}

}  // namespace

DropOutcome VoltageDrop(Text current, Text length, Text diameterOrArea, Measure measure, NumberInput resistivity,
                        bool threePhase, std::optional<Text> voltage, char16_t separator, Trace *trace)
{
    DropOutcome result;
    DropFigures &f = result.figures;
    Stages stages(separator, trace);
    if (trace)
        trace->Formula(std::u16string(measure == Measure::Diameter ? u"R1 = 1,27 × p × L / (d × d)" : u"R1 = p × L / S") +
                       (threePhase ? u"; ΔU = (sqrt(3) × I) × R1; Pп = ((I × I) × R1) × 3"
                                   : u"; ΔU = (2 × I) × R1; Pп = ((I × I) × R1) × 2"));
    Extended U;
    // The voltage is read only after the other four succeed. It has no name here because
    // ComputeDrop records it beside its formula.
    if (stages.Read({{current, f.current, u"I", kAmpere},
                     {length, f.length, u"L", kMetre},
                     {diameterOrArea, f.wire, wire::Symbol(measure), wire::Unit(measure)},
                     {resistivity, f.resistivity, u"p", kResistivity}})
        && (!voltage || stages.Read({{*voltage, U}}))) {
        if (voltage)
            f.voltage = U;
        if (stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue},
                           [&] { ComputeDrop(f, measure, threePhase, trace); }))
            result.warnings = DropWarnings(f, separator);
    }
    result.outcome = stages.Finish();
    return result;
}

}  // namespace calc
