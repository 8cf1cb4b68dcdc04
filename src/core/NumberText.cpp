#include "core/NumberText.h"

#include "core/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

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

#if defined(VELTARIN_HAS_X87_BACKEND)
// 10^0 ... 10^27, each exact in the extended format (5^27 < 2^64).
constexpr auto kPowersOfTen = [] {
    std::array<long double, kExactPower + 1> table{};
    std::uint64_t five = 1;
    for (int k = 0; k <= kExactPower; ++k, five *= 5)
        table[static_cast<std::size_t>(k)] = ExtendedBackend::FromEncoding(FromScaledInteger(false, five, k));
    return table;
}();

// s * 10^power for s < 10^19 and |power| <= 27: both factors are exact, so
// the unit's one multiply or divide rounds once.
Extended ScaledByPowerOfTen(std::uint64_t s, int power)
{
    const long double exact = ExtendedBackend::FromUnsigned(s);
    const long double scale = kPowersOfTen[static_cast<std::size_t>(power >= 0 ? power : -power)];
    return Extended::FromStorage(power >= 0 ? exact * scale : exact / scale);
}
#else
// The same rounded in 128-bit integers, many times faster than MPFR.
Extended ScaledByPowerOfTen(std::uint64_t s, int power) { return Extended::FromEncoding(NearestToDecimal(s, power)); }
#endif

// A non-negative integer of any size, in 32-bit limbs, lowest first, with no
// zero limb on top. Only what exact conversion needs.
class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::uint64_t value)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool IsZero() const { return limbs_.empty(); }

    long BitLength() const
    {
        if (limbs_.empty())
            return 0;
        return static_cast<long>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
    }

    bool Bit(long i) const
    {
        if (i < 0)
            return false;
        const auto limb = static_cast<std::size_t>(i / 32);
        return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1) != 0;
    }

    // Whether any bit below bit `i` is set.
    bool AnyBitBelow(long i) const
    {
        if (i <= 0)
            return false;
        const std::size_t whole = std::min(static_cast<std::size_t>(i / 32), limbs_.size());
        for (std::size_t k = 0; k < whole; ++k)
            if (limbs_[k] != 0)
                return true;
        const int part = static_cast<int>(i % 32);
        return whole < limbs_.size() && part != 0 && (limbs_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
    }

    // Bits `from` to `from` + 63 as one number; bits above the top read as 0.
    std::uint64_t Bits64(long from) const
    {
        std::uint64_t bits = 0;
        for (int k = 0; k < 64; ++k)
            if (Bit(from + k))
                bits |= std::uint64_t{1} << k;
        return bits;
    }

    void SetBit(long i)
    {
        const auto limb = static_cast<std::size_t>(i / 32);
        if (limb >= limbs_.size())
            limbs_.resize(limb + 1, 0);
        limbs_[limb] |= std::uint32_t{1} << (i % 32);
    }

    // *this = *this * factor + addend.
    void MulAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void MulPow5(long long k)
    {
        constexpr std::uint32_t kPow5_13 = 1220703125;  // the largest power of 5 in 32 bits
        for (; k >= 13; k -= 13)
            MulAdd(kPow5_13, 0);
        std::uint32_t rest = 1;
        for (; k > 0; --k)
            rest *= 5;
        MulAdd(rest, 0);
    }

    void ShiftLeft(long bits)
    {
        if (limbs_.empty() || bits <= 0)
            return;
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    void ShiftRight(long bits)
    {
        if (bits <= 0)
            return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        if (whole >= limbs_.size()) {
            limbs_.clear();
            return;
        }
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            for (std::size_t k = 0; k < limbs_.size(); ++k) {
                const std::uint32_t high = k + 1 < limbs_.size() ? limbs_[k + 1] << (32 - part) : 0;
                limbs_[k] = (limbs_[k] >> part) | high;
            }
        }
        Trim();
    }

    friend int Compare(const BigInt &a, const BigInt &b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t k = a.limbs_.size(); k-- > 0;)
            if (a.limbs_[k] != b.limbs_[k])
                return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
        return 0;
    }

    // *this -= other, where other <= *this.
    void Subtract(const BigInt &other)
    {
        std::uint64_t borrow = 0;
        for (std::size_t k = 0; k < limbs_.size(); ++k) {
            const std::uint64_t subtrahend = (k < other.limbs_.size() ? other.limbs_[k] : 0) + borrow;
            borrow = limbs_[k] < subtrahend ? 1 : 0;
            limbs_[k] = static_cast<std::uint32_t>(limbs_[k] - subtrahend);
        }
        Trim();
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

struct Division {
    BigInt quotient;
    BigInt remainder;
};

// num / den by shift and subtract, for a quotient below 2^bits.
Division DivideShort(const BigInt &num, const BigInt &den, long bits)
{
    Division result;
    result.remainder = num;
    result.remainder.ShiftRight(bits);  // below den, since the quotient fits in `bits`
    for (long i = bits - 1; i >= 0; --i) {
        result.remainder.ShiftLeft(1);
        if (num.Bit(i))
            result.remainder.SetBit(0);
        if (Compare(result.remainder, den) >= 0) {
            result.remainder.Subtract(den);
            result.quotient.SetBit(i);
        }
    }
    return result;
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
    long quantum = std::max(top - 63, kMinQuantum);  // the weight of the last kept bit
    const long shift = quantum - e;
    std::uint64_t m = 0;
    bool roundUp = false;
    if (shift <= 0) {
        m = b.Bits64(0) << -shift;  // every bit fits: nothing to round
    } else {
        m = b.Bits64(shift);
        const bool half = b.Bit(shift - 1);
        roundUp = half && (sticky || b.AnyBitBelow(shift - 1) || (m & 1) != 0);
    }
    if (roundUp) {
        if (m == std::numeric_limits<std::uint64_t>::max()) {
            m = kIntegerBit;
            ++quantum;
        } else {
            ++m;
        }
    }
    if ((m & kIntegerBit) == 0)  // zero or subnormal: quantum is the smallest
        return Extended::FromEncoding(Make(false, 0, m));
    if (quantum + 63 > kMaxLeadingBit)
        return std::nullopt;
    return Extended::FromEncoding(Make(false, static_cast<int>(quantum + 63 + kBias), m));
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
    // non-zero digits stand, and how many digits follow the separator.
    const std::size_t mantissaStart = i;
    std::size_t separatorAt = kNone;
    std::size_t firstNonZero = kNone;
    std::size_t lastNonZero = kNone;
    long long fractionDigits = 0;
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
        if (c != u'0') {
            if (firstNonZero == kNone)
                firstNonZero = i;
            lastNonZero = i;
        }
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

    // The integer of all mantissa digits is S * 10^t: S runs from the first to
    // the last non-zero digit, t zeros follow it.
    const auto separatorBetween = [separatorAt](std::size_t from, std::size_t to) {
        return separatorAt != kNone && separatorAt > from && separatorAt < to ? 1 : 0;
    };
    const auto significant = static_cast<long long>(lastNonZero - firstNonZero + 1)
                             - separatorBetween(firstNonZero, lastNonZero);
    const auto trailingZeros = static_cast<long long>(mantissaEnd - lastNonZero - 1)
                               - separatorBetween(lastNonZero, mantissaEnd);
    if (significant + trailingZeros > kMaxIntegerDigits)
        return std::nullopt;
    const long long power = exponent - fractionDigits + trailingZeros;

    Extended magnitude;
    if (significant <= kFastDigits && power >= -kExactPower && power <= kExactPower
        && significant + trailingZeros < kMaxIntegerDigits) {
        std::uint64_t s = 0;
        for (std::size_t k = firstNonZero; k <= lastNonZero; ++k)
            if (k != separatorAt)
                s = s * 10 + static_cast<unsigned>(text[k] - u'0');
        magnitude = ScaledByPowerOfTen(s, static_cast<int>(power));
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

Digits18 ExpandTo18Digits(Extended magnitude)
{
    // magnitude = m * 2^e; a zero exponent field has the weight of field 1.
    const ExtendedEncoding encoding = magnitude.Encoding();
    if (encoding.significand == 0)
        return {{'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'}, 0};
    Digits18 approximated;
    if (ExpandTo18DigitsByPowers(magnitude, approximated.digits, approximated.scale))
        return approximated;
    // Exactly, on big integers.
    const long e = std::max<long>(BiasedExponent(encoding), 1) - kBias - 63;
    const BigInt m(encoding.significand);
    const long top = m.BitLength() - 1 + e;
    constexpr std::uint64_t kLow = 100000000000000000;  // 10^17
    constexpr std::uint64_t kHigh = kLow * 10;
    // magnitude * 10^k has 18 digits before the point; log10(2) ~ 78913 / 2^18.
    long k = 17 - ((top * 78913) >> 18);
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
        if (digits >= kHigh) {
            --k;
            continue;
        }
        if (digits < kLow) {
            ++k;
            continue;
        }
        division.remainder.ShiftLeft(1);
        const int half = Compare(division.remainder, den);
        if (half > 0 || (half == 0 && (digits & 1) != 0)) {
            if (++digits == kHigh) {
                digits = kLow;
                --k;
            }
        }
        Digits18 result;
        for (int d = 17; d >= 0; --d, digits /= 10)
            result.digits[d] = static_cast<char>('0' + digits % 10);
        result.scale = static_cast<int>(18 - k);
        return result;
    }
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
    // integers for the usual magnitudes, else by the general expansion.
    const Extended absolute = Extended::FromEncoding(WithSign(encoding, false));
    Digits18 expansion;
    if (!ExpandTo18DigitsFast(absolute, expansion.digits, expansion.scale))
        expansion = ExpandTo18Digits(absolute);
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
