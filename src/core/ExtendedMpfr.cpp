#include "core/ExtendedMpfr.h"

#include "core/ExtendedWide.h"

#include <bit>
#include <cstdint>
#include <optional>

#include <mpfr.h>

namespace {

using namespace extended;

constexpr mpfr_prec_t kPrecision = 64;
static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "limbs of 32 or 64 bits");
constexpr int kSignificandLimbs = 64 / GMP_NUMB_BITS;
// MPFR writes x = m * 2^exp with 0.5 <= m < 1: the smallest subnormal,
// 2^-16445, has exp -16444; the largest finite number, below 2^16384, 16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// The format's exponent range, for the results that leave its normal range.
void UseFormatRange()
{
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
}

// Normal in the format: regular, its exponent neither below the smallest
// normal number's (2^-16382 has exp -16381) nor beyond the largest finite one's.
bool InNormalRange(mpfr_srcptr x)
{
    return mpfr_regular_p(x) && mpfr_get_exp(x) >= kMinExponent + kPrecision - 1 && mpfr_get_exp(x) <= kMaxExponent;
}

// An operand read in place: MPFR's custom interface points at a copy of the
// significand, normalized, so that no conversion runs. Its exponent lies in
// the format's range, which every range a thread has here contains.
class Operand {
public:
    explicit Operand(ExtendedEncoding e)
    {
        int kind = MPFR_REGULAR_KIND;
        mpfr_exp_t exponent = 0;
        switch (Classify(e)) {
        case OperandClass::Zero:
            kind = MPFR_ZERO_KIND;
            break;
        case OperandClass::Infinite:
            kind = MPFR_INF_KIND;
            break;
        case OperandClass::Invalid:
            kind = MPFR_NAN_KIND;
            break;
        case OperandClass::Finite: {
            // significand * 2^QuantumExponent as 0.m * 2^exponent; exact,
            // and within the range.
            const int shift = std::countl_zero(e.significand);
            const std::uint64_t m = e.significand << shift;
            limbs_[kSignificandLimbs - 1] = static_cast<mp_limb_t>(m >> (64 - GMP_NUMB_BITS));
            if constexpr (kSignificandLimbs == 2)
                limbs_[0] = static_cast<mp_limb_t>(m);
            exponent = QuantumExponent(e) + 64 - shift;
            break;
        }
        }
        mpfr_custom_init_set(value_, IsNegative(e) ? -kind : kind, exponent, kPrecision, limbs_);
    }
    Operand(const Operand &) = delete;
    Operand &operator=(const Operand &) = delete;

    mpfr_srcptr Get() const { return value_; }

private:
    mp_limb_t limbs_[kSignificandLimbs]{};
    mpfr_t value_;
};

// The result's encoding; a subnormal is already rounded to the format's quantum.
ExtendedEncoding Encode(mpfr_srcptr x)
{
    const bool negative = mpfr_signbit(x) != 0;
    if (mpfr_nan_p(x))
        return kDefaultNaN;
    if (mpfr_inf_p(x))
        return WithSign(kInfinity, negative);
    if (mpfr_zero_p(x))
        return Make(negative, 0, 0);
    // The 64 significant bits as an integer, |x| = s * 2^(exp - 64), read
    // from the significand's limbs (most significant last, top bit set).
    const mpfr_exp_t exponent = mpfr_get_exp(x);
    const auto *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(x));
    std::uint64_t s = limbs[kSignificandLimbs - 1];
    if constexpr (kSignificandLimbs == 2)
        s = s << 32 | limbs[0];
    const auto biased = static_cast<int>(exponent + kBias - 1);
    if (biased >= 1)
        return Make(negative, biased, s);
    // A subnormal: its bits below the quantum 2^-16445 are zero after the
    // second rounding.
    return Make(negative, 0, s >> (1 - biased));
}

// The operation's result, rounded as the format rounds it. MPFR's exponent
// range is per-thread state which only this file changes, and only to the
// format's range, which lies within MPFR's default one. So a result that
// lands in the format's normal range is final whatever range the thread has:
// it neither overflowed nor underflowed, and the format rounds it no
// differently. Any other (zero, infinite, NaN, subnormal, beyond the range)
// is computed again in the format's range and rounded once more as the
// format's subnormals are.
template <class Operation>
ExtendedEncoding Rounded(Operation operation)
{
    MPFR_DECL_INIT(result, kPrecision);
    operation(result);
    if (!InNormalRange(result)) {
        UseFormatRange();
        mpfr_subnormalize(result, operation(result), MPFR_RNDN);
    }
    return Encode(result);
}

template <class Operation>
ExtendedEncoding Binary(ExtendedEncoding a, ExtendedEncoding b, Operation operation)
{
    const Operand x(a);
    const Operand y(b);
    return Rounded([&](mpfr_ptr result) { return operation(result, x.Get(), y.Get(), MPFR_RNDN); });
}

}  // namespace

ExtendedEncoding MpfrBackend::Add(ExtendedEncoding a, ExtendedEncoding b)
{
    if (const std::optional<ExtendedEncoding> sum = NormalSum(a, b))
        return *sum;
    return Binary(a, b, mpfr_add);
}

ExtendedEncoding MpfrBackend::Subtract(ExtendedEncoding a, ExtendedEncoding b)
{
    if (const std::optional<ExtendedEncoding> difference = NormalSum(a, Negate(b)))
        return *difference;
    return Binary(a, b, mpfr_sub);
}

ExtendedEncoding MpfrBackend::Multiply(ExtendedEncoding a, ExtendedEncoding b)
{
    if (const std::optional<ExtendedEncoding> product = NormalProduct(a, b))
        return *product;
    return Binary(a, b, mpfr_mul);
}

ExtendedEncoding MpfrBackend::Divide(ExtendedEncoding a, ExtendedEncoding b)
{
    if (const std::optional<ExtendedEncoding> quotient = NormalQuotient(a, b))
        return *quotient;
    return Binary(a, b, mpfr_div);
}

ExtendedEncoding MpfrBackend::SquareRoot(ExtendedEncoding a)
{
    const Operand x(a);
    return Rounded([&](mpfr_ptr result) { return mpfr_sqrt(result, x.Get(), MPFR_RNDN); });
}

ExtendedEncoding MpfrBackend::Power(ExtendedEncoding a, ExtendedEncoding b) { return Binary(a, b, mpfr_pow); }
