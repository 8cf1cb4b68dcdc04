#include "core/NumberText.h"

#include "core/BigInt.h"
#include "core/DecimalDigits.h"
#include "core/Powers.h"
#include "core/WideRounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace numbertext {
namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

using namespace extended;

// s * 10^power with s < 10^19 and |power| <= 27 is rounded in one step.
constexpr int kExactPower = 27;
constexpr int kFastDigits = 19;  // 10^19 - 1 < 2^64

// The integer formed by all mantissa digits has at most this many digits: the
// largest finite extended number (about 1.19E4932) has 4933.
constexpr long long kMaxIntegerDigits = 4933;
// Every value of 10^4933 or more overflows; every value below 10^-4951 lies
// under half the smallest subnormal (about 1.82E-4951) and rounds to zero.
constexpr long long kOverflowDecimalExponent = 4933;
constexpr long long kZeroDecimalExponent = -4951;

constexpr long kMaxLeadingBit = 16383;  // the largest finite is below 2^16384
constexpr long kMinQuantum = kMinQuantumExponent;  // the smallest subnormal, 2^-16445

const Extended kZero = 0;

// 10^0 ... 10^19, the powers of ten below 2^64.
constexpr auto kIntegerPowersOfTen = PowersOf<std::uint64_t, kFastDigits + 1>(10);

// 10^0 ... 10^27 in the backend's own form, each exact in the extended
// format (5^27 < 2^64).
constexpr auto kPowersOfTen = [] {
    std::array<ExtendedBackend::Storage, kExactPower + 1> table{};
    std::uint64_t five = 1;
    for (int k = 0; k <= kExactPower; ++k, five *= 5)
        table[static_cast<std::size_t>(k)] = ExtendedBackend::FromEncoding(FromScaledInteger(false, five, k));
    return table;
}();

// s * 10^power for s < 10^19 and |power| <= 27. Both factors are exact, so
// on hardware arithmetic its one multiply or divide rounds once; elsewhere the
// same rounding in 128-bit integers is many times faster than the backend's.
Extended ScaledByPowerOfTen(std::uint64_t s, int power)
{
    if constexpr (ExtendedBackend::kHardwareArithmetic) {
        const ExtendedBackend::Storage exact = ExtendedBackend::FromUnsigned(s);
        const ExtendedBackend::Storage scale = kPowersOfTen[static_cast<std::size_t>(power >= 0 ? power : -power)];
        return Extended::FromStorage(power >= 0 ? ExtendedBackend::Multiply(exact, scale)
                                                : ExtendedBackend::Divide(exact, scale));
    } else {
        return Extended::FromEncoding(NearestToDecimal(s, power));
    }
}

// The magnitude m * 2^quantum; m without its integer bit is zero or subnormal
// (then quantum is the smallest). Nothing beyond the largest finite number.
std::optional<Extended> Encoded(std::uint64_t m, long quantum)
{
    if ((m & kIntegerBit) == 0)
        return Extended::FromEncoding(Make(false, 0, m));
    if (quantum + 63 > kMaxLeadingBit)
        return std::nullopt;
    return Extended::FromEncoding(Make(false, static_cast<int>(quantum + 63 + kBias), m));
}

// The magnitude b * 2^e, plus a fraction of b's last unit when `sticky` (then
// b has at least 66 bits), rounded once to extended, ties to even. Nothing
// when it rounds beyond the largest finite number.
std::optional<Extended> RoundToExtended(const BigInt &b, long e, bool sticky)
{
    if (b.IsZero())
        return kZero;
    const long top = b.BitLength() - 1 + e;  // 2^top <= magnitude < 2^(top + 1)
    if (top > kMaxLeadingBit)
        return std::nullopt;
    const long quantum = std::max(top - 63, kMinQuantum);  // the weight of the last kept bit
    const long shift = quantum - e;
    if (shift <= 0)  // every bit fits: nothing to round
        return Encoded(b.Bits64(0) << -shift, quantum);
    wide::Rest rest = wide::Rest::BelowHalf;
    if (b.Bit(shift - 1))
        rest = sticky || b.AnyBitBelow(shift - 1) ? wide::Rest::AboveHalf : wide::Rest::Half;
    const wide::RoundedSignificand rounded = wide::RoundToEven(b.Bits64(shift), rest);
    return Encoded(rounded.significand, quantum + rounded.carry);
}

// s * 10^power rounded to extended, s > 0 having `digits` decimal digits.
// Nothing when it rounds beyond the largest finite number.
std::optional<Extended> ScaledValue(const BigInt &s, long long digits, long long power)
{
    if (digits - 1 + power >= kOverflowDecimalExponent)
        return std::nullopt;
    if (digits + power <= kZeroDecimalExponent)
        return kZero;
    if (power >= 0) {
        BigInt b = s;  // s * 5^power * 2^power
        b.MulPow5(power);
        return RoundToExtended(b, static_cast<long>(power), false);
    }
    // s / (5^k * 2^k), with the numerator aligned so that the quotient has 66
    // or 67 bits; bits shifted out of s join the sticky part.
    const long long k = -power;
    BigInt den(1);
    den.MulPow5(k);
    BigInt num = s;
    const long shift = den.BitLength() + 66 - num.BitLength();
    bool sticky = false;
    if (shift >= 0) {
        num.ShiftLeft(shift);
    } else {
        sticky = num.AnyBitBelow(-shift);
        num.ShiftRight(-shift);
    }
    const Division division = DivideShort(num, den, 67);
    return RoundToExtended(division.quotient, static_cast<long>(-k - shift), sticky || !division.remainder.IsZero());
}

}  // namespace

std::u16string_view TrimControls(std::u16string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.substr(first, last - first);
}

std::optional<Extended> ParseNumber(std::u16string_view text, char16_t separator)
{
    constexpr std::size_t kNone = std::u16string_view::npos;
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    // One pass over the mantissa: where the separator and the first and last
    // non-zero digits stand, and how many digits follow the separator. The
    // integer of all mantissa digits is S * 10^t: S runs from the first to the
    // last non-zero digit, t zeros follow it; S is kept while it has at most
    // kFastDigits digits.
    const std::size_t mantissaStart = i;
    std::size_t separatorAt = kNone;
    std::size_t firstNonZero = kNone;
    std::size_t lastNonZero = kNone;
    long long fractionDigits = 0;
    long long significant = 0;    // the digits of S
    long long trailingZeros = 0;  // t, so far
    std::uint64_t fastS = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c == separator && separatorAt == kNone) {
            separatorAt = i;
            continue;
        }
        if (!IsDigit(c))
            break;
        if (separatorAt != kNone)
            ++fractionDigits;
        if (c == u'0') {
            if (firstNonZero != kNone)
                ++trailingZeros;
            continue;
        }
        if (firstNonZero == kNone)
            firstNonZero = i;
        lastNonZero = i;
        significant += trailingZeros + 1;
        if (significant <= kFastDigits)
            fastS = fastS * kIntegerPowersOfTen[static_cast<std::size_t>(trailingZeros + 1)] + static_cast<unsigned>(c - u'0');
        trailingZeros = 0;
    }
    const std::size_t mantissaEnd = i;
    if (mantissaEnd == mantissaStart)
        return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exponentNegative = text[i++] == u'-';
        for (; i < n && IsDigit(text[i]); ++i) {
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (text[i] - u'0');
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    if (firstNonZero == kNone)
        return negative ? -kZero : kZero;

    if (significant + trailingZeros > kMaxIntegerDigits)
        return std::nullopt;
    const long long power = exponent - fractionDigits + trailingZeros;

    Extended magnitude;
    if (significant <= kFastDigits && power >= -kExactPower && power <= kExactPower
        && significant + trailingZeros < kMaxIntegerDigits) {
        magnitude = ScaledByPowerOfTen(fastS, static_cast<int>(power));
    } else {
        BigInt s;
        std::uint32_t chunk = 0;
        int chunkDigits = 0;
        for (std::size_t k = firstNonZero; k <= lastNonZero; ++k) {
            if (k == separatorAt)
                continue;
            chunk = chunk * 10 + static_cast<unsigned>(text[k] - u'0');
            if (++chunkDigits == 9) {
                s.MulAdd(1000000000, chunk);
                chunk = 0;
                chunkDigits = 0;
            }
        }
        std::uint32_t chunkScale = 1;
        for (int k = 0; k < chunkDigits; ++k)
            chunkScale *= 10;
        s.MulAdd(chunkScale, chunk);

        if (significant + trailingZeros == kMaxIntegerDigits && !ScaledValue(s, significant, trailingZeros))
            return std::nullopt;
        const auto scaled = ScaledValue(s, significant, power);
        if (!scaled)
            return std::nullopt;
        magnitude = *scaled;
    }
    return negative ? -magnitude : magnitude;
}

std::size_t FormatNumber(Extended value, char16_t separator, char16_t *out)
{
    char16_t *p = out;
    auto put = [&p](std::string_view s) {
        for (char c : s)
            *p++ = static_cast<char16_t>(c);
    };
    // Classified by the encoding, so that the non-canonical ones (pseudo-NaN,
    // pseudo-infinity, unnormals) are caught before any arithmetic.
    const ExtendedEncoding encoding = value.Encoding();
    const bool negative = IsNegative(encoding);
    switch (Classify(encoding)) {
    case OperandClass::Invalid:
        put("NAN");
        return static_cast<std::size_t>(p - out);
    case OperandClass::Infinite:
        if (negative)
            *p++ = u'-';
        put("INF");
        return static_cast<std::size_t>(p - out);
    case OperandClass::Zero:
        *p++ = u'0';
        return 1;
    case OperandClass::Finite:
        break;
    }
    if (BiasedExponent(encoding) == 0 && !HasIntegerBit(encoding)) {  // subnormal
        *p++ = u'0';
        return 1;
    }
    if (negative)
        *p++ = u'-';

    // The 18-digit expansion, rounded to nearest: exactly in 128-bit
    // integers for the usual magnitudes, else from 128-bit approximations of
    // the powers of ten, else exactly on a big integer.
    const Extended absolute = Extended::FromEncoding(WithSign(encoding, false));
    Digits18 expansion;
    if (!ExpandTo18DigitsFast(absolute, expansion) && !ExpandTo18DigitsByPowers(absolute, expansion))
        ExpandTo18DigitsExact(absolute, expansion);
    char *digits = expansion.digits;
    int scale = expansion.scale;  // magnitude = 0.d1d2... * 10^scale

    // Cut to 15 digits, rounding half up on the 16th.
    int count = 15;
    if (digits[15] >= '5') {
        int k = 14;
        for (; k >= 0 && digits[k] == '9'; --k)
            digits[k] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1';
            count = 1;
            ++scale;
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (scale >= -3 && scale <= 15) {
        if (scale >= 1) {
            for (int k = 0; k < scale; ++k)
                *p++ = k < count ? static_cast<char16_t>(digits[k]) : u'0';
            if (count > scale) {
                *p++ = separator;
                for (int k = scale; k < count; ++k)
                    *p++ = static_cast<char16_t>(digits[k]);
            }
        } else {
            *p++ = u'0';
            *p++ = separator;
            for (int k = 0; k < -scale; ++k)
                *p++ = u'0';
            for (int k = 0; k < count; ++k)
                *p++ = static_cast<char16_t>(digits[k]);
        }
    } else {
        *p++ = static_cast<char16_t>(digits[0]);
        if (count > 1) {
            *p++ = separator;
            for (int k = 1; k < count; ++k)
                *p++ = static_cast<char16_t>(digits[k]);
        }
        *p++ = u'E';
        char exponentText[8];
        const auto end = std::to_chars(exponentText, exponentText + sizeof exponentText, scale - 1).ptr;
        put(std::string_view(exponentText, static_cast<std::size_t>(end - exponentText)));
    }
    return static_cast<std::size_t>(p - out);
}

}  // namespace numbertext
