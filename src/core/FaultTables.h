#pragma once

// The published figures the fault-loop check rests on: the instantaneous
// release's multiple of each breaker curve, the factor k of a protective
// conductor that is a core of a multicore cable, and the installation rules'
// smallest protective conductor for a phase section (table 1.7.5).

#include "core/PermissibleCurrents.h"

#include <array>
#include <cstddef>

namespace calc {

// A circuit breaker's curve.
enum class Curve { B, C, D };
// The insulation of a multicore cable whose core is the protective conductor.
enum class PeInsulation { Pvc, Xlpe, Rubber };

// Ia = m × In: the current that trips each curve's instantaneous release for
// certain, the upper bound of its range, B, C, D in that order.
inline constexpr std::array<int, 3> kTripMultiples = {5, 10, 20};
inline constexpr int TripMultiple(Curve curve) { return kTripMultiples[static_cast<std::size_t>(curve)]; }

// k, A·s^½/mm², by conductor (copper, aluminium) and insulation (PVC, XLPE, rubber).
inline constexpr std::array<std::array<int, 3>, 2> kPeFactors = {{{115, 143, 141}, {76, 94, 93}}};
// PVC insulation with a protective conductor above 300 mm²: copper, aluminium.
inline constexpr int kPvcLargeSection = 300;
inline constexpr std::array<int, 2> kPeFactorsPvcLarge = {103, 68};

// The k of a protective conductor of `peArea` mm² (above 300 is `large`).
inline constexpr int PeFactor(Conductor conductor, PeInsulation insulation, bool large)
{
    const auto material = static_cast<std::size_t>(conductor);
    if (insulation == PeInsulation::Pvc && large)
        return kPeFactorsPvcLarge[material];
    return kPeFactors[material][static_cast<std::size_t>(insulation)];
}

// The smallest protective conductor for a phase section, copper and
// aluminium alike: up to 16 mm² the phase's section, above it up to 35 mm²
// 16 mm², beyond half the phase's section.
enum class PeRule { PhaseSection, Sixteen, HalfSection };
struct SmallestPeRow {
    int upTo;  // mm², the largest phase section of the row; 0: no bound
    PeRule rule;
};
inline constexpr std::array<SmallestPeRow, 3> kSmallestPe = {{{16, PeRule::PhaseSection}, {35, PeRule::Sixteen}, {0, PeRule::HalfSection}}};
inline constexpr int kSixteen = 16;

// The smallest protective conductor the rules allow for a phase section S, mm².
template <class Number>
Number SmallestPe(Number area)
{
    for (const SmallestPeRow &row : kSmallestPe) {
        if (row.upTo != 0 && !(area <= Number(row.upTo)))
            continue;
        switch (row.rule) {
        case PeRule::PhaseSection: return area;
        case PeRule::Sixteen: return Number(kSixteen);
        case PeRule::HalfSection: return area / Number(2);
        }
    }
    return area;
}

}  // namespace calc
