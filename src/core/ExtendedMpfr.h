#pragma once

// The portable arithmetic backend: MPFR at the format's 64-bit precision and
// exponent range, subnormals emulated, so that every operation rounds exactly
// as the x87 unit does. A number is kept as its encoding. Operands are valid
// (zero, finite or infinite). The sum, difference, product and quotient of
// normal numbers, when normal too, are rounded in 128-bit integers instead,
// with the same bits at a fraction of MPFR's cost.

#include "core/ExtendedEncoding.h"

struct MpfrBackend {
    using Storage = ExtendedEncoding;
    // No operation is one instruction: the number text scales a short decimal
    // in 128-bit integers rather than with Multiply or Divide.
    static constexpr bool kHardwareArithmetic = false;

    static constexpr Storage FromEncoding(ExtendedEncoding e) { return e; }
    static constexpr ExtendedEncoding ToEncoding(Storage e) { return e; }
    static constexpr Storage FromInteger(std::int64_t n)
    {
        const std::uint64_t magnitude = n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        return extended::FromScaledInteger(n < 0, magnitude, 0);
    }
    static constexpr Storage FromUnsigned(std::uint64_t n) { return extended::FromScaledInteger(false, n, 0); }

    static Storage Add(Storage a, Storage b);
    static Storage Subtract(Storage a, Storage b);
    static Storage Multiply(Storage a, Storage b);
    static Storage Divide(Storage a, Storage b);
    static Storage SquareRoot(Storage a);
    // a to the power b, correctly rounded (C's pow rules for the special cases).
    static Storage Power(Storage a, Storage b);
    static constexpr Storage Negate(Storage a) { return extended::WithSign(a, !extended::IsNegative(a)); }

    static constexpr bool Equal(Storage a, Storage b) { return extended::Compare(a, b) == extended::Order::Equal; }
    static constexpr bool Less(Storage a, Storage b) { return extended::Compare(a, b) == extended::Order::Less; }
    static constexpr bool LessOrEqual(Storage a, Storage b)
    {
        const extended::Order order = extended::Compare(a, b);
        return order == extended::Order::Less || order == extended::Order::Equal;
    }

    static constexpr bool IsNaN(Storage result) { return extended::Classify(result) == extended::OperandClass::Invalid; }
    static constexpr bool IsInfinite(Storage result) { return extended::Classify(result) == extended::OperandClass::Infinite; }

    // Nothing to set up: MPFR's rounding is chosen per operation.
    static void Prepare() {}
};
