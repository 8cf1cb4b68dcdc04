// drop: the voltage drop and the power lost over a run of cable.

#include "frontends/cli/Adapters.h"

#include "core/VoltageDrop.h"

namespace cli {

// Nothing is written to the fields until Computed returns true. On failure the function returns
// straight after NameOptionOfError, which gets the wire's option and Voltage as the candidates for
// kZeroValue.
void DropResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"copper");
    // Has is asked before Chosen, so a line without the option counts as not three-phase.
    const bool threePhase = request.Has(Phases) && request.Chosen<int>(Phases) == 3;
    const calc::DropOutcome outcome = calc::VoltageDrop(in[Current], in[Length], in.Wire(), in.WireMeasure(),
                                                        in.Coefficient(Resistivity), threePhase, in.Optional(Voltage),
                                                        separator, trace);
    const ReadOrder order{Current, Length, in.WireOption(), Resistivity, Voltage};
    if (!Computed(outcome.outcome, order, outcome.warnings, separator, result))
        return NameOptionOfError(outcome.outcome, order.Options(), {{calc::kZeroValue, {in.WireOption(), Voltage}}}, result);
    const calc::DropFigures &f = outcome.figures;
    FieldWriter write(result, separator);
    write.Number(u"падение напряжения", f.drop, u"В");
    write.Number(u"потери", f.loss, u"Вт");
    // A percentage needs a voltage to relate to, so without one the field is left out.
    if (f.voltage)
        write.Number(u"падение в процентах", f.percent, u"%");
}

}  // namespace cli
