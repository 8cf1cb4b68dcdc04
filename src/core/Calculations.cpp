#include "core/Calculations.h"

#include "core/Stages.h"
#include "core/WireConstants.h"
#include "core/WireFormulas.h"

namespace calc {

// Overflow goes uncaught to the default error box; a stored result always formats, so it shows unguarded.
Outcome Resistance(Text resistivity, Text diameterOrArea, Text length, Measure measure, char16_t separator)
{
    Stages stages(separator);
    Extended p, x, L, R;
    if (stages.Read({{resistivity, p}, {diameterOrArea, x}, {length, L}})
        && stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] { R = wire::Resistance(p, x, L, measure); }))
        stages.ShowUnguarded(R);
    return stages.Finish();
}

Outcome ResistanceAtTemperature(Text alpha, Text resistance, Text temperature, char16_t separator)
{
    Stages stages(separator);
    Extended a, R, t, Rt;
    if (stages.Read({{alpha, a}, {resistance, R}, {temperature, t}})
        && stages.Compute({kInvalidOpAsBadNumber}, [&] {
               const Extended u = t - 18;
               const Extended v = u * a;
               const Extended w = v + 1;
               Rt = w * R;
           }))
        stages.Show(Rt);
    return stages.Finish();
}

Outcome Length(Text resistance, Text diameterOrArea, Text resistivity, Measure measure, char16_t separator)
{
    Stages stages(separator);
    Extended R, x, p, L;
    if (stages.Read({{resistance, R}, {diameterOrArea, x}, {resistivity, p}})
        && stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue},
                          [&] { L = wire::LengthForResistance(R, x, p, measure); }))
        stages.Show(L);
    return stages.Finish();
}

Outcome DiameterArea(Text known, Measure knownMeasure, char16_t separator)
{
    Stages stages(separator);
    Extended x, result;
    if (stages.Read({{known, x}}) && stages.Compute({kInvalidOpAsBadNumber}, [&] {
            result = knownMeasure == Measure::Diameter ? wire::AreaOfDiameter(x) : wire::DiameterOfArea(x);
        }))
        stages.Show(result);
    return stages.Finish();
}

Outcome CurrentFromDensity(Text density, Text diameterOrArea, Measure measure, char16_t separator)
{
    Stages stages(separator);
    Extended j, x, I;
    if (stages.Read({{density, j}, {diameterOrArea, x}}) && stages.Compute({kInvalidOpAsBadNumber}, [&] {
            if (measure == Measure::Diameter) {
                const Extended square = x * x;
                const Extended y = kDiameterToArea * j;
                I = square * y;
            } else {
                I = j * x;
            }
        }))
        stages.Show(I);
    return stages.Finish();
}

Outcome FusingCurrent(Text fusingCoefficient, Text diameter, char16_t separator)
{
    Stages stages(separator);
    Extended k, d, I;
    if (stages.Read({{fusingCoefficient, k}, {diameter, d}})
        && stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroParameter}, [&] {
               const Extended u = d - kFusingAllowance;
               I = u / k;
           }))
        stages.Show(I);
    return stages.Finish();
}

// A zero density under a non-zero current divides by zero, which this
// calculation does not catch.
Outcome DiameterForCurrent(Text current, Text density, char16_t separator)
{
    Stages stages(separator);
    Extended I, j, d;
    if (stages.Read({{current, I}, {density, j}}) && stages.Compute({kInvalidOpAsBadNumber}, [&] {
            const Extended u = kAreaToDiameterSquared * I;
            const Extended v = u / j;
            d = sqrt(v);
        }))
        stages.Show(d);
    return stages.Finish();
}

Outcome FusingDiameter(Text fusingCoefficient, Text current, char16_t separator)
{
    Stages stages(separator);
    Extended k, I, d;
    if (stages.Read({{fusingCoefficient, k}, {current, I}}) && stages.Compute({kInvalidOpAsBadNumber}, [&] {
            const Extended u = k * I;
            d = u + kFusingAllowance;
        }))
        stages.Show(d);
    return stages.Finish();
}

}  // namespace calc
