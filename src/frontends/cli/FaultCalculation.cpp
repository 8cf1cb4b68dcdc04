// fault: whether the protective device disconnects a single-phase fault at the line's far end.

#include "frontends/cli/Adapters.h"

#include "core/FaultLoop.h"

namespace cli {
namespace {

// Copper or aluminium from the list, whose factor k the table gives; none
// for another material or a resistivity of one's own.
std::optional<calc::Conductor> ConductorOf(const Texts &in)
{
    if (in.IsMaterial(u"copper"))
        return calc::Conductor::Copper;
    if (in.IsMaterial(u"aluminium"))
        return calc::Conductor::Aluminium;
    return std::nullopt;
}

calc::FaultRequest FaultRequestOf(const Request &request, Texts &in)
{
    using enum Option;
    calc::FaultRequest fault;
    fault.voltage = in[Voltage];
    fault.threePhase = request.Has(Phases) && request.Chosen<int>(Phases) == 3;
    fault.length = in[Length];
    fault.area = in[Area];
    fault.peArea = in.Optional(PeArea);
    fault.resistivity = in.Coefficient(Resistivity);
    fault.alpha = in.Coefficient(Alpha, kTemperatureCoefficientTable);
    fault.conductor = ConductorOf(in);
    fault.conductorTemp = in.Optional(ConductorTemp);
    fault.ze = in.Optional(Ze);
    fault.ik = in.Optional(Ik);
    fault.breaker = in.Optional(Breaker);
    if (request.Has(Curve))
        fault.curve = request.Chosen<calc::Curve>(Curve);
    fault.tripCurrent = in.Optional(TripCurrent);
    fault.cmin = in.Optional(Cmin);
    fault.time = in.Optional(Time);
    fault.letThrough = in.Optional(LetThrough);
    if (request.Has(Insulation))
        fault.insulation = request.Chosen<calc::PeInsulation>(Insulation);
    return fault;
}

// A verdict: its word on its line, "да" or "нет" in a batch.
void Verdict(FieldWriter &write, Caption label, bool met, Caption yes, Caption no)
{
    write.Text(label, (met ? yes : no).Text(), {}, Shown::OnItsLine);
    write.Text(label, met ? u"да" : u"нет", {}, Shown::InBatch);
}

void FaultFields(const calc::FaultFigures &f, char16_t separator, Result &result)
{
    constexpr Caption ohm = u"Ом";
    FieldWriter write(result, separator);
    write.Number(u"сопротивление петли линии", f.lineLoop, ohm);
    write.Number(u"сопротивление петли", f.loop, ohm);
    write.Number(u"ток однофазного КЗ", f.faultCurrent, u"А");
    write.Number(u"ток срабатывания защиты", f.tripCurrent, u"А");
    Verdict(write, u"отключение", f.disconnects, u"обеспечено", u"не обеспечено");
    write.Number(u"наибольшее сопротивление петли", f.maxLoop, ohm);
    write.Number(u"наибольшая длина линии", f.maxLength, u"м");
    if (f.minPeArea) {
        write.Number(u"наименьшее сечение PE", *f.minPeArea, u"мм кв.");
        Verdict(write, u"термическая стойкость PE", *f.withstands, u"обеспечена", u"не обеспечена");
    } else {
        write.Empty();
        write.Empty();
    }
}

// A fault check's error names the option of the input it is about.
[[gnu::cold]] [[gnu::noinline]] void NameFaultError(const calc::Outcome &outcome, const calc::FaultRequest &fault, Result &result)
{
    using enum Option;
    // By FaultInput; the supply is one of two options.
    static constexpr std::array kOptions{Voltage, Length, Area, PeArea, Resistivity, Alpha, ConductorTemp, Ze, Breaker, TripCurrent,
                                         Cmin, Time, LetThrough};
    const std::optional<calc::FaultInput> input = calc::FaultErrorInput(outcome, fault);
    if (input == calc::FaultInput::Supply)
        NameOption(fault.ze ? Ze : Ik, result);
    else if (input)
        NameOption(kOptions[static_cast<std::size_t>(*input)], result);
}

}  // namespace

void FaultResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"copper");
    const calc::FaultRequest fault = FaultRequestOf(request, in);
    const calc::FaultOutcome outcome = calc::FaultLoop(fault, separator, trace);
    if (!Computed(outcome.outcome, {Voltage, Length, Area}, outcome.warnings, separator, result)) {
        NameFaultError(outcome.outcome, fault, result);
        return;
    }
    FaultFields(outcome.figures, separator, result);
}

}  // namespace cli
