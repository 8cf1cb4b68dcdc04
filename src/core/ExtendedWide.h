#pragma once

// The MPFR backend's fast paths: the sum, product and quotient of two normal
// numbers, when normal too, rounded in 128-bit integers (core/WideRounding.h)
// to the same bits MPFR gives, at a fraction of its cost. Each answers nothing
// for every other case, which MPFR then computes (core/ExtendedMpfr.cpp).
// Inline, as they run for nearly every operation of a calculation.

#include "core/ExtendedEncoding.h"
#include "core/WideRounding.h"

#include <cstdint>
#include <optional>

namespace extended {

inline bool IsNormal(ExtendedEncoding e) { return BiasedExponent(e) != 0 && Classify(e) == OperandClass::Finite; }

// significand * 2^(biased - kBias - 63), the significand's top bit set, plus
// `rest`, rounded to nearest (ties to even); nothing unless the result is normal.
inline std::optional<ExtendedEncoding> RoundedNormal(bool negative, int biased, std::uint64_t significand, wide::Rest rest)
{
    const wide::RoundedSignificand rounded = wide::RoundToEven(significand, rest);
    biased += rounded.carry;
    if (biased < 1 || biased >= kExponentMask)
        return std::nullopt;
    return Make(negative, biased, rounded.significand);
}

inline std::optional<ExtendedEncoding> NormalProduct(ExtendedEncoding a, ExtendedEncoding b)
{
    using wide::Wide;
    if (!IsNormal(a) || !IsNormal(b))
        return std::nullopt;
    const Wide exact = Wide{a.significand} * b.significand;  // in [2^126, 2^128)
    const int dropped = static_cast<int>(exact >> 127) + 63;  // the bits below the 64 kept
    const wide::Cut cut = wide::CutTo64Bits(exact, dropped);
    return RoundedNormal(IsNegative(a) != IsNegative(b), BiasedExponent(a) + BiasedExponent(b) - kBias + dropped - 63,
                         cut.kept, cut.rest);
}

inline std::optional<ExtendedEncoding> NormalQuotient(ExtendedEncoding a, ExtendedEncoding b)
{
    using wide::Wide;
    if (!IsNormal(a) || !IsNormal(b))
        return std::nullopt;
    // a's significand shifted so that the quotient has 64 bits: by 64 when
    // it is below b's, else by 63.
    const int shift = a.significand < b.significand ? 64 : 63;
    const Wide numerator = Wide{a.significand} << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / b.significand);
    const Wide twiceRest = (numerator - Wide{quotient} * b.significand) * 2;
    return RoundedNormal(IsNegative(a) != IsNegative(b), BiasedExponent(a) - BiasedExponent(b) + kBias + 63 - shift,
                         quotient, wide::RestAgainstHalf(twiceRest, b.significand));
}

// The sum, also nothing when it is zero (MPFR decides its sign); a
// difference is the sum with the other's sign flipped. The larger magnitude
// x and the other, y, are aligned below two bits of headroom; bits of y
// shifted out leave a sticky fraction, which a subtraction borrows from the
// last bit.
inline std::optional<ExtendedEncoding> NormalSum(ExtendedEncoding a, ExtendedEncoding b)
{
    using wide::Wide;
    if (!IsNormal(a) || !IsNormal(b))
        return std::nullopt;
    const bool aLarger = BiasedExponent(a) != BiasedExponent(b) ? BiasedExponent(a) > BiasedExponent(b)
                                                               : a.significand >= b.significand;
    const ExtendedEncoding x = aLarger ? a : b;
    const ExtendedEncoding y = aLarger ? b : a;
    const int distance = BiasedExponent(x) - BiasedExponent(y);
    const Wide alignedX = Wide{x.significand} << 62;
    const Wide shiftedY = Wide{y.significand} << 62;
    const Wide alignedY = distance < 128 ? shiftedY >> distance : 0;
    const bool sticky = distance >= 128 || (alignedY << distance) != shiftedY;
    Wide sum = 0;
    if (IsNegative(x) == IsNegative(y))
        sum = alignedX + alignedY;
    else
        sum = alignedX - alignedY - (sticky ? 1 : 0);
    if (sum == 0)
        return std::nullopt;
    const int dropped = wide::BitWidth(sum) - 64;  // the bits below the 64 kept
    const int biased = BiasedExponent(x) - 62 + dropped;
    if (dropped <= 0)  // few bits left after cancelling: exact
        return RoundedNormal(IsNegative(x), biased, static_cast<std::uint64_t>(sum << -dropped), wide::Rest::BelowHalf);
    const wide::Cut cut = wide::CutTo64Bits(sum, dropped, sticky);
    return RoundedNormal(IsNegative(x), biased, cut.kept, cut.rest);
}

}  // namespace extended
