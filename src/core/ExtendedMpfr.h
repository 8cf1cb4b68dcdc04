#pragma once

// The portable arithmetic backend: MPFR at the format's 64-bit precision and
// exponent range, subnormals emulated, so that every operation rounds exactly
// as the x87 unit does. Operands are valid (zero, finite or infinite).

#include "core/ExtendedEncoding.h"

struct MpfrBackend {
    static ExtendedEncoding Add(ExtendedEncoding a, ExtendedEncoding b);
    static ExtendedEncoding Subtract(ExtendedEncoding a, ExtendedEncoding b);
    static ExtendedEncoding Multiply(ExtendedEncoding a, ExtendedEncoding b);
    static ExtendedEncoding Divide(ExtendedEncoding a, ExtendedEncoding b);
    static ExtendedEncoding SquareRoot(ExtendedEncoding a);
    // Nothing to set up: MPFR's rounding is chosen per operation.
    static void Prepare() {}
};
