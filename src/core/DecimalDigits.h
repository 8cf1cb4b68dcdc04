#pragma once

// Decimal to extended and back in 128-bit integer arithmetic, on the
// encoding, the same on every arithmetic backend: exact, and many times faster
// than a general conversion.

#include "core/Extended.h"

namespace numbertext {

// Writes the 18 significant digits of `magnitude` (positive, finite, normal),
// rounded to nearest with ties to even, so that magnitude ~ 0.d1...d18 *
// 10^scale with d1 not zero. Answers false, writing nothing, when the
// magnitude lies outside what the 128-bit products hold exactly (below about
// 1E-10, or 2^128 and above); a general method must answer then.
bool ExpandTo18DigitsFast(Extended magnitude, char *digits, int &scale);

// The same digits for any positive finite magnitude, from 128-bit
// approximations of the powers of ten. Answers false, writing nothing, in the
// rare cases where the approximation cannot decide the rounding (an exact tie
// among them); a general method must answer then.
bool ExpandTo18DigitsByPowers(Extended magnitude, char *digits, int &scale);

// The extended number nearest to s * 10^power (ties to even), for s > 0 and
// |power| <= 27, where it is always normal.
ExtendedEncoding NearestToDecimal(std::uint64_t s, int power);

}  // namespace numbertext
