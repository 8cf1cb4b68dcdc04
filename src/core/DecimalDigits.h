#pragma once

// Decimal to extended and back, on the encoding, the same on every
// arithmetic backend. The 18-digit decimal expansion of an extended number,
// which formatting rounds to 15 digits, comes three ways with the same
// digits: exact 128-bit integer arithmetic, many times faster than a general
// conversion for the magnitudes calculation results usually have; 128-bit
// approximations of the powers of ten, for every magnitude but the rare
// cases they cannot decide; and exact arithmetic on a big integer, which
// answers for every magnitude. The nearest extended number to a short
// decimal comes from the same 128-bit arithmetic.

#include "core/Extended.h"

#include <cstdint>

namespace numbertext {

// The 18 significant decimal digits of a finite non-zero magnitude, rounded
// to nearest (ties to even): magnitude ~ 0.d1d2...d18 * 10^scale, d1 not 0.
struct Digits18 {
    char digits[18];
    int scale;
};

// The 18-digit integers lie in [kTenTo17, kTenTo18).
inline constexpr std::uint64_t kTenTo17 = 100000000000000000;
inline constexpr std::uint64_t kTenTo18 = kTenTo17 * 10;

// Each expansion takes a positive magnitude and writes its digits, or answers
// false, writing nothing, where it cannot answer.
//
// In 128-bit integers: positive, finite, normal magnitudes from about 1E-10
// up to 2^128, where the products are exact.
bool ExpandTo18DigitsFast(Extended magnitude, Digits18 &expansion);
// From 128-bit approximations of the powers of ten: every positive finite
// magnitude, except the rare cases where the approximation cannot decide the
// rounding (an exact tie among them).
bool ExpandTo18DigitsByPowers(Extended magnitude, Digits18 &expansion);
// Exactly on a big integer: every finite magnitude (zero gives 18 zeros and
// scale 0).
bool ExpandTo18DigitsExact(Extended magnitude, Digits18 &expansion);

// The extended number nearest to s * 10^power (ties to even), for s > 0 and
// |power| <= 27, where it is always normal.
ExtendedEncoding NearestToDecimal(std::uint64_t s, int power);

}  // namespace numbertext
