#include "core/DecimalDigits.h"

#include "core/BigInt.h"
#include "core/Powers.h"
#include "core/WideRounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace numbertext {
namespace {

using wide::BitWidth;
using wide::Wide;

// 5^0 ... 5^27: 5^27 < 2^63, so a 64-bit significand times any of them fits
// in 127 bits.
constexpr int kMaxPowerOfFive = 27;
constexpr auto kPowersOfFive = PowersOf<std::uint64_t, kMaxPowerOfFive + 1>(5);

// 10^0 ... 10^21: the divisors for magnitudes from 10^18 up to 2^128.
constexpr int kMaxPowerOfTen = 21;
constexpr auto kPowersOfTen = PowersOf<Wide, kMaxPowerOfTen + 1>(10);

// 5^k as significand * 2^exponent, the significand normalized to [2^127,
// 2^128) and truncated, so below by a relative 2^-126 per product taken.
struct PowerOfFive {
    Wide significand;
    int exponent;
};

constexpr PowerOfFive Normalized(Wide x, int exponent)
{
    const int shift = 128 - BitWidth(x);
    return {x << shift, exponent - shift};
}

// a * b, truncated to a normalized significand.
constexpr PowerOfFive Multiply(PowerOfFive a, PowerOfFive b)
{
    const auto a0 = static_cast<std::uint64_t>(a.significand);
    const auto a1 = static_cast<std::uint64_t>(a.significand >> 64);
    const auto b0 = static_cast<std::uint64_t>(b.significand);
    const auto b1 = static_cast<std::uint64_t>(b.significand >> 64);
    const Wide p01 = Wide{a0} * b1;
    const Wide p10 = Wide{a1} * b0;
    const Wide middle = (Wide{a0} * b0 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    Wide high = Wide{a1} * b1 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);  // bits 128 to 255
    int exponent = a.exponent + b.exponent + 128;
    if (high >> 127 == 0) {  // the product lies in [2^254, 2^256): one more bit from below
        high = high << 1 | ((middle >> 63) & 1);
        --exponent;
    }
    return {high, exponent};
}

// 1 / (d * 2^0) for d in [2^127, 2^128): floor(2^255 / d) by long division.
constexpr PowerOfFive Reciprocal(Wide d)
{
    Wide quotient = 0;
    Wide remainder = 0;
    for (int bit = 255; bit >= 0; --bit) {
        const bool carry = remainder >> 127 != 0;
        remainder = remainder << 1 | (bit == 255 ? 1 : 0);
        quotient <<= 1;
        if (carry || remainder >= d) {
            remainder -= d;  // modulo 2^128: the true difference is below d
            quotient |= 1;
        }
    }
    return {quotient, -255};
}

// 5^k for every decimal scaling of the format's range, as 5^(55a) * 5^b with
// 0 <= b < 55: 5^55 is the largest power of five in 128 bits, so the small
// factors are exact and a large one carries at most 92 truncations.
constexpr int kPowerStep = 55;
constexpr int kMaxStep = 91;  // 5^(55 * 91) lies beyond every scaling needed
constexpr auto kSmallPowersOfFive = [] {
    std::array<PowerOfFive, kPowerStep> table{};
    Wide p = 1;
    for (PowerOfFive &v : table) {
        v = Normalized(p, 0);
        p *= 5;
    }
    return table;
}();
constexpr Wide kFiveToTheStep = [] {
    Wide p = 1;
    for (int k = 0; k < kPowerStep; ++k)
        p *= 5;
    return p;
}();
static_assert(kFiveToTheStep >> 127 == 1, "5^55 fills 128 bits");
constexpr auto kLargePowersOfFive = [] {
    std::array<PowerOfFive, 2 * kMaxStep + 1> table{};
    const PowerOfFive step{kFiveToTheStep, 0};
    const PowerOfFive inverse = Reciprocal(kFiveToTheStep);
    table[kMaxStep] = Normalized(1, 0);
    for (int a = 1; a <= kMaxStep; ++a) {
        table[static_cast<std::size_t>(kMaxStep + a)] = Multiply(table[static_cast<std::size_t>(kMaxStep + a - 1)], step);
        table[static_cast<std::size_t>(kMaxStep - a)] = Multiply(table[static_cast<std::size_t>(kMaxStep - a + 1)], inverse);
    }
    return table;
}();

// 5^k within a relative 2^-119 (below), for |k| <= 55 * 91.
constexpr PowerOfFive ApproximatePowerOfFive(int k)
{
    const int a = k >= 0 ? k / kPowerStep : -((-k + kPowerStep - 1) / kPowerStep);
    const int b = k - a * kPowerStep;
    return Multiply(kLargePowersOfFive[static_cast<std::size_t>(kMaxStep + a)],
                    kSmallPowersOfFive[static_cast<std::size_t>(b)]);
}

// The decade of a magnitude of at least 2^top, floor(top * log10 2), with
// log10 2 taken as 78913 / 2^18, which errs by less than 8E-7; to be
// corrected. Over every exponent the format has it is at most one decade off
// the magnitude's own, either way: the error stays below 0.014 decades, and
// a binade spans 0.30.
constexpr int DecadeEstimate(int top) { return (top * 78913) >> 18; }

// So the first attempt at an expansion, or the second after one step up or
// down, has the decade in which the scaled magnitude has 18 digits. An
// expansion that has not settled by then gives up and leaves the magnitude
// to the next method: exact arithmetic never needs a third attempt, and the
// approximation needs one only when it lies at a decade's very edge, which
// its margin could not decide anyway.
constexpr int kDecadeAttempts = 2;

// "00" to "99".
constexpr auto kDigitPairs = [] {
    std::array<char, 200> table{};
    for (int n = 0; n < 100; ++n) {
        table[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        table[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return table;
}();

// n < 10^9 as exactly nine digits, two at a time.
void WriteNineDigits(std::uint32_t n, char *out)
{
    for (int i = 7; i >= 1; i -= 2, n /= 100)
        std::memcpy(out + i, &kDigitPairs[2 * (n % 100)], 2);
    out[0] = static_cast<char>('0' + n);
}

// q in [10^17, 10^18) as the 18 digits of a value in [10^d, 10^(d + 1)).
void StoreDigits(std::uint64_t q, int d, Digits18 &expansion)
{
    WriteNineDigits(static_cast<std::uint32_t>(q / 1000000000), expansion.digits);
    WriteNineDigits(static_cast<std::uint32_t>(q % 1000000000), expansion.digits + 9);
    expansion.scale = d + 1;
}

// 5^power for |power| <= 27 as the high and low halves of a normalized
// 128-bit significand and its exponent: exact for power >= 0 (the low half
// is zero), else from one long division (5^k is not a power of two, so its
// normalized significand lies above 2^127 and the quotient below 2^128).
struct DecimalScales {
    std::array<std::uint64_t, 2 * kMaxPowerOfFive + 1> high{}, low{};
    std::array<int, 2 * kMaxPowerOfFive + 1> exponent{};
};
constexpr DecimalScales kDecimalScales = [] {
    DecimalScales table;
    for (int power = -kMaxPowerOfFive; power <= kMaxPowerOfFive; ++power) {
        const PowerOfFive five = Normalized(kPowersOfFive[static_cast<std::size_t>(power < 0 ? -power : power)], 0);
        PowerOfFive scale = five;
        if (power < 0) {
            scale = Reciprocal(five.significand);
            scale.exponent -= five.exponent;
        }
        const auto k = static_cast<std::size_t>(power + kMaxPowerOfFive);
        table.high[k] = static_cast<std::uint64_t>(scale.significand >> 64);
        table.low[k] = static_cast<std::uint64_t>(scale.significand);
        table.exponent[k] = scale.exponent;
    }
    return table;
}();

// x * 2^power rounded to a 64-bit significand, ties to even, for a result
// in the normal range; `sticky` stands for a non-zero part below x's last
// bit and needs x >= 2^64.
ExtendedEncoding Rounded(Wide x, int power, bool sticky)
{
    const int shift = BitWidth(x) - 64;
    if (shift <= 0)
        return extended::FromScaledInteger(false, static_cast<std::uint64_t>(x), power);
    const wide::Cut cut = wide::CutTo64Bits(x, shift, sticky);
    const wide::RoundedSignificand rounded = wide::RoundToEven(cut.kept, cut.rest);
    return extended::FromScaledInteger(false, rounded.significand, power + shift + rounded.carry);
}

// s * 10^power by exact multiplication or division: for a negative power,
// s * 2^shift / 5^-power has at least 65 bits, since the numerator is at
// least 2^127 and the divisor below 2^63.
[[gnu::cold]] [[gnu::noinline]] ExtendedEncoding NearestToDecimalExactly(std::uint64_t s, int power)
{
    if (power >= 0)
        return Rounded(Wide{s} * kPowersOfFive[static_cast<std::size_t>(power)], power, false);
    const int shift = 128 - std::bit_width(s);
    const Wide numerator = Wide{s} << shift;
    const std::uint64_t divisor = kPowersOfFive[static_cast<std::size_t>(-power)];
    const Wide quotient = numerator / divisor;
    return Rounded(quotient, power - shift, numerator != quotient * divisor);
}

}  // namespace

bool ExpandTo18DigitsFast(Extended magnitude, Digits18 &expansion)
{
    // magnitude = m * 2^e, from the encoding.
    const ExtendedEncoding encoding = magnitude.Encoding();
    const std::uint64_t m = encoding.significand;
    const int biased = extended::BiasedExponent(encoding);
    if (extended::IsNegative(encoding) || biased == 0 || biased == extended::kExponentMask || !extended::HasIntegerBit(encoding))
        return false;
    const int e = extended::QuantumExponent(encoding);

    // 10^d <= magnitude < 10^(d + 1), from 2^(e + 63) <= magnitude.
    int d = DecadeEstimate(e + 63);
    for (int attempt = 0; attempt < kDecadeAttempts; ++attempt) {
        // q = magnitude * 10^(17 - d), wanted in [10^17, 10^18), as a
        // truncated quotient and whether the rest is above, at or below half.
        const int k = 17 - d;
        Wide truncated = 0;
        int rest = 0;  // -1 below half, 0 exactly half, 1 above
        if (k >= 0) {
            // m * 5^k / 2^-(e + k); with e + k >= 0 the product is at least
            // m >= 2^63 > 10^18, so d is too small.
            const int shift = -(e + k);
            if (k > kMaxPowerOfFive)
                return false;
            if (shift <= 0) {
                ++d;
                continue;
            }
            const Wide product = static_cast<Wide>(m) * kPowersOfFive[static_cast<std::size_t>(k)];
            truncated = product >> shift;
            const Wide remainder = product & ((Wide{1} << shift) - 1);
            const Wide half = Wide{1} << (shift - 1);
            rest = remainder > half ? 1 : remainder == half ? 0 : -1;
        } else {
            // m * 2^e / 10^-k, the 2^e moved to the divisor when e < 0.
            if (-k > kMaxPowerOfTen || e > 64)
                return false;
            const Wide numerator = e >= 0 ? static_cast<Wide>(m) << e : static_cast<Wide>(m);
            const Wide denominator = kPowersOfTen[static_cast<std::size_t>(-k)] << (e >= 0 ? 0 : -e);
            truncated = numerator / denominator;
            const Wide twice = (numerator - truncated * denominator) * 2;
            rest = twice > denominator ? 1 : twice == denominator ? 0 : -1;
        }
        if (truncated >= kTenTo18) {
            ++d;
            continue;
        }
        if (truncated < kTenTo17) {
            --d;
            continue;
        }
        auto q = static_cast<std::uint64_t>(truncated);
        if (rest > 0 || (rest == 0 && (q & 1) != 0))
            ++q;
        if (q == kTenTo18) {
            q = kTenTo17;
            ++d;
        }
        StoreDigits(q, d, expansion);
        return true;
    }
    return false;
}

bool ExpandTo18DigitsByPowers(Extended magnitude, Digits18 &expansion)
{
    // magnitude = m * 2^e with m normalized.
    const ExtendedEncoding encoding = magnitude.Encoding();
    if (extended::IsNegative(encoding) || extended::BiasedExponent(encoding) == extended::kExponentMask ||
        encoding.significand == 0)
        return false;
    const int normalizing = std::countl_zero(encoding.significand);
    const std::uint64_t m = encoding.significand << normalizing;
    const int e = extended::QuantumExponent(encoding) - normalizing;

    // The approximation of q = magnitude * 10^k lies below q by less than
    // q * 2^-118 from the powers and 2^-63 from the bits dropped: far less
    // than this margin, within which the exact method must decide.
    constexpr std::uint64_t kMargin = std::uint64_t{1} << 14;  // 2^-50
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    int d = DecadeEstimate(e + 63);  // 10^d <= magnitude < 10^(d + 1), to correct
    for (int attempt = 0; attempt < kDecadeAttempts; ++attempt) {
        // q = m * 5^k * 2^(e + k) with k = 17 - d, wanted in [10^17, 10^18).
        const int k = 17 - d;
        if (k < -kPowerStep * kMaxStep || k > kPowerStep * kMaxStep)
            return false;
        const PowerOfFive power = ApproximatePowerOfFive(k);
        const Wide low = Wide{m} * static_cast<std::uint64_t>(power.significand);
        const Wide high = Wide{m} * static_cast<std::uint64_t>(power.significand >> 64) + (low >> 64);
        const int fractionBits = -(64 + e + k + power.exponent);  // of `high`, which is at least 2^126
        if (fractionBits <= 64) {
            ++d;
            continue;
        }
        if (fractionBits >= 128) {
            --d;
            continue;
        }
        auto q = static_cast<std::uint64_t>(high >> fractionBits);
        const auto fraction = static_cast<std::uint64_t>(high >> (fractionBits - 64));
        if (q >= kTenTo18) {
            ++d;
            continue;
        }
        if (q < kTenTo17) {
            --d;
            continue;
        }
        const std::uint64_t fromHalf = fraction >= kHalf ? fraction - kHalf : kHalf - fraction;
        if (fraction < kMargin || fraction > ~kMargin || fromHalf < kMargin)
            return false;
        if (fraction > kHalf && ++q == kTenTo18) {
            q = kTenTo17;
            ++d;
        }
        StoreDigits(q, d, expansion);
        return true;
    }
    return false;
}

bool ExpandTo18DigitsExact(Extended magnitude, Digits18 &expansion)
{
    // magnitude = m * 2^e.
    const ExtendedEncoding encoding = magnitude.Encoding();
    if (encoding.significand == 0) {
        std::fill(std::begin(expansion.digits), std::end(expansion.digits), '0');
        expansion.scale = 0;
        return true;
    }
    const long e = extended::QuantumExponent(encoding);
    const BigInt m(encoding.significand);
    const long top = m.BitLength() - 1 + e;
    // magnitude * 10^k has 18 digits before the point.
    long k = 17 - DecadeEstimate(static_cast<int>(top));
    for (;;) {
        // magnitude * 10^k = m * 5^k * 2^(e + k) as num / den.
        BigInt num = m;
        BigInt den(1);
        if (k >= 0)
            num.MulPow5(k);
        else
            den.MulPow5(-k);
        if (e + k >= 0)
            num.ShiftLeft(e + k);
        else
            den.ShiftLeft(-(e + k));
        if (num.BitLength() - den.BitLength() > 63) {
            --k;
            continue;
        }
        Division division = DivideShort(num, den, 64);
        std::uint64_t digits = division.quotient.Bits64(0);
        if (digits >= kTenTo18) {
            --k;
            continue;
        }
        if (digits < kTenTo17) {
            ++k;
            continue;
        }
        division.remainder.ShiftLeft(1);
        const int half = Compare(division.remainder, den);
        if (half > 0 || (half == 0 && (digits & 1) != 0)) {
            if (++digits == kTenTo18) {
                digits = kTenTo17;
                --k;
            }
        }
        for (int d = 17; d >= 0; --d, digits /= 10)
            expansion.digits[d] = static_cast<char>('0' + digits % 10);
        expansion.scale = static_cast<int>(18 - k);
        return true;
    }
}

ExtendedEncoding NearestToDecimal(std::uint64_t s, int power)
{
    // s * 10^power = x * 2^exponent, x the top 128 bits of s's and 5^power's
    // normalized significands multiplied (at least 2^126): exact for
    // power >= 0, else below the exact value by less than 2 units.
    const auto k = static_cast<std::size_t>(power + kMaxPowerOfFive);
    const int normalizing = __builtin_clzll(s);  // s is not zero
    const std::uint64_t normalized = s << normalizing;
    const Wide low = Wide{normalized} * kDecimalScales.low[k];
    const Wide x = Wide{normalized} * kDecimalScales.high[k] + (low >> 64);
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const auto leading = static_cast<unsigned>(1 - (high >> 63));  // 0 or 1
    const int exponent = power + 64 + kDecimalScales.exponent[k] - normalizing - static_cast<int>(leading);

    // The top 64 bits, rounded by the rest, without branches on the data;
    // where the rest lies too close to a midpoint to decide (or on one),
    // exact arithmetic settles it.
    const std::uint64_t significand = high << leading | (static_cast<std::uint64_t>(x) >> 63 & leading);
    const std::uint64_t rest = static_cast<std::uint64_t>(x) << leading;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (rest - (kHalf - 16) <= 32)
        return NearestToDecimalExactly(s, power);
    const wide::RoundedSignificand rounded =
        wide::RoundToEven(significand, rest > kHalf ? wide::Rest::AboveHalf : wide::Rest::BelowHalf);
    return extended::Make(false, exponent + rounded.carry + 64 + 63 + extended::kBias, rounded.significand);
}

}  // namespace numbertext
