#pragma once

// The 18-digit decimal expansion of an extended number in 128-bit integer
// arithmetic: exact, and many times faster than a general conversion, for the
// magnitudes calculation results usually have.

#include "core/Extended.h"

namespace numbertext {

// Writes the 18 significant digits of `magnitude` (positive, finite, normal),
// rounded to nearest with ties to even, so that magnitude ~ 0.d1...d18 *
// 10^scale with d1 not zero. Answers false, writing nothing, when the
// magnitude lies outside what the 128-bit products hold exactly (below about
// 1E-10, or 2^128 and above); a general method must answer then.
bool ExpandTo18DigitsFast(Extended magnitude, char *digits, int &scale);

}  // namespace numbertext
