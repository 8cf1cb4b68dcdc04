/*
 * Takes a fault check from the texts of a request to figures, verdicts and warnings. Run leads the
 * way: ReadLine and ReadRest fill one shared FaultFigures, Problem rejects values out of range,
 * and the Compute functions then each build on the figures the earlier ones left there, so they
 * must run as supply, trip, loop, limits, withstand. Failures go through Stages, whose Finish
 * gives the outcome that FaultLoop returns. FaultReadOrder and FaultErrorInput retell the reading
 * order and the messages, so that an error can be traced to its input.
 */
#include "core/FaultLoop.h"

#include "core/CableSection.h"
#include "core/ErrorInputs.h"
#include "core/Stages.h"

namespace calc {
namespace {

using namespace wire::unit;

constexpr std::u16string_view kDegrees = u"град. по С";
constexpr std::u16string_view kOhmPerMetre = u"Ом/м";
constexpr std::u16string_view kSecond = u"с";
constexpr std::u16string_view kJouleIntegral = u"А кв.·с";

// The numbers read that are not figures of their own.
struct Inputs {
    // Ik0 and In are read here first because their fields in FaultFigures are optional, and being
    // set is what makes ComputeSupply and ComputeTrip derive Ze and Ia.
    Extended ik, breaker, trip;
};

// U, L, S, Spe, p, a and θ.
bool ReadLine(const FaultRequest &request, Stages &stages, FaultFigures &f, Trace *trace)
{
    if (!stages.Read({{request.voltage, f.voltage, u"U", kVolt},
                      {request.length, f.length, u"L", kMetre},
                      {request.area, f.area, u"S", kSquareMillimetre}}))
        return false;
    // Spe starts as S and is overwritten only when given. It is read without a name and recorded
    // below, so the working shows the default too; θ and c are handled alike.
    f.peArea = f.area;
    if (request.peArea && !stages.Read({{*request.peArea, f.peArea}}))
        return false;
    Record(trace, u"Spe", f.peArea, kSquareMillimetre);
    if (!stages.Read({{request.resistivity, f.resistivity, u"p", kResistivity}, {request.alpha, f.alpha, u"a", kPerDegree}}))
        return false;
    f.conductorTemp = kDefaultConductorTemperature;
    if (request.conductorTemp && !stages.Read({{*request.conductorTemp, f.conductorTemp}}))
        return false;
    Record(trace, u"θ", f.conductorTemp, kDegrees);
    return true;
}

// Ze or Ik0, In or Ia, c, then t or E.
bool ReadRest(const FaultRequest &request, Stages &stages, FaultFigures &f, Inputs &in, Trace *trace)
{
    // Ze wins over Ik0, which is then not even read. With neither given nothing fails here;
    // Problem reports it.
    if (request.ze ? !stages.Read({{*request.ze, f.supplyLoop, u"Ze", kOhm}})
                   : request.ik && !stages.Read({{*request.ik, in.ik, u"Ik0", kAmpere}}))
        return false;
    // Set only without Ze, since ComputeSupply overwrites supplyLoop whenever this current is
    // present.
    if (!request.ze && request.ik)
        f.supplyCurrent = in.ik;
    if (request.breaker ? !stages.Read({{*request.breaker, in.breaker, u"Iн", kAmpere}})
                        : request.tripCurrent && !stages.Read({{*request.tripCurrent, in.trip, u"Ia", kAmpere}}))
        return false;
    // With neither device given, Ia takes a value that was never read; Problem stops the run
    // before it is used.
    if (request.breaker)
        f.breaker = in.breaker;
    else
        f.tripCurrent = in.trip;
    if (request.cmin && !stages.Read({{*request.cmin, f.cmin}}))
        return false;
    Record(trace, u"c", f.cmin);
    // Holds whichever of t and E is read, so that only that optional gets set; t wins where both
    // are given.
    Extended value;
    if (request.time ? !stages.Read({{*request.time, value, u"t", kSecond}})
                     : request.letThrough && !stages.Read({{*request.letThrough, value, u"E", kJouleIntegral}}))
        return false;
    if (request.time)
        f.time = value;
    else if (request.letThrough)
        f.letThrough = value;
    return true;
}

// The first of the inputs that no calculation can take, or null.
const char16_t *Problem(const FaultRequest &request, const FaultFigures &f, const Inputs &in)
{
    // The checks follow the reading order, and the first that fails is the one reported. Those on
    // S, Spe, Ik0 and the device's current also keep zero out of later divisions.
    if (!(f.voltage > 0))
        return kVoltageNotPositive;
    // Zero is allowed: the line then adds nothing and Zs equals Ze.
    if (f.length < 0)
        return kLengthNegative;
    if (!(f.area > 0))
        return kAreaNotPositive;
    if (!(f.peArea > 0))
        return kPeAreaNotPositive;
    if (!(f.resistivity > 0))
        return kResistivityNotPositive;
    // A missing supply gets the message about Ze; the one about the current appears only when Ik0
    // was given without Ze and is not above zero. The device below chooses between its two
    // messages in the same way.
    if (request.ze ? !(f.supplyLoop > 0) : !(request.ik && in.ik > 0))
        return request.ze || !request.ik ? kSupplyLoopNotPositive : kSupplyCurrentNotPositive;
    if (request.breaker ? !(in.breaker > 0) : !(request.tripCurrent && in.trip > 0))
        return request.breaker || !request.tripCurrent ? kBreakerNotPositive : kTripCurrentNotPositive;
    if (!(f.cmin > 0 && f.cmin <= 1))
        return kCminOutOfRange;
    if (f.time && !(*f.time > 0))
        return kTimeNotPositive;
    if (f.letThrough && !(*f.letThrough > 0))
        return kLetThroughNotPositive;
    // ComputeWithstand is handed *request.conductor, so a withstand check must not get past here
    // without one.
    if ((f.time || f.letThrough) && !request.conductor)
        return kNoPeFactor;
    return nullptr;
}

// What runs only for the working, a warning or an error is kept apart, cold,
// from the calculation that a batch runs on every line.

[[gnu::cold]] [[gnu::noinline]] void RecordFormulas(const FaultRequest &request, Trace &trace)
{
    // Runs before anything is read, so the formulas are chosen from what the request gives, with
    // the same precedence as the reading.
    if (request.threePhase)
        trace.Formula(u"U0 = U / sqrt(3); U — линейное напряжение (между фазами)");
    trace.Formula(u"pθ = ((θ − 18) × a + 1) × p; z = (pθ / S) + (pθ / Spe); Zл = z × L");
    if (!request.ze && request.ik)
        trace.Formula(u"Ze = U0 / Ik0");
    if (request.breaker)
        trace.Formula(u"Ia = m × Iн; m = 5 (B), 10 (C), 20 (D)");
    trace.Formula(u"Zs = Ze + Zл; Ik = (c × U0) / Zs; отключение обеспечено при Ik ≥ Ia");
    trace.Formula(u"Zs,max = (c × U0) / Ia; Lmax = (Zs,max − Ze) / z");
    if (request.time)
        trace.Formula(u"Smin = (Ik × sqrt(t)) / k; термическая стойкость PE обеспечена при Spe ≥ Smin");
    else if (request.letThrough)
        trace.Formula(u"Smin = sqrt(E) / k; термическая стойкость PE обеспечена при Spe ≥ Smin");
}

[[gnu::cold]] [[gnu::noinline]] void RecordVerdicts(const FaultFigures &f, Trace &trace)
{
    trace.Formula(f.disconnects ? u"отключение обеспечено" : u"отключение не обеспечено");
    if (f.withstands)
        trace.Formula(*f.withstands ? u"термическая стойкость PE обеспечена" : u"термическая стойкость PE не обеспечена");
}

// k and Smin, with a time or an I²t.
void ComputeWithstand(FaultFigures &f, Conductor conductor, PeInsulation insulation, Trace *trace)
{
    // The large-section factor starts strictly above 300 mm²: copper in PVC has k = 115 at 300 and
    // 103 at 301.
    f.peFactor = PeFactor(conductor, insulation, f.peArea > kPvcLargeSection);
    Record(trace, u"k", f.peFactor);
    // Needs Ik from ComputeLoop, and E present when there is no t. With Ik = 1000 A, t = 0.04 s
    // and k = 115, Smin = 1000 × 0.2 / 115, about 1.74 mm².
    f.minPeArea = f.time ? MinPeAreaByTime(f.faultCurrent, *f.time, f.peFactor) : MinPeAreaByLetThrough(*f.letThrough, f.peFactor);
    Record(trace, u"Smin", *f.minPeArea, kSquareMillimetre);
    f.withstands = f.peArea >= *f.minPeArea;
}

}  // namespace

bool ComputeSupply(FaultFigures &f, bool threePhase, Trace *trace)
{
    f.phaseVoltage = PhaseVoltage(f.voltage, threePhase);
    Record(trace, u"U0", f.phaseVoltage, kVolt);
    f.hotResistivity = HotResistivity(f.resistivity, f.alpha, f.conductorTemp);
    Record(trace, u"pθ", f.hotResistivity, kResistivity);
    // Neither a nor θ is range-checked alone; their joint effect is caught here. With a = 0.004,
    // pθ falls to zero at θ = −232. Returning now leaves Ze underived and the later figures unset.
    if (!(f.hotResistivity > 0))
        return false;
    if (f.supplyCurrent) {
        // For example, U0 = 230 V and Ik0 = 1000 A give Ze = 0.23 Ω.
        f.supplyLoop = f.phaseVoltage / *f.supplyCurrent;
        Record(trace, u"Ze", f.supplyLoop, kOhm);
    }
    return true;
}

void ComputeTrip(FaultFigures &f, Curve curve, Trace *trace)
{
    // The Ia given by the user stays as read, and the multiple stays 0.
    if (!f.breaker)
        return;
    f.multiple = TripMultiple(curve);
    Record(trace, u"m", f.multiple);
    f.tripCurrent = Extended(f.multiple) * *f.breaker;
    Record(trace, u"Ia", f.tripCurrent, kAmpere);
}

void ComputeLoop(FaultFigures &f, Trace *trace)
{
    // For pθ = 0.02079, S = Spe = 2.5 mm², L = 50 m, Ze = 0.23 Ω, c = 1 and U0 = 230 V: z =
    // 0.016632, Zл = 0.8316, Zs = 1.0616 and Ik is about 216.7 A, enough for a C16 breaker's Ia of
    // 160 A.
    f.perMetre = LoopPerMetre(f.hotResistivity, f.area, f.peArea);
    Record(trace, u"z", f.perMetre, kOhmPerMetre);
    f.lineLoop = f.perMetre * f.length;
    Record(trace, u"Zл", f.lineLoop, kOhm);
    f.loop = f.supplyLoop + f.lineLoop;
    Record(trace, u"Zs", f.loop, kOhm);
    f.faultCurrent = OverLoop(f.cmin, f.phaseVoltage, f.loop);
    Record(trace, u"Ik", f.faultCurrent, kAmpere);
    f.disconnects = f.faultCurrent >= f.tripCurrent;
}

void ComputeLimits(FaultFigures &f, Trace *trace)
{
    f.maxLoop = OverLoop(f.cmin, f.phaseVoltage, f.tripCurrent);
    Record(trace, u"Zs,max", f.maxLoop, kOhm);
    f.tripsAtStart = f.maxLoop > f.supplyLoop;
    // Without the test, a supply loop above Zs,max would give a negative length. With Ia = 160 A,
    // U0 = 230 V, c = 1, Ze = 0.23 Ω and z = 0.016632, Zs,max is 1.4375 Ω and Lmax about 72.6 m.
    f.maxLength = f.tripsAtStart ? MaxLength(f.maxLoop, f.supplyLoop, f.perMetre) : Extended(0);
    Record(trace, u"Lmax", f.maxLength, kMetre);
}

[[gnu::cold]] [[gnu::noinline]] void WarnOfSupply(Warnings &warnings, const FaultFigures &f, char16_t separator)
{
    // Tests U0, not the voltage entered: 86 V between three phases is about 49.7 V and warns, 87 V
    // does not. Both conditions here must match WarnsOfSupply, or Warned may skip a warning that
    // is due.
    if (f.phaseVoltage <= kExtraLowVoltage)
        warnings.push_back(u"фазное напряжение " + NumberText(f.phaseVoltage, separator) +
                           u" В не больше 50 В: сверхнизкое напряжение, проверка отключения КЗ к нему не относится");
    if (f.area > kReactanceSection)
        warnings.push_back(u"сечение больше 120 мм кв.: реактивное сопротивление линии, здесь не учтенное, уже не мало — "
                           u"ток КЗ завышен");
}

[[gnu::cold]] [[gnu::noinline]] std::u16string NotEvenAtStart(const FaultFigures &f, char16_t separator)
{
    return u"защита не срабатывает даже в начале линии: Zs,max = " + NumberText(f.maxLoop, separator) +
           u" Ом не больше Ze = " + NumberText(f.supplyLoop, separator) + u" Ом";
}

namespace {

[[gnu::cold]] [[gnu::noinline]] Warnings FaultWarnings(const FaultFigures &f, char16_t separator)
{
    Warnings warnings;
    // For S of 10, 25 and 70 mm² this is 10, 16 and 35 mm².
    const Extended smallest = SmallestPe(f.area);
    if (f.peArea < smallest)
        warnings.push_back(u"сечение PE " + NumberText(f.peArea, separator) + u" мм кв. меньше наименьшего по ПУЭ табл. 1.7.5 "
                           u"для фазного сечения " + NumberText(f.area, separator) + u" мм кв.: " +
                           NumberText(smallest, separator) + u" мм кв.");
    WarnOfSupply(warnings, f, separator);
    if (!f.tripsAtStart)
        warnings.push_back(NotEvenAtStart(f, separator));
    return warnings;
}

// Whether the figures call for a warning, tested on the usual path without a call.
bool Warned(const FaultFigures &f) { return f.peArea < f.area || WarnsOfSupply(f) || !f.tripsAtStart; }

// Reads, checks and computes into `result`; the outcome is the stages' to finish.
void Run(const FaultRequest &request, Stages &stages, Trace *trace, char16_t separator, FaultOutcome &result)
{
    FaultFigures &f = result.figures;
    if (trace)
        RecordFormulas(request, *trace);
    Inputs in;
    // ReadRest runs only once ReadLine has succeeded. On any early return the figures set so far
    // stay in the result.
    if (!ReadLine(request, stages, f, trace) || !ReadRest(request, stages, f, in, trace))
        return;
    if (const char16_t *problem = Problem(request, f, in))
        return stages.Report(problem);
    // Carries ComputeSupply's verdict out of the lambda, so that a pθ not above zero is reported
    // after Compute has ended.
    bool resistive = true;
    if (!stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
            resistive = ComputeSupply(f, request.threePhase, trace);
            if (!resistive)
                return;
            // Ia must be known before ComputeLoop compares Ik with it, and z before ComputeLimits
            // divides by it.
            ComputeTrip(f, request.curve, trace);
            ComputeLoop(f, trace);
            ComputeLimits(f, trace);
            if (f.time || f.letThrough)
                ComputeWithstand(f, *request.conductor, request.insulation, trace);
        }))
        return;
    if (!resistive)
        return stages.Report(kHotResistivityNotPositive);
    if (trace)
        RecordVerdicts(f, *trace);
    // Warned is a cheap, wider test: the smallest Spe is never above S, so Spe < S catches every
    // undersized conductor, and some that are large enough. S = 25 with Spe = 16 gets here and may
    // add no warning.
    if (Warned(f))
        result.warnings = FaultWarnings(f, separator);
}

}  // namespace

FaultOutcome FaultLoop(const FaultRequest &request, char16_t separator, Trace *trace)
{
    FaultOutcome result;
    Stages stages(separator, trace);
    Run(request, stages, trace, separator, result);
    // Reached however Run ended, as its early returns only leave Run.
    result.outcome = stages.Finish();
    if (result.outcome.ending == Outcome::Ending::Reported)
        result.message = result.outcome.text;
    return result;
}

std::vector<FaultInput> FaultReadOrder(const FaultRequest &request)
{
    using enum FaultInput;
    // Must change together with ReadLine and ReadRest: an input read in another order there would
    // be misnamed here. Defaults are left out, since they are not read.
    std::vector<FaultInput> order = {Voltage, Length, Area};
    const auto readIf = [&order](bool given, FaultInput input) {
        if (given)
            order.push_back(input);
    };
    readIf(request.peArea.has_value(), PeArea);
    order.insert(order.end(), {Resistivity, Alpha});
    readIf(request.conductorTemp.has_value(), ConductorTemp);
    // Ze and Ik0 count as one input, Supply, whereas In and Ia are told apart below.
    readIf(request.ze || request.ik, Supply);
    readIf(request.breaker || request.tripCurrent, request.breaker ? Breaker : TripCurrent);
    readIf(request.cmin.has_value(), Cmin);
    readIf(request.time.has_value(), Time);
    readIf(!request.time && request.letThrough, LetThrough);
    return order;
}

std::optional<FaultInput> FaultErrorInput(const Outcome &outcome, const FaultRequest &request)
{
    using enum FaultInput;
    // Pairs each message of Problem, and the one for pθ, with the input to name; a new check there
    // calls for a row here. A missing k is put down to t or E, whichever asked for the withstand.
    return InputOfError<FaultInput>(outcome, FaultReadOrder(request),
                                    {{kVoltageNotPositive, {Voltage}},
                                     {kLengthNegative, {Length}},
                                     {kAreaNotPositive, {Area}},
                                     {kPeAreaNotPositive, {PeArea}},
                                     {kResistivityNotPositive, {Resistivity}},
                                     {kHotResistivityNotPositive, {ConductorTemp}},
                                     {kSupplyLoopNotPositive, {Supply}},
                                     {kSupplyCurrentNotPositive, {Supply}},
                                     {kBreakerNotPositive, {Breaker}},
                                     {kTripCurrentNotPositive, {TripCurrent}},
                                     {kCminOutOfRange, {Cmin}},
                                     {kTimeNotPositive, {Time}},
                                     {kLetThroughNotPositive, {LetThrough}},
                                     {kNoPeFactor, {request.time ? Time : LetThrough}}});
}

}  // namespace calc
