#include "core/CableSection.h"

#include "core/ErrorInputs.h"
#include "core/FaultLoop.h"
#include "core/Materials.h"
#include "core/Stages.h"
#include "core/VoltageDrop.h"
#include "core/WireFormulas.h"

namespace calc {
namespace {

using namespace wire::unit;

constexpr std::u16string_view kDegrees = u"град. по С";
constexpr std::u16string_view kPercent = u"%";

// Wires in one pipe: two to four have columns of their own; five to twelve
// take the open column times the rules' factor.
constexpr int kMostPipeColumnWires = 4;
constexpr int kMostWires = 12;
// In hundredths, so 68 means 0.68: five or six wires give 68, seven to nine 63, ten to twelve 60.
// Smaller counts must not come here, as they have their own columns.
constexpr Hundredths BundledFactor(int wires) { return wires <= 6 ? 68 : wires <= 9 ? 63 : 60; }
// Four-core cables with plastic insulation take the three-core column times 0,92.
constexpr Hundredths kFourCoreFactor = 92;
constexpr int kLowestAmbient = -5;
constexpr int kHighestAmbient = 50;

// The material list's resistivity of the conductor.
Extended ResistivityOf(Conductor conductor) { return CoefficientValue(kConductorTable, conductor == Conductor::Copper ? 0 : 1); }

// The material list's temperature coefficient of the conductor.
Extended AlphaOf(Conductor conductor)
{
    return CoefficientValue(kTemperatureCoefficientTable, conductor == Conductor::Copper ? 0 : 1);
}

// A number for the working's names and the messages, with a comma, which
// the working writes in its separator.
std::u16string Comma(Extended value) { return NumberText(value, u','); }

// What runs only for the working, a warning or an error is kept apart, cold,
// from the calculation that a batch runs on every line, so that the code
// every line runs stays together in the processor's instruction cache.

// "Iдоп (S = 1,5 мм кв.)"
[[gnu::cold]] [[gnu::noinline]] std::u16string AtSection(std::u16string_view name, const CurrentTable &table, int row)
{
    return std::u16string(name) + u" (S = " + Comma(SectionArea(table, row)) + u" мм кв.)";
}

// The numbers read, the defaults of those not given in their place.
struct Inputs {
    // Read only when the request gives no current; Problem looks at it only in that case.
    Extended power;
    Extended cosPhi = 1;
    // 0 marks a count that cannot be used, which Problem turns into an error.
    int wires = 0;
};

bool ReadLoad(const SectionRequest &request, Stages &stages, SectionFigures &f, Inputs &in, Trace *trace)
{
    Extended voltage;
    if (request.current ? !stages.Read({{*request.current, f.current, u"I", kAmpere}})
                        : request.power && !stages.Read({{*request.power, in.power, u"P", kWatt}}))
        return false;
    if (request.voltage) {
        if (!stages.Read({{*request.voltage, voltage, u"U", kVolt}}))
            return false;
        f.voltage = voltage;
    }
    if (!request.current && request.power) {
        if (request.cosPhi && !stages.Read({{*request.cosPhi, in.cosPhi}}))
            return false;
        Record(trace, u"cos φ", in.cosPhi);
        Extended efficiency;
        if (request.efficiency) {
            if (!stages.Read({{*request.efficiency, efficiency, u"η"}}))
                return false;
            f.efficiency = efficiency;
        }
    }
    return true;
}

// Whether the fault at the far end is checked: with the supply's Ze or Ik0.
bool ChecksFault(const SectionRequest &request) { return request.ze || request.ik; }

// Single-core wires in a pipe count: N, default 2 for one phase and 3 for three.
bool CountsWires(const SectionRequest &request) { return request.laying == Laying::Pipe && request.cores == 0; }

bool ReadWires(const SectionRequest &request, Stages &stages, Inputs &in, Trace *trace)
{
    // This default also stays for cables and for laying outside a pipe, where the early return
    // leaves request.wires unread.
    in.wires = request.threePhase ? 3 : 2;
    if (!CountsWires(request))
        return true;
    Extended wires = in.wires;
    if (request.wires && !stages.Read({{*request.wires, wires}}))
        return false;
    Record(trace, u"число проводов в трубе N", wires);
    // Anything but a whole number from 2 to 12 is no count (0).
    if (wires >= 2 && wires <= kMostWires) {
        // The range check comes first, so the whole part fits an int. 4.5 has the whole part 4,
        // which differs from 4.5, and so gives 0.
        const int whole = static_cast<int>(extended::WholePart(wires.Encoding()));
        in.wires = Extended(whole) == wires ? whole : 0;
    } else {
        in.wires = 0;
    }
    return true;
}

// The reads above, in step with them, as SectionReadOrder tells them.
bool ReadRest(const SectionRequest &request, Stages &stages, SectionFigures &f, Trace *trace)
{
    // Without a given temperature the reference one is used, so (65 − t) / (65 − t0) is 1 and the
    // table current is not corrected for temperature.
    const int reference = request.laying == Laying::Ground ? kGroundTemperature : kAirTemperature;
    f.ambient = reference;
    if (request.ambient && !stages.Read({{*request.ambient, f.ambient}}))
        return false;
    Record(trace, u"t", f.ambient, kDegrees);
    Extended value;
    // A permitted drop is read only along with a length. Without a length it is ignored, and Run
    // makes no search by drop.
    if (request.length) {
        if (!stages.Read({{*request.length, value, u"L", kMetre}}))
            return false;
        f.length = value;
        f.maxDrop = kDefaultMaxDrop;
        if (request.maxDrop && !stages.Read({{*request.maxDrop, f.maxDrop}}))
            return false;
        Record(trace, u"ΔU% доп.", f.maxDrop, kPercent);
    }
    if (request.breaker) {
        if (!stages.Read({{*request.breaker, value, u"Iн", kAmpere}}))
            return false;
        f.breaker = value;
    }
    return true;
}

// The supply's loop Ze or its fault current Ik0, c and θ, into the loop
// checked, if any.
bool ReadFault(const SectionRequest &request, Stages &stages, FaultFigures *checked, Trace *trace)
{
    if (!checked)
        return true;
    FaultFigures &loop = *checked;
    Extended ik;
    if (request.ze ? !stages.Read({{*request.ze, loop.supplyLoop, u"Ze", kOhm}})
                   : !stages.Read({{*request.ik, ik, u"Ik0", kAmpere}}))
        return false;
    if (!request.ze)
        loop.supplyCurrent = ik;
    if (request.cmin && !stages.Read({{*request.cmin, loop.cmin}}))
        return false;
    Record(trace, u"c", loop.cmin);
    loop.conductorTemp = kDefaultConductorTemperature;
    if (request.conductorTemp && !stages.Read({{*request.conductorTemp, loop.conductorTemp}}))
        return false;
    Record(trace, u"θ", loop.conductorTemp, kDegrees);
    return true;
}

// The inputs of the fault at the far end that no calculation can take, or null.
const char16_t *FaultProblem(const SectionRequest &request, const SectionFigures &f, const FaultFigures &loop)
{
    if (!f.breaker)
        return kFaultWithoutBreaker;
    if (!f.length)
        return kFaultWithoutLength;
    if (*f.length < 0)
        return kLengthNegative;
    if (request.ze ? !(loop.supplyLoop > 0) : !(*loop.supplyCurrent > 0))
        return request.ze ? kSupplyLoopNotPositive : kSupplyCurrentNotPositive;
    if (!(loop.cmin > 0 && loop.cmin <= 1))
        return kCminOutOfRange;
    return nullptr;
}

// The first of the inputs that no calculation can take, or null.
const char16_t *Problem(const SectionRequest &request, const SectionFigures &f, const Inputs &in)
{
    if (request.current && !(f.current > 0))
        return kCurrentNotPositive;
    if (!request.current && !(request.power && in.power > 0))
        return request.power ? kPowerNotPositive : kCurrentNotPositive;
    if (f.voltage && !(*f.voltage > 0))
        return kVoltageNotPositive;
    if (!request.current && !f.voltage)
        return kPowerWithoutVoltage;
    if (!(in.cosPhi > 0 && in.cosPhi <= 1))
        return kCosPhiOutOfRange;
    if (f.efficiency && !(*f.efficiency > 0 && *f.efficiency <= 1))
        return kEfficiencyOutOfRange;
    if (CountsWires(request) && in.wires == 0)
        return kWiresOutOfRange;
    if (!(f.ambient >= kLowestAmbient && f.ambient <= kHighestAmbient))
        return kAmbientOutOfRange;
    if (f.length && !f.voltage)
        return kLengthWithoutVoltage;
    if (f.length && !(f.maxDrop > 0))
        return kMaxDropNotPositive;
    if (f.breaker && !(*f.breaker > 0))
        return kBreakerNotPositive;
    return nullptr;
}

[[gnu::cold]] [[gnu::noinline]] void RecordFormulas(const SectionRequest &request, Trace &trace)
{
    if (!request.current && request.power && request.efficiency)
        trace.Formula(request.threePhase
                          ? u"I = P / (((sqrt(3) × U) × cos φ) × η); U — линейное напряжение (между фазами); P — мощность, "
                            u"которую отдает нагрузка (номинальная мощность двигателя)"
                          : u"I = P / ((U × cos φ) × η); P — мощность, которую отдает нагрузка (номинальная мощность двигателя)");
    else if (!request.current && request.power)
        trace.Formula(request.threePhase ? u"I = P / ((sqrt(3) × U) × cos φ); U — линейное напряжение (между фазами)"
                                         : u"I = P / (U × cos φ)");
    trace.Formula(u"Iдоп = Iтабл × kN × k4 × kt; kt = sqrt((65 − t) / (65 − t0)) с двумя знаками после запятой");
    trace.Formula(request.breaker ? u"сечение по нагреву — наименьшее с Iдоп ≥ max(I; Iн)"
                                  : u"сечение по нагреву — наименьшее с Iдоп ≥ I");
    if (request.length)
        trace.Formula(std::u16string(u"R1 = p × L / S; ") +
                       (request.threePhase ? u"ΔU = (sqrt(3) × I) × R1" : u"ΔU = (2 × I) × R1") +
                       u"; ΔU% = (ΔU / U) × 100; сечение по потере напряжения — наименьшее не меньше сечения по нагреву "
                       u"с ΔU% ≤ ΔU% доп.");
    if (ChecksFault(request))
        trace.Formula(std::u16string(!request.ze ? u"Ze = U0 / Ik0; " : u"") +
                       (request.threePhase ? u"U0 = U / sqrt(3); " : u"") +
                       u"Ia = m × Iн; m = 5 (B), 10 (C), 20 (D); pθ = ((θ − 18) × a + 1) × p; Spe = S до 16 мм кв., 16 мм кв. "
                       u"до 35 мм кв., S / 2 больше (табл. 1.7.5); z = (pθ / S) + (pθ / Spe); Zs = Ze + z × L; "
                       u"Ik = (c × U0) / Zs; сечение по отключению КЗ — наименьшее не меньше сечения по нагреву с Ik ≥ Ia");
}

// The current the section must carry: I, or the breaker's rating above it.
Extended Needed(const SectionFigures &f, Trace *trace)
{
    // With I = 20 A, a 25 A breaker raises the need to 25 A, while a 16 A one leaves it at 20 A
    // and leads to a warning in SectionWarnings.
    if (!f.breaker || !(*f.breaker > f.current))
        return f.current;
    Record(trace, u"max(I; Iн)", *f.breaker, kAmpere);
    return *f.breaker;
}

[[gnu::cold]] [[gnu::noinline]] void RecordColumn(const SectionFigures &f, Trace &trace)
{
    const CurrentTable &table = *f.table;
    trace.Formula(u"таблица «" + std::u16string(table.caption) + u"» (" + std::u16string(ConductorName(f.conductor)) + u")");
    trace.Formula(u"столбец: " + std::u16string(table.columns[static_cast<std::size_t>(f.column)]));
    // The factors are kept as whole hundredths, so 92 is shown as 0.92.
    trace.Value(u"kN", Extended(f.bundled) / 100);
    trace.Value(u"k4", Extended(f.fourCores) / 100);
}

// kt and k = kN × k4 × kt; kt is 1 without an ambient temperature given,
// which is then the table's own.
void ComputeFactors(SectionFigures &f, int reference, bool ambientGiven, Trace *trace)
{
    Record(trace, u"t0", reference, kDegrees);
    if (trace)
        trace->Value(u"sqrt((65 − t) / (65 − t0))",
                     sqrt((Extended(kConductorTemperature) - f.ambient) / Extended(kConductorTemperature - reference)));
    f.temperature = ambientGiven ? TemperatureFactor(f.ambient, reference) : 100;
    if (trace)  // the figure is the working's only: no division without it
        trace->Value(u"kt", Extended(f.temperature) / 100);
    f.factor = FromMillionths<Extended>(f.Factor());
    Record(trace, u"k = kN × k4 × kt", f.factor);
}

// Follows the formula for Iдоп in RecordFormulas: a table current of 50 A with kN = 0.68 and the
// other factors at 1 gives 34 A.
Extended PermissibleAt(const SectionFigures &f, int row)
{
    const int rated = f.table->Current(f.conductor, row, f.column);
    return FromMillionths<Extended>(PermissibleMillionths(rated, f.bundled, f.fourCores, f.temperature));
}

// A zero in the table means that this column has no current for the section. Both searches skip
// such rows, and CellText shows them as a dash.
bool Rated(const SectionFigures &f, int row) { return f.table->Current(f.conductor, row, f.column) != 0; }

// The smallest section whose Iдоп is at least `needed`, each tried recorded;
// false when none is (then heatingPermissible is the column's largest).
bool SectionByHeating(SectionFigures &f, Extended needed, Trace *trace)
{
    for (int row = 0; row < f.table->Rows(); ++row) {
        if (!Rated(f, row))
            continue;
        f.heatingPermissible = PermissibleAt(f, row);
        if (trace)
            trace->Value(AtSection(u"Iдоп", *f.table, row), f.heatingPermissible, kAmpere);
        if (f.heatingPermissible >= needed) {
            f.heatingRow = row;
            if (trace)
                trace->Value(u"сечение по нагреву", SectionArea(*f.table, row), kSquareMillimetre);
            return true;
        }
    }
    return false;
}

// The smallest section from the one by heating on whose drop is within the
// permitted, each tried recorded; false when none is (then the drop is the
// largest section's).
bool SectionByDrop(SectionFigures &f, bool threePhase, Trace *trace)
{
    Record(trace, u"p", f.resistivity, kResistivity);
    DropFigures run;
    // The drop is worked out from the load's own current, not from a higher breaker rating, which
    // matters for heating alone.
    run.current = f.current;
    run.length = *f.length;
    run.resistivity = f.resistivity;
    run.voltage = f.voltage;
    // Starts at the heating row, so no section that would overheat is tried. That row is rated, so
    // at least one drop is computed even when the search fails.
    for (int row = f.heatingRow; row < f.table->Rows(); ++row) {
        if (!Rated(f, row))
            continue;
        run.wire = SectionArea(*f.table, row);
        ComputeDrop(run, Measure::Area, threePhase, nullptr, Loss::Skipped);
        f.drop = run.drop;
        f.dropPercent = run.percent;
        if (trace)
            trace->Value(AtSection(u"ΔU%", *f.table, row), run.percent, kPercent);
        if (run.percent <= f.maxDrop) {
            f.dropRow = row;
            Record(trace, u"сечение по потере напряжения", run.wire, kSquareMillimetre);
            return true;
        }
    }
    return false;
}

// The loop of the fault at the far end of a section: its protective
// conductor the smallest table 1.7.5 allows, so that the answer holds for any
// cable of the section.
void LoopAt(const SectionFigures &f, int row, FaultFigures &loop)
{
    loop.area = SectionArea(*f.table, row);
    loop.peArea = SmallestPe(loop.area);
    ComputeLoop(loop);
}

// U0, pθ, Ze and Ia of the fault at the far end; false when pθ is no resistivity.
bool PrepareLoop(const SectionRequest &request, const SectionFigures &f, FaultFigures &loop, Trace *trace)
{
    loop.voltage = *f.voltage;
    loop.length = *f.length;
    loop.resistivity = f.resistivity;
    loop.alpha = AlphaOf(f.conductor);
    Record(trace, u"a", loop.alpha, kPerDegree);
    if (!ComputeSupply(loop, request.threePhase, trace))
        return false;
    loop.breaker = f.breaker;
    ComputeTrip(loop, request.curve, trace);
    return true;
}

// The smallest section from the one by heating on whose fault at the far end
// trips the breaker, each tried recorded; false when none does (then the
// loop is the largest section's).
bool SectionByFault(SectionFigures &f, FaultFigures &loop, Trace *trace)
{
    for (int row = f.heatingRow; row < f.table->Rows(); ++row) {
        if (!Rated(f, row))
            continue;
        LoopAt(f, row, loop);
        if (trace)
            trace->Value(AtSection(u"Ik", *f.table, row), loop.faultCurrent, kAmpere);
        if (loop.disconnects) {
            f.faultRow = row;
            Record(trace, u"сечение по отключению КЗ", loop.area, kSquareMillimetre);
            return true;
        }
    }
    return false;
}

[[gnu::cold]] [[gnu::noinline]] void RecordDecider(SectionDecider decider, Trace &trace)
{
    constexpr std::u16string_view kDeciders[] = {u"нагрев", u"потеря напряжения", u"отключение КЗ"};
    trace.Formula(u"определяющее условие: " + std::u16string(kDeciders[static_cast<int>(decider)]));
}

// The section, the largest of the three, with its Iдоп, drop and fault current.
void ChooseSection(SectionFigures &f, FaultFigures *loop, bool threePhase, Trace *trace)
{
    f.sectionRow = std::max({f.heatingRow, f.dropRow.value_or(-1), f.faultRow.value_or(-1)});
    f.decider = f.sectionRow == f.heatingRow                 ? SectionDecider::Heating
                : f.dropRow && f.sectionRow == *f.dropRow   ? SectionDecider::Drop
                                                            : SectionDecider::Fault;
    f.permissible = f.sectionRow == f.heatingRow ? f.heatingPermissible : PermissibleAt(f, f.sectionRow);
    Record(trace, u"Iдоп", f.permissible, kAmpere);
    if (f.drop && f.dropRow && f.sectionRow != *f.dropRow) {  // the drop of the section chosen, moved up by the fault
        DropFigures run;
        run.current = f.current;
        run.length = *f.length;
        run.resistivity = f.resistivity;
        run.voltage = f.voltage;
        run.wire = SectionArea(*f.table, f.sectionRow);
        ComputeDrop(run, Measure::Area, threePhase, nullptr, Loss::Skipped);
        f.drop = run.drop;
        f.dropPercent = run.percent;
    }
    if (f.drop) {
        Record(trace, u"ΔU", *f.drop, kVolt);
        Record(trace, u"ΔU%", *f.dropPercent, kPercent);
    }
    if (loop) {
        if (f.sectionRow != *f.faultRow)
            LoopAt(f, f.sectionRow, *loop);
        f.faultCurrent = loop->faultCurrent;
        f.peArea = loop->peArea;
        Record(trace, u"Ik", loop->faultCurrent, kAmpere);
    }
    if (trace) {
        trace->Value(u"сечение", SectionArea(*f.table, f.sectionRow), kSquareMillimetre);
        RecordDecider(f.decider, *trace);
    }
}

[[gnu::cold]] [[gnu::noinline]] std::u16string NoSectionByHeating(Extended needed, const SectionFigures &f, char16_t separator)
{
    return std::u16string(kNoSectionByHeating) + u": нужен ток не меньше " + NumberText(needed, separator) +
           u" А, наибольший допустимый ток в столбце — " + NumberText(f.heatingPermissible, separator) + u" А";
}

// The drop is the last section tried, the column's largest.
[[gnu::cold]] [[gnu::noinline]] std::u16string NoSectionByDrop(const SectionFigures &f, char16_t separator)
{
    // Steps back over rows without a current to the last one SectionByDrop tried. It stops at
    // heatingRow at the latest, so it may be called only after a successful search by heating.
    int largest = f.table->Rows() - 1;
    while (!Rated(f, largest))
        --largest;
    return std::u16string(kNoSectionByDrop) + u": нужно не больше " + NumberText(f.maxDrop, separator) +
           u" %, у наибольшего сечения в столбце (" + NumberText(SectionArea(*f.table, largest), separator) +
           u" мм кв.) — " + NumberText(*f.dropPercent, separator) + u" %";
}

// The largest section's loop is the last tried.
[[gnu::cold]] [[gnu::noinline]] std::u16string NoSectionByFault(FaultFigures &loop, char16_t separator)
{
    ComputeLimits(loop);
    if (!loop.tripsAtStart)
        return std::u16string(kNoSectionByFault) + u": автомат не срабатывает даже в начале линии (Zs,max = " +
               NumberText(loop.maxLoop, separator) + u" Ом не больше Ze = " + NumberText(loop.supplyLoop, separator) + u" Ом)";
    return std::u16string(kNoSectionByFault) + u": у наибольшего сечения в столбце (" + NumberText(loop.area, separator) +
           u" мм кв.) наибольшая длина линии — " + NumberText(loop.maxLength, separator) + u" м";
}

// Whether the figures call for a warning, tested on the usual path without a call.
bool Warned(const SectionFigures &f, const FaultFigures *loop)
{
    return (loop && WarnsOfSupply(*loop)) || (f.breaker && *f.breaker < f.current) || (f.length && *f.length < 0);
}

[[gnu::cold]] [[gnu::noinline]] Warnings SectionWarnings(const SectionFigures &f, const FaultFigures *loop, char16_t separator)
{
    Warnings warnings;
    if (loop)
        WarnOfSupply(warnings, *loop, separator);
    if (f.breaker && *f.breaker < f.current)
        warnings.push_back(u"номинальный ток автомата " + NumberText(*f.breaker, separator) + u" А меньше расчетного тока " +
                           NumberText(f.current, separator) + u" А: автомат отключит линию под нагрузкой");
    if (f.length)
        WarnIfNegative(warnings, u"длина", *f.length, kMetre, separator);
    return warnings;
}

}  // namespace

std::u16string_view ConductorName(Conductor conductor) { return conductor == Conductor::Copper ? u"медь" : u"алюминий"; }

// Turns the way of laying into a table, a column and the factors kN and k4, or sets an error. For
// single wires in a pipe `wires` must be 2 to 12: a 0 would give a column before the first pipe
// one, so Run reports it through Problem before any current is looked up, and LayingColumn returns
// early.
SectionColumn ColumnFor(Laying laying, int cores, int wires, bool threePhase)
{
    const int loaded = threePhase ? 3 : 2;
    SectionColumn c;
    switch (laying) {
    case Laying::Open:
        c.column = static_cast<int>(WireColumn::Open);
        break;
    case Laying::Pipe:
        // Here `cores` is that of one cable in the pipe, and 0 means separate single-core wires.
        // The wire columns must stay in a row from Pipe2x1 on: three wires take the one after it,
        // four the next.
        if (cores == 2 || cores == 3)
            c.column = static_cast<int>(cores == 2 ? WireColumn::Pipe1x2 : WireColumn::Pipe1x3);
        else if (cores != 0)
            c.error = kPipeCores;
        else if (wires <= kMostPipeColumnWires)
            c.column = static_cast<int>(WireColumn::Pipe2x1) + (wires - 2);
        else
            c.bundled = BundledFactor(wires);  // the open column
        break;
    case Laying::Air:
    case Laying::Ground: {
        const bool ground = laying == Laying::Ground;
        c.table = &kCableCurrents;
        // Single-core cables count as one per loaded conductor: two for one phase, three for three
        // phases.
        const int count = cores == 0 ? loaded : cores;
        // In the ground at least two are needed, in the air one is enough; more than four is an
        // error in both.
        if (count < (ground ? 2 : 1) || count > 4) {
            c.error = ground ? kGroundCores : kAirCores;
            break;
        }
        if (count == 4)
            c.fourCores = kFourCoreFactor;
        // Indexed by count - 1. Four cores share the three-core column, which the factor 92 set
        // above then lowers. The first entry for the ground only fills the place, as a count of 1
        // has been refused.
        const CableColumn inAir[] = {CableColumn::Air1, CableColumn::Air2, CableColumn::Air3, CableColumn::Air3};
        const CableColumn inGround[] = {CableColumn::Ground2, CableColumn::Ground2, CableColumn::Ground3, CableColumn::Ground3};
        c.column = static_cast<int>((ground ? inGround : inAir)[count - 1]);
        break;
    }
    }
    return c;
}

SectionColumn LayingColumn(const SectionRequest &request, char16_t separator)
{
    // Has its own Stages and no trace, so a look at the column leaves no mark on a calculation. A
    // count that cannot be read and one out of range give the same error.
    Stages stages(separator);
    Inputs in;
    if (!ReadWires(request, stages, in, nullptr) || (CountsWires(request) && in.wires == 0)) {
        SectionColumn none;
        none.error = kWiresOutOfRange;
        return none;
    }
    return ColumnFor(request.laying, request.cores, in.wires, request.threePhase);
}

namespace {

// Reads, checks and computes into `result`, with the fault at the far end
// into `loop` where the supply's loop is given (null otherwise); the
// outcome is the stages' to finish.
void Run(const SectionRequest &request, Stages &stages, Trace *trace, char16_t separator, SectionOutcome &result,
         FaultFigures *loop)
{
    SectionFigures &f = result.figures;
    if (trace)
        RecordFormulas(request, *trace);
    Inputs in;
    if (!ReadLoad(request, stages, f, in, trace) || !ReadWires(request, stages, in, trace) || !ReadRest(request, stages, f, trace)
        || !ReadFault(request, stages, loop, trace))
        return;
    const SectionColumn column = ColumnFor(request.laying, request.cores, in.wires, request.threePhase);
    f.conductor = request.conductor;
    f.table = column.table;
    f.column = column.column;
    f.bundled = column.bundled;
    f.fourCores = column.fourCores;
    f.resistivity = ResistivityOf(request.conductor);
    if (const char16_t *problem = Problem(request, f, in))
        return stages.Report(problem);
    if (const char16_t *problem = loop ? FaultProblem(request, f, *loop) : nullptr)
        return stages.Report(problem);
    if (column.error)
        return stages.Report(column.error);
    const int reference = request.laying == Laying::Ground ? kGroundTemperature : kAirTemperature;
    bool byHeating = false, byDrop = true, byFault = true, resistive = true;
    Extended needed;
    if (!stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
            if (!request.current) {
                f.current = DesignCurrent(in.power, *f.voltage, in.cosPhi, request.threePhase, f.efficiency);
                Record(trace, u"I", f.current, kAmpere);
            }
            if (trace)
                RecordColumn(f, *trace);
            ComputeFactors(f, reference, request.ambient.has_value(), trace);
            needed = Needed(f, trace);
            byHeating = SectionByHeating(f, needed, trace);
            if (byHeating && f.length)
                byDrop = SectionByDrop(f, request.threePhase, trace);
            if (byHeating && byDrop && loop) {
                resistive = PrepareLoop(request, f, *loop, trace);
                byFault = resistive && SectionByFault(f, *loop, trace);
            }
            if (byHeating && byDrop && byFault)
                ChooseSection(f, loop, request.threePhase, trace);
        }))
        return;
    if (!byHeating) {
        stages.Report(kNoSectionByHeating);
        result.message = NoSectionByHeating(needed, f, separator);
    } else if (!byDrop) {
        stages.Report(kNoSectionByDrop);
        result.message = NoSectionByDrop(f, separator);
    } else if (!resistive) {
        stages.Report(kHotResistivityNotPositive);
    } else if (!byFault) {
        stages.Report(kNoSectionByFault);
        result.message = NoSectionByFault(*loop, separator);
    } else if (Warned(f, loop)) {
        result.warnings = SectionWarnings(f, loop, separator);
    }
}

}  // namespace

SectionOutcome CableSection(const SectionRequest &request, char16_t separator, Trace *trace)
{
    SectionOutcome result;
    Stages stages(separator, trace);
    if (ChecksFault(request)) {
        FaultFigures loop;  // made only where it is checked: the figures are large
        Run(request, stages, trace, separator, result, &loop);
    } else {
        Run(request, stages, trace, separator, result, nullptr);
    }
    result.outcome = stages.Finish();
    if (result.outcome.ending == Outcome::Ending::Reported && result.message.empty())
        result.message = result.outcome.text;
    return result;
}

// The text of one cell of the current table, written with a comma whatever separator the
// calculation uses.
std::u16string CellText(const CurrentTable &table, Conductor conductor, int row, int column)
{
    const int current = table.Current(conductor, row, column);
    return current == 0 ? std::u16string(u"—") : NumberText(current, u',');
}

std::vector<SectionInput> SectionReadOrder(const SectionRequest &request)
{
    using enum SectionInput;
    std::vector<SectionInput> order;
    const auto readIf = [&order](bool given, SectionInput input) {
        if (given)
            order.push_back(input);
    };
    readIf(request.current || request.power, Load);
    readIf(request.voltage.has_value(), Voltage);
    readIf(!request.current && request.power && request.cosPhi, CosPhi);
    readIf(!request.current && request.power && request.efficiency, Efficiency);
    readIf(CountsWires(request) && request.wires, Wires);
    readIf(request.ambient.has_value(), Ambient);
    readIf(request.length.has_value(), Length);
    readIf(request.length && request.maxDrop, MaxDrop);
    readIf(request.breaker.has_value(), Breaker);
    readIf(ChecksFault(request), Supply);
    readIf(ChecksFault(request) && request.cmin, Cmin);
    readIf(ChecksFault(request) && request.conductorTemp, ConductorTemp);
    return order;
}

std::optional<SectionInput> SectionErrorInput(const Outcome &outcome, const SectionRequest &request)
{
    using enum SectionInput;
    return InputOfError<SectionInput>(outcome, SectionReadOrder(request),
                                      {{kCurrentNotPositive, {Load}},
                                       {kPowerNotPositive, {Load}},
                                       {kVoltageNotPositive, {Voltage}},
                                       {kPowerWithoutVoltage, {Voltage}},
                                       {kCosPhiOutOfRange, {CosPhi}},
                                       {kWiresOutOfRange, {Wires}},
                                       {kPipeCores, {Cores}},
                                       {kAirCores, {Cores}},
                                       {kGroundCores, {Cores}},
                                       {kAmbientOutOfRange, {Ambient}},
                                       {kLengthWithoutVoltage, {Voltage}},
                                       {kMaxDropNotPositive, {MaxDrop}},
                                       {kBreakerNotPositive, {Breaker}},
                                       {kEfficiencyOutOfRange, {Efficiency}},
                                       {kFaultWithoutBreaker, {Breaker}},
                                       {kFaultWithoutLength, {Length}},
                                       {kLengthNegative, {Length}},
                                       {kSupplyLoopNotPositive, {Supply}},
                                       {kSupplyCurrentNotPositive, {Supply}},
                                       {kCminOutOfRange, {Cmin}},
                                       {kHotResistivityNotPositive, {ConductorTemp}}});
}

}  // namespace calc
