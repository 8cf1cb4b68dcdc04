#pragma once

// The steps of rounding to the extended format's 64-bit significand in
// 128-bit integers, to nearest with ties to even, for the number text and the
// MPFR backend's fast paths: the width of a wide integer, where the bits cut
// off lie against half a unit of the last bit kept, and the rounding itself.

#include "core/ExtendedEncoding.h"

#include <bit>
#include <cstdint>

namespace wide {

__extension__ typedef unsigned __int128 Wide;

// The number of bits of x: 0 for 0, else one more than its highest bit's place.
constexpr int BitWidth(Wide x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

// Where the bits cut off lie against half a unit of the last bit kept.
enum class Rest { BelowHalf, Half, AboveHalf };

// `rest` against `half`; a non-zero part below the rest (`sticky`) lifts an
// exact half above it.
constexpr Rest RestAgainstHalf(Wide rest, Wide half, bool sticky = false)
{
    if (rest == half)
        return sticky ? Rest::AboveHalf : Rest::Half;
    return rest < half ? Rest::BelowHalf : Rest::AboveHalf;
}

// The top 64 bits of x, which has 64 + `dropped` bits (dropped >= 1), and
// where the dropped bits lie; `sticky` stands for a non-zero part below x's
// last bit.
struct Cut {
    std::uint64_t kept;
    Rest rest;
};
constexpr Cut CutTo64Bits(Wide x, int dropped, bool sticky = false)
{
    const Wide rest = x & ((Wide{1} << dropped) - 1);
    return {static_cast<std::uint64_t>(x >> dropped), RestAgainstHalf(rest, Wide{1} << (dropped - 1), sticky)};
}

// A 64-bit significand rounded by its rest, ties to even. All ones rounded up
// carry into the next power of two: the significand is then the integer bit
// alone and `carry` is 1, to be added to the exponent.
struct RoundedSignificand {
    std::uint64_t significand;
    int carry;
};
constexpr RoundedSignificand RoundToEven(std::uint64_t kept, Rest rest)
{
    const bool up = rest == Rest::AboveHalf || (rest == Rest::Half && (kept & 1) != 0);
    const std::uint64_t significand = kept + (up ? 1 : 0);
    const bool carried = up && significand == 0;
    return {carried ? extended::kIntegerBit : significand, carried ? 1 : 0};
}

}  // namespace wide
