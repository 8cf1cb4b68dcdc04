#pragma once

// The wire formulas every calculation shares, each in the one order of
// operations the windows compute it in, so that a figure agrees with them
// to the last bit. Given a trace, a formula records its intermediate values
// there; the caller names the final one.

#include "core/Calculations.h"
#include "core/Extended.h"
#include "core/Trace.h"
#include "core/WireConstants.h"

#include <string_view>

namespace wire {

// sqrt(3), the line voltage over the phase voltage, worked out once for each
// kind of number.
template <class Number>
const Number &SqrtOfThree()
{
    static const Number root = sqrt(Number(3));
    return root;
}

// The units the working writes.
namespace unit {
inline constexpr std::u16string_view kOhm = u"Ом";
inline constexpr std::u16string_view kMetre = u"м";
inline constexpr std::u16string_view kMillimetre = u"мм";
inline constexpr std::u16string_view kSquareMillimetre = u"мм кв.";
inline constexpr std::u16string_view kAmpere = u"А";
inline constexpr std::u16string_view kVolt = u"В";
inline constexpr std::u16string_view kWatt = u"Вт";
inline constexpr std::u16string_view kResistivity = u"Ом·мм кв./м";
inline constexpr std::u16string_view kPerDegree = u"1/град. по С";
}  // namespace unit

// A wire's symbol and unit in the working: "d" in mm, or "S" in mm².
inline std::u16string_view Symbol(calc::Measure measure)
{
    constexpr std::u16string_view kDiameter = u"d", kArea = u"S";
    return measure == calc::Measure::Diameter ? kDiameter : kArea;
}
inline std::u16string_view Unit(calc::Measure measure)
{
    return measure == calc::Measure::Diameter ? unit::kMillimetre : unit::kSquareMillimetre;
}

// S = (d × d) × 0,785.
inline Extended AreaOfDiameter(Extended d, calc::Trace *trace = nullptr)
{
    const Extended square = d * d;
    calc::Record(trace, u"d × d", square);
    return square * kDiameterToArea;
}

// d = sqrt(1,27 × S).
inline Extended DiameterOfArea(Extended area, calc::Trace *trace = nullptr)
{
    const Extended product = kAreaToDiameterSquared * area;
    calc::Record(trace, u"1,27 × S", product);
    return sqrt(product);
}

// R = 1,27 × p × L / (d × d), or p × L / S.
inline Extended Resistance(Extended p, Extended wire, Extended L, calc::Measure measure, calc::Trace *trace = nullptr)
{
    if (measure == calc::Measure::Diameter) {
        const Extended square = wire * wire;
        calc::Record(trace, u"d × d", square);
        const Extended a = kAreaToDiameterSquared * p;
        calc::Record(trace, u"1,27 × p", a);
        const Extended b = a * L;
        calc::Record(trace, u"1,27 × p × L", b);
        return b / square;
    }
    const Extended product = p * L;
    calc::Record(trace, u"p × L", product);
    return product / wire;
}

// L = ((d × d) × (0,785 × R)) / p, or (R × S) / p.
inline Extended LengthForResistance(Extended R, Extended wire, Extended p, calc::Measure measure,
                                    calc::Trace *trace = nullptr)
{
    if (measure == calc::Measure::Diameter) {
        const Extended square = wire * wire;
        calc::Record(trace, u"d × d", square);
        const Extended y = kDiameterToArea * R;
        calc::Record(trace, u"0,785 × R", y);
        const Extended z = square * y;
        calc::Record(trace, u"(d × d) × (0,785 × R)", z);
        return z / p;
    }
    const Extended product = R * wire;
    calc::Record(trace, u"R × S", product);
    return product / p;
}

// A decimal constant written with a comma ("0,127"), read as the extended
// number nearest to it.
Extended DecimalConstant(std::u16string_view commaText);

}  // namespace wire
