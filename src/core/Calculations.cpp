/*
 * Turns typed numbers into wire resistance, length, diameter, area and current. A calculation
 * first records its formula, then chains reading, computing and showing with &&, so a stage that
 * fails skips the later ones and Finish still returns how it ended. The computing lambda captures
 * the locals by reference and runs after Read has filled them. No state outlives a call: progress
 * sits in the local Stages, and the working goes to the caller's trace. The guards passed to
 * Compute differ with what the formula can raise.
 */
#include "core/Calculations.h"

#include "core/Stages.h"
#include "core/WireConstants.h"
#include "core/WireFormulas.h"

namespace calc {

using namespace wire::unit;

namespace {

// The units of the working that only these calculations write.
constexpr std::u16string_view kFusingUnit = u"мм/А";
constexpr std::u16string_view kDensityUnit = u"А/мм кв.";
constexpr std::u16string_view kDegree = u"град. по С";

}  // namespace

// Overflow goes uncaught to the default error box; a stored result always formats, so it shows unguarded.
Outcome Resistance(NumberInput resistivity, Text diameterOrArea, Text length, Measure measure, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    // Recorded before anything is read, so the formula stands in the working even when a text
    // turns out not to be a number.
    Record(trace, measure == Measure::Diameter ? u"R = 1,27 × p × L / (d × d)" : u"R = p × L / S");
    Extended p, x, L, R;
    // The order of this list is the order of reading: it decides which bad text is met first and
    // the place reported for it, so reordering changes what the caller sees.
    if (stages.Read({{resistivity, p, u"p", kResistivity},
                     {diameterOrArea, x, wire::Symbol(measure), wire::Unit(measure)},
                     {length, L, u"L", kMetre}})
        && stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
               R = wire::Resistance(p, x, L, measure, trace);
               Record(trace, u"R", R, kOhm);
           }))
        stages.ShowUnguarded(R);
    return stages.Finish();
}

Outcome ResistanceAtTemperature(NumberInput alpha, Text resistance, Text temperature, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    Record(trace, u"Rt = ((t − 18) × a + 1) × R");
    Extended a, R, t, Rt;
    if (stages.Read({{alpha, a, u"a", kPerDegree}, {resistance, R, u"R", kOhm}, {temperature, t, u"t", kDegree}})
        && stages.Compute({kInvalidOpAsBadNumber}, [&] {
               // Each operation has its own named value so that it can be recorded before the next
               // one runs. With t = 68, a = 0.004 and R = 10 the steps give 50, 0.2, 1.2 and 12;
               // at t = 18 the result is R whatever a is.
               const Extended u = t - 18;
               Record(trace, u"t − 18", u);
               const Extended v = u * a;
               Record(trace, u"(t − 18) × a", v);
               const Extended w = v + 1;
               Record(trace, u"(t − 18) × a + 1", w);
               Rt = w * R;
               Record(trace, u"Rt", Rt, kOhm);
           }))
        stages.Show(Rt);
    return stages.Finish();
}

Outcome Length(Text resistance, Text diameterOrArea, NumberInput resistivity, Measure measure, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    Record(trace, measure == Measure::Diameter ? u"L = ((d × d) × (0,785 × R)) / p" : u"L = (R × S) / p");
    Extended R, x, p, L;
    // Resistivity is read first although it is the third parameter. It is also the divisor here,
    // where Resistance divides by the wire's measure.
    if (stages.Read({{resistivity, p, u"p", kResistivity},
                     {resistance, R, u"R", kOhm},
                     {diameterOrArea, x, wire::Symbol(measure), wire::Unit(measure)}})
        && stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
               L = wire::LengthForResistance(R, x, p, measure, trace);
               Record(trace, u"L", L, kMetre);
           }))
        stages.Show(L);
    return stages.Finish();
}

Outcome DiameterArea(Text known, Measure knownMeasure, char16_t separator, Trace *trace)
{
    const bool fromDiameter = knownMeasure == Measure::Diameter;
    Stages stages(separator, trace);
    Record(trace, fromDiameter ? u"S = (d × d) × 0,785" : u"d = sqrt(1,27 × S)");
    Extended x, result;
    if (stages.Read({{known, x, wire::Symbol(knownMeasure), wire::Unit(knownMeasure)}})
        && stages.Compute({kInvalidOpAsBadNumber}, [&] {
               // The input is labelled with the known measure and the result with the opposite
               // one. The two directions are not exact inverses, since 0.785 × 1.27 = 0.99695: a
               // diameter of 2 gives an area of 3.14, which gives back about 1.997.
               const Measure other = fromDiameter ? Measure::Area : Measure::Diameter;
               result = fromDiameter ? wire::AreaOfDiameter(x, trace) : wire::DiameterOfArea(x, trace);
               Record(trace, wire::Symbol(other), result, wire::Unit(other));
           }))
        stages.Show(result);
    return stages.Finish();
}

Outcome CurrentFromDensity(Text density, Text diameterOrArea, Measure measure, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    Record(trace, measure == Measure::Diameter ? u"I = (d × d) × (0,785 × j)" : u"I = j × S");
    Extended j, x, I;
    if (stages.Read({{diameterOrArea, x, wire::Symbol(measure), wire::Unit(measure)}, {density, j, u"j", kDensityUnit}})
        && stages.Compute({kInvalidOpAsBadNumber}, [&] {
               // The grouping follows the recorded formula, and regrouping could change the last
               // digits, as floating-point products are rounded. For d = 2 and j = 5 the steps are
               // 4, 3.925 and 15.7. A known area needs one product, so no intermediate value is
               // recorded.
               if (measure == Measure::Diameter) {
                   const Extended square = x * x;
                   Record(trace, u"d × d", square);
                   const Extended y = kDiameterToArea * j;
                   Record(trace, u"0,785 × j", y);
                   I = square * y;
               } else {
                   I = j * x;
               }
               Record(trace, u"I", I, kAmpere);
           }))
        stages.Show(I);
    return stages.Finish();
}

Outcome FusingCurrent(NumberInput fusingCoefficient, Text diameter, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    Record(trace, u"I = (d − 0,005) / k");
    Extended k, d, I;
    if (stages.Read({{fusingCoefficient, k, u"k", kFusingUnit}, {diameter, d, u"d", kMillimetre}})
        && stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroParameter}, [&] {
               // For d = 0.205 and k = 0.05 this leaves 0.2, and the current is 4. A zero k makes
               // the division below fail, hence the extra guard in this calculation.
               const Extended u = d - kFusingAllowance;
               Record(trace, u"d − 0,005", u);
               I = u / k;
               Record(trace, u"I", I, kAmpere);
           }))
        stages.Show(I);
    return stages.Finish();
}

// A zero density under a non-zero current divides by zero, which this
// calculation does not catch.
Outcome DiameterForCurrent(Text current, Text density, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    Record(trace, u"d = sqrt((1,27 × I) / j)");
    Extended I, j, d;
    if (stages.Read({{density, j, u"j", kDensityUnit}, {current, I, u"I", kAmpere}})
        && stages.Compute({kInvalidOpAsBadNumber}, [&] {
               const Extended u = kAreaToDiameterSquared * I;
               Record(trace, u"1,27 × I", u);
               // For I = 10 and j = 2 the steps are 12.7, 6.35 and about 2.52. A negative quotient
               // makes the square root an invalid operation, which the guard covers.
               const Extended v = u / j;
               Record(trace, u"(1,27 × I) / j", v);
               d = sqrt(v);
               Record(trace, u"d", d, kMillimetre);
           }))
        stages.Show(d);
    return stages.Finish();
}

Outcome FusingDiameter(NumberInput fusingCoefficient, Text current, char16_t separator, Trace *trace)
{
    Stages stages(separator, trace);
    Record(trace, u"d = k × I + 0,005");
    Extended k, I, d;
    if (stages.Read({{fusingCoefficient, k, u"k", kFusingUnit}, {current, I, u"I", kAmpere}})
        && stages.Compute({kInvalidOpAsBadNumber}, [&] {
               // Undoes FusingCurrent, so the allowance is added after the product: k = 0.05 and I
               // = 4 give 0.2, then 0.205. Nothing is divided, so no zero-divide guard is passed.
               const Extended u = k * I;
               Record(trace, u"k × I", u);
               d = u + kFusingAllowance;
               Record(trace, u"d", d, kMillimetre);
           }))
        stages.Show(d);
    return stages.Finish();
}

}  // namespace calc
