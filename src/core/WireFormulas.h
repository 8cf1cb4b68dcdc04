#pragma once

// The wire formulas every calculation shares, each in the one order of
// operations the windows compute it in, so that a figure agrees with them
// to the last bit.

#include "core/Calculations.h"
#include "core/Extended.h"
#include "core/WireConstants.h"

#include <string_view>

namespace wire {

// S = (d × d) × 0,785.
inline Extended AreaOfDiameter(Extended d)
{
    const Extended square = d * d;
    return square * kDiameterToArea;
}

// d = sqrt(1,27 × S).
inline Extended DiameterOfArea(Extended area) { return sqrt(kAreaToDiameterSquared * area); }

// R = 1,27 × p × L / (d × d), or p × L / S.
inline Extended Resistance(Extended p, Extended wire, Extended L, calc::Measure measure)
{
    if (measure == calc::Measure::Diameter) {
        const Extended square = wire * wire;
        return kAreaToDiameterSquared * p * L / square;
    }
    return p * L / wire;
}

// L = ((d × d) × (0,785 × R)) / p, or (R × S) / p.
inline Extended LengthForResistance(Extended R, Extended wire, Extended p, calc::Measure measure)
{
    if (measure == calc::Measure::Diameter) {
        const Extended square = wire * wire;
        const Extended y = kDiameterToArea * R;
        const Extended z = square * y;
        return z / p;
    }
    const Extended product = R * wire;
    return product / p;
}

// A decimal constant written with a comma ("0,127"), read as the extended
// number nearest to it.
Extended DecimalConstant(std::u16string_view commaText);

}  // namespace wire
