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
    // or 67 bits (the bit lengths fix it within one): more than the 64 kept
    // and the rounding bit, so that the remainder and the bits shifted out of
    // s only ever join the sticky part.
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

constexpr std::size_t kNone = std::u16string_view::npos;

// The exponent's digits are read one by one while the value read so far is
// below this: the digit that brings it to 500 or more is the last one read,
// and any digit after it makes the text not a number ("1E0499" and "0E1000"
// are read, "1E5000" is not). That is the reading rule of every field; it
// also keeps an exponent below 5010, so every power computed from it stays
// far inside a long long.
constexpr long long kExponentReadLimit = 500;

// What one pass over the mantissa finds: where the separator and the first
// and last non-zero digits stand, and how many digits follow the separator.
// The integer of all mantissa digits is S * 10^t: S runs from the first to
// the last non-zero digit, t zeros follow it.
struct Mantissa {
    std::size_t end = 0;  // the first character after the mantissa
    std::size_t separatorAt = kNone;
    std::size_t firstNonZero = kNone;  // kNone when every digit is zero
    std::size_t lastNonZero = kNone;
    long long fractionDigits = 0;
    long long significant = 0;    // the digits of S
    long long trailingZeros = 0;  // t
    std::uint64_t fastS = 0;      // S, while it has at most kFastDigits digits
};

// The mantissa's digits, with at most one separator, from `i` on. (The
// counts are kept in locals, which the compiler holds in registers through
// the loop, and stored once at the end.)
Mantissa ScanMantissa(std::u16string_view text, std::size_t i, char16_t separator)
{
    std::size_t separatorAt = kNone;
    std::size_t firstNonZero = kNone;
    std::size_t lastNonZero = kNone;
    long long fractionDigits = 0;
    long long significant = 0;
    long long trailingZeros = 0;
    std::uint64_t fastS = 0;
    for (; i < text.size(); ++i) {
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
    return {i, separatorAt, firstNonZero, lastNonZero, fractionDigits, significant, trailingZeros, fastS};
}

// The exponent part at `i`, if the text has one there ("E" or "e", an
// optional sign, digits, which may be absent); `i` moves past it. Zero when
// there is none; nothing when a digit follows beyond kExponentReadLimit.
std::optional<long long> ReadExponent(std::u16string_view text, std::size_t &i)
{
    const std::size_t n = text.size();
    if (i >= n || (text[i] != u'E' && text[i] != u'e'))
        return 0;
    ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
        if (exponent >= kExponentReadLimit)
            return std::nullopt;
        exponent = exponent * 10 + (text[i] - u'0');
    }
    return negative ? -exponent : exponent;
}

// S as a big integer, from the mantissa's digits nine at a time (10^9 < 2^32).
BigInt Significand(std::u16string_view text, const Mantissa &m)
{
    BigInt s;
    std::uint32_t chunk = 0;
    int chunkDigits = 0;
    for (std::size_t k = m.firstNonZero; k <= m.lastNonZero; ++k) {
        if (k == m.separatorAt)
            continue;
        chunk = chunk * 10 + static_cast<unsigned>(text[k] - u'0');
        if (++chunkDigits == 9) {
            s.MulAdd(1000000000, chunk);
            chunk = 0;
            chunkDigits = 0;
        }
    }
    s.MulAdd(static_cast<std::uint32_t>(kIntegerPowersOfTen[static_cast<std::size_t>(chunkDigits)]), chunk);
    return s;
}

// The magnitude of a mantissa with a non-zero digit, times 10^exponent.
// Nothing when it, or the integer of all the mantissa's digits, lies beyond
// the largest finite number.
std::optional<Extended> Magnitude(std::u16string_view text, const Mantissa &m, long long exponent)
{
    const long long integerDigits = m.significant + m.trailingZeros;
    if (integerDigits > kMaxIntegerDigits)
        return std::nullopt;
    const long long power = exponent - m.fractionDigits + m.trailingZeros;
    if (m.significant <= kFastDigits && power >= -kExactPower && power <= kExactPower
        && integerDigits < kMaxIntegerDigits)
        return ScaledByPowerOfTen(m.fastS, static_cast<int>(power));
    const BigInt s = Significand(text, m);
    if (integerDigits == kMaxIntegerDigits && !ScaledValue(s, m.significant, m.trailingZeros))
        return std::nullopt;
    return ScaledValue(s, m.significant, power);
}

// Writes the ASCII `text` from `out`; returns the end.
char16_t *Put(std::string_view text, char16_t *out)
{
    for (char c : text)
        *out++ = static_cast<char16_t>(c);
    return out;
}

// The text of a value written without digits of its own: "NAN" for an
// encoding that is no number, "INF" or "-INF", and "0" for zero and for the
// subnormals. Classified by the encoding, so that the non-canonical ones
// (pseudo-NaN, pseudo-infinity, unnormals) are caught before any arithmetic;
// nothing for a normal number or a pseudo-denormal, whose digits are written.
std::optional<std::string_view> TextWithoutDigits(ExtendedEncoding encoding)
{
    switch (Classify(encoding)) {
    case OperandClass::Invalid:
        return "NAN";
    case OperandClass::Infinite:
        return IsNegative(encoding) ? "-INF" : "INF";
    case OperandClass::Zero:
        return "0";
    case OperandClass::Finite:
        break;
    }
    if (BiasedExponent(encoding) == 0 && !HasIntegerBit(encoding))
        return "0";
    return std::nullopt;
}

// The 18-digit expansion of a positive magnitude, rounded to nearest:
// exactly in 128-bit integers for the usual magnitudes, else from 128-bit
// approximations of the powers of ten, else exactly on a big integer.
Digits18 ExpandTo18Digits(Extended magnitude)
{
    Digits18 expansion;
    if (!ExpandTo18DigitsFast(magnitude, expansion) && !ExpandTo18DigitsByPowers(magnitude, expansion))
        ExpandTo18DigitsExact(magnitude, expansion);
    return expansion;
}

// The digits shown: the magnitude is 0.d1d2...d(count) * 10^scale.
struct ShownDigits {
    const char *digits;
    int count;
    int scale;
};

// Cuts the expansion to 15 digits, rounding half up on the 16th (with carry:
// 9.99999999999999999 becomes 10), and drops trailing zeros.
ShownDigits CutTo15Digits(Digits18 &expansion)
{
    char *digits = expansion.digits;
    int count = 15;
    int scale = expansion.scale;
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
    return {digits, count, scale};
}

// Plain for 0.0001 <= |x| < 1E15, scientific otherwise.
constexpr int kMinPlainScale = -3;
constexpr int kMaxPlainScale = 15;

char16_t *WritePlain(const ShownDigits &shown, char16_t separator, char16_t *p)
{
    const auto digit = [&shown](int k) { return static_cast<char16_t>(shown.digits[k]); };
    if (shown.scale >= 1) {
        for (int k = 0; k < shown.scale; ++k)
            *p++ = k < shown.count ? digit(k) : u'0';
        if (shown.count > shown.scale) {
            *p++ = separator;
            for (int k = shown.scale; k < shown.count; ++k)
                *p++ = digit(k);
        }
        return p;
    }
    *p++ = u'0';
    *p++ = separator;
    for (int k = 0; k < -shown.scale; ++k)
        *p++ = u'0';
    for (int k = 0; k < shown.count; ++k)
        *p++ = digit(k);
    return p;
}

char16_t *WriteScientific(const ShownDigits &shown, char16_t separator, char16_t *p)
{
    *p++ = static_cast<char16_t>(shown.digits[0]);
    if (shown.count > 1) {
        *p++ = separator;
        for (int k = 1; k < shown.count; ++k)
            *p++ = static_cast<char16_t>(shown.digits[k]);
    }
    *p++ = u'E';
    char exponentText[8];
    const auto end = std::to_chars(exponentText, exponentText + sizeof exponentText, shown.scale - 1).ptr;
    return Put(std::string_view(exponentText, static_cast<std::size_t>(end - exponentText)), p);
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
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const Mantissa mantissa = ScanMantissa(text, i, separator);
    if (mantissa.end == i)
        return std::nullopt;
    i = mantissa.end;
    const std::optional<long long> exponent = ReadExponent(text, i);
    if (!exponent || i != text.size())
        return std::nullopt;
    if (mantissa.firstNonZero == kNone)
        return negative ? -kZero : kZero;
    const std::optional<Extended> magnitude = Magnitude(text, mantissa, *exponent);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::size_t FormatNumber(Extended value, char16_t separator, char16_t *out)
{
    const ExtendedEncoding encoding = value.Encoding();
    if (const std::optional<std::string_view> text = TextWithoutDigits(encoding))
        return static_cast<std::size_t>(Put(*text, out) - out);
    char16_t *p = out;
    if (IsNegative(encoding))
        *p++ = u'-';
    Digits18 expansion = ExpandTo18Digits(Extended::FromEncoding(WithSign(encoding, false)));
    const ShownDigits shown = CutTo15Digits(expansion);
    p = shown.scale >= kMinPlainScale && shown.scale <= kMaxPlainScale ? WritePlain(shown, separator, p)
                                                                        : WriteScientific(shown, separator, p);
    return static_cast<std::size_t>(p - out);
}

namespace {

// Writes the `count` last decimal digits of `value` backwards from `end`.
void WriteDigitsBackwards(std::uint64_t value, std::size_t count, char16_t *end)
{
    for (; count != 0; --count, value /= 10)
        *--end = static_cast<char16_t>(u'0' + value % 10);
}

}  // namespace

std::size_t FormatDecimal(std::uint64_t value, int decimals, char16_t separator, char16_t *out)
{
    static constexpr auto kTens = PowersOf<std::uint64_t, 20>(10);
    const std::uint64_t scale = kTens[static_cast<std::size_t>(decimals)];
    const std::uint64_t whole = value / scale;
    std::uint64_t fraction = value % scale;
    std::size_t wholeDigits = 1;
    while (wholeDigits < kTens.size() && whole >= kTens[wholeDigits])
        ++wholeDigits;
    WriteDigitsBackwards(whole, wholeDigits, out + wholeDigits);
    if (fraction == 0)
        return wholeDigits;
    while (fraction % 10 == 0) {  // the fraction's trailing zeros
        fraction /= 10;
        --decimals;
    }
    out[wholeDigits] = separator;
    const std::size_t length = wholeDigits + 1 + static_cast<std::size_t>(decimals);
    WriteDigitsBackwards(fraction, static_cast<std::size_t>(decimals), out + length);
    return length;
}

}  // namespace numbertext
