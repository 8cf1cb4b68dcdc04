#include "core/ExtendedMpfr.h"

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

bool IsNormal(ExtendedEncoding e) { return BiasedExponent(e) != 0 && Classify(e) == OperandClass::Finite; }

__extension__ typedef unsigned __int128 Wide;

// The position of the highest bit set in x > 0.
int TopBit(Wide x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// Where a rest lies against half a unit of the last kept bit.
enum class Rest { BelowHalf, Half, AboveHalf };

Rest Compare(Wide rest, Wide half) { return rest < half ? Rest::BelowHalf : rest == half ? Rest::Half : Rest::AboveHalf; }

// significand * 2^(biased - kBias - 63), the significand's top bit set, plus
// `rest`, rounded to nearest (ties to even); nothing unless the result is normal.
std::optional<ExtendedEncoding> RoundedNormal(bool negative, int biased, std::uint64_t significand, Rest rest)
{
    if (rest == Rest::AboveHalf || (rest == Rest::Half && (significand & 1) != 0)) {
        if (++significand == 0) {  // carried out of the top bit: the next power of two
            significand = kIntegerBit;
            ++biased;
        }
    }
    if (biased < 1 || biased >= kExponentMask)
        return std::nullopt;
    return Make(negative, biased, significand);
}

// The product and the quotient of two normal numbers, when normal too,
// rounded in 128-bit integers: the same bits as MPFR gives, at a fraction of
// its cost. Nothing for every other case.
std::optional<ExtendedEncoding> NormalProduct(ExtendedEncoding a, ExtendedEncoding b)
{
    if (!IsNormal(a) || !IsNormal(b))
        return std::nullopt;
    const Wide exact = Wide{a.significand} * b.significand;  // in [2^126, 2^128)
    const int dropped = static_cast<int>(exact >> 127) + 63;  // the bits below the 64 kept
    const Wide rest = exact & ((Wide{1} << dropped) - 1);
    return RoundedNormal(IsNegative(a) != IsNegative(b), BiasedExponent(a) + BiasedExponent(b) - kBias + dropped - 63,
                         static_cast<std::uint64_t>(exact >> dropped), Compare(rest, Wide{1} << (dropped - 1)));
}

std::optional<ExtendedEncoding> NormalQuotient(ExtendedEncoding a, ExtendedEncoding b)
{
    if (!IsNormal(a) || !IsNormal(b))
        return std::nullopt;
    // a's significand shifted so that the quotient has 64 bits: by 64 when
    // it is below b's, else by 63.
    const int shift = a.significand < b.significand ? 64 : 63;
    const Wide numerator = Wide{a.significand} << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / b.significand);
    const Wide twiceRest = (numerator - Wide{quotient} * b.significand) * 2;
    return RoundedNormal(IsNegative(a) != IsNegative(b), BiasedExponent(a) - BiasedExponent(b) + kBias + 63 - shift, quotient,
                         Compare(twiceRest, b.significand));
}

// The sum of two normal numbers, when normal and not zero, rounded the same
// way. The larger magnitude x and the other, y, are aligned below two bits of
// headroom; bits of y shifted out leave a sticky fraction, which a
// subtraction borrows from the last bit.
std::optional<ExtendedEncoding> NormalSum(ExtendedEncoding a, ExtendedEncoding b)
{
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
    const int dropped = TopBit(sum) - 63;  // the bits below the 64 kept
    const int biased = BiasedExponent(x) - 62 + dropped;
    if (dropped <= 0)  // few bits left after cancelling: exact
        return RoundedNormal(IsNegative(x), biased, static_cast<std::uint64_t>(sum << -dropped), Rest::BelowHalf);
    const Wide rest = sum & ((Wide{1} << dropped) - 1);
    const Wide half = Wide{1} << (dropped - 1);
    const Rest position = rest == half && sticky ? Rest::AboveHalf : Compare(rest, half);
    return RoundedNormal(IsNegative(x), biased, static_cast<std::uint64_t>(sum >> dropped), position);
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
