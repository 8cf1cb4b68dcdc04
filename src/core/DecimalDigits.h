#pragma once

// The 18-digit decimal expansion of an extended number, which formatting
// rounds to 15 digits. Three ways give the same digits: 128-bit integer
// arithmetic, exact and many times faster than the others for the magnitudes
// calculation results usually have; the C++ library's exact conversion,
// where long double is the format itself; and exact arithmetic on a big
// integer, which answers for every magnitude.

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
// By std::to_chars, where long double is the format; canonical encodings
// only, since the library misreads a pseudo-denormal's weight.
bool ExpandTo18DigitsByLibrary(Extended magnitude, Digits18 &expansion);
// Exactly on a big integer: every finite magnitude (zero gives 18 zeros and
// scale 0).
bool ExpandTo18DigitsExact(Extended magnitude, Digits18 &expansion);

}  // namespace numbertext
