#include "core/ExtendedMpfr.h"

#include <cstdint>

#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

namespace {

using namespace extended;

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes x = m * 2^exp with 0.5 <= m < 1: the smallest subnormal,
// 2^-16445, has exp -16444; the largest finite number, below 2^16384, 16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// The exponent range is MPFR's per-thread state; every operation sets it.
void UseFormatRange()
{
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
}

void Load(mpfr_ptr x, ExtendedEncoding e)
{
    const int sign = IsNegative(e) ? -1 : 1;
    switch (Classify(e)) {
    case OperandClass::Zero:
        mpfr_set_zero(x, sign);
        return;
    case OperandClass::Infinite:
        mpfr_set_inf(x, sign);
        return;
    case OperandClass::Invalid:
        mpfr_set_nan(x);
        return;
    case OperandClass::Finite:
        break;
    }
    // Exact: 64 bits fit the precision, and the weight lies within the range.
    const intmax_t power = QuantumExponent(e);
    mpfr_set_uj_2exp(x, e.significand, power, MPFR_RNDN);
    if (sign < 0)
        mpfr_neg(x, x, MPFR_RNDN);
}

// Rounds the result again where it falls below the normal range, as the
// format's subnormals do, and encodes it.
ExtendedEncoding Finish(mpfr_ptr x, int ternary)
{
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const bool negative = mpfr_signbit(x) != 0;
    if (mpfr_nan_p(x))
        return kDefaultNaN;
    if (mpfr_inf_p(x))
        return WithSign(kInfinity, negative);
    if (mpfr_zero_p(x))
        return Make(negative, 0, 0);
    // The 64 significant bits as an integer: |x| = s * 2^(exp - 64).
    const mpfr_exp_t exponent = mpfr_get_exp(x);
    mpfr_abs(x, x, MPFR_RNDN);
    mpfr_set_exp(x, 64);
    const std::uint64_t s = mpfr_get_uj(x, MPFR_RNDN);
    const auto biased = static_cast<int>(exponent + kBias - 1);
    if (biased >= 1)
        return Make(negative, biased, s);
    // A subnormal: its bits below the quantum 2^-16445 are zero after the
    // second rounding.
    return Make(negative, 0, s >> (1 - biased));
}

template <class Operation>
ExtendedEncoding Binary(ExtendedEncoding a, ExtendedEncoding b, Operation operation)
{
    UseFormatRange();
    MPFR_DECL_INIT(x, kPrecision);
    MPFR_DECL_INIT(y, kPrecision);
    MPFR_DECL_INIT(result, kPrecision);
    Load(x, a);
    Load(y, b);
    return Finish(result, operation(result, x, y, MPFR_RNDN));
}

}  // namespace

ExtendedEncoding MpfrBackend::Add(ExtendedEncoding a, ExtendedEncoding b) { return Binary(a, b, mpfr_add); }

ExtendedEncoding MpfrBackend::Subtract(ExtendedEncoding a, ExtendedEncoding b) { return Binary(a, b, mpfr_sub); }

ExtendedEncoding MpfrBackend::Multiply(ExtendedEncoding a, ExtendedEncoding b) { return Binary(a, b, mpfr_mul); }

ExtendedEncoding MpfrBackend::Divide(ExtendedEncoding a, ExtendedEncoding b) { return Binary(a, b, mpfr_div); }

ExtendedEncoding MpfrBackend::SquareRoot(ExtendedEncoding a)
{
    UseFormatRange();
    MPFR_DECL_INIT(x, kPrecision);
    MPFR_DECL_INIT(result, kPrecision);
    Load(x, a);
    return Finish(result, mpfr_sqrt(result, x, MPFR_RNDN));
}
