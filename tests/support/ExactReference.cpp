/*
 * Converts between decimal texts and 80-bit extended encodings with whole-number arithmetic, so
 * that rounding happens at steps written out here. For reading, Read splits a text into a mantissa
 * and a power of ten, RoundDecimal turns them into a fraction of Naturals, divides and rounds, and
 * FromScaled packs the 64-bit result. For writing, Expand multiplies the significand out to its
 * full decimal digits, RoundDigits shortens them and FormatDigits lays out the text. The
 * arithmetic leans on Natural having no zero limb on top, since zero tests, bit counts and
 * comparisons go by the limb count.
 */
#include "support/ExactReference.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace exact {

// ---------------------------------------------------------------- Natural

Natural::Natural(std::uint64_t value)
{
    // Zero adds no limb and a larger value stops at its highest non-zero limb, so no trimming is
    // needed.
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value & 0xffffffffu));
        value >>= 32;
    }
}

// Restores the form the rest of Natural relies on: the top limb is not zero, and zero is an empty
// vector. An operation that can leave zero limbs on top must call this before it returns.
void Natural::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

Natural Natural::FromDecimal(std::string_view digits)
{
    Natural n;
    // Nine digits at a time, because 10^9 still fits in a limb. For "1234567890" the first pass
    // gives 123456789, the second multiplies by 10 and adds 0. The characters must be decimal
    // digits; they are not checked here.
    for (std::size_t k = 0; k < digits.size(); k += 9) {
        const std::string_view chunk = digits.substr(k, 9);
        std::uint32_t scale = 1;
        std::uint32_t value = 0;
        for (char c : chunk) {
            scale *= 10;
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        }
        n *= scale;
        n += value;
    }
    return n;
}

Natural Natural::PowerOf(std::uint32_t base, long long exponent)
{
    // Multiplies by the largest power of `base` that fits in a limb, then by
    // the rest one factor at a time.
    std::uint32_t chunk = base;
    // Base 10 ends with chunk 10^9 and perChunk 9, base 5 with 5^13 and 13. The base must be at
    // least 2, or the product would never outgrow a limb.
    long long perChunk = 1;
    while (static_cast<std::uint64_t>(chunk) * base <= 0xffffffffu) {
        chunk *= base;
        ++perChunk;
    }
    Natural n = 1;
    long long k = 0;
    for (; k + perChunk <= exponent; k += perChunk)
        n *= chunk;
    for (; k < exponent; ++k)
        n *= base;
    return n;
}

long long Natural::BitCount() const
{
    if (limbs_.empty())
        return 0;
    // Limbs below the top count 32 bits each, the top one up to its highest set bit: 2^32 has two
    // limbs and gives 32 + 1 = 33.
    long long bits = static_cast<long long>(limbs_.size() - 1) * 32;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++bits;
    return bits;
}

std::string Natural::ToDecimal() const
{
    if (IsZero())
        return "0";
    Natural rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
        // Each division yields nine digits, lowest first, with zeros as padding: 1000000005 gives
        // 5 and eight zeros, then 1 and eight zeros. The padding above the number ends up at the
        // back, where the next loop drops it before the reversal.
        std::uint32_t chunk = rest.DivideBy(1000000000);
        for (int k = 0; k < 9; ++k, chunk /= 10)
            reversed.push_back(static_cast<char>('0' + chunk % 10));
    }
    while (reversed.size() > 1 && reversed.back() == '0')
        reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

Natural &Natural::operator*=(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : limbs_) {
        // At most (2^32 - 1)^2 + (2^32 - 1), which stays below 2^64.
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product & 0xffffffffu);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves zero limbs behind, which must become the empty form of zero.
    Trim();
    return *this;
}

Natural &Natural::operator+=(std::uint32_t addend)
{
    std::uint64_t carry = addend;
    // Goes on while a carry is left and adds a limb when it passes the top. Adding 0 to zero does
    // nothing, so the empty form is kept.
    for (std::size_t k = 0; carry != 0; ++k) {
        if (k == limbs_.size())
            limbs_.push_back(0);
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[k]) + carry;
        limbs_[k] = static_cast<std::uint32_t>(sum & 0xffffffffu);
        carry = sum >> 32;
    }
    return *this;
}

Natural &Natural::operator-=(const Natural &other)
{
    // A borrow left after the top limb is dropped, so the result holds when other <= *this;
    // RoundDecimal compares before it subtracts.
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < limbs_.size(); ++k) {
        std::int64_t difference = static_cast<std::int64_t>(limbs_[k]) - borrow
                                  - (k < other.limbs_.size() ? static_cast<std::int64_t>(other.limbs_[k]) : 0);
        borrow = 0;
        if (difference < 0) {
            difference += std::int64_t{1} << 32;
            borrow = 1;
        }
        limbs_[k] = static_cast<std::uint32_t>(difference);
    }
    Trim();
    return *this;
}

Natural operator*(const Natural &a, std::uint64_t factor)
{
    // Splits the factor into 32-bit halves so that both can use the single-limb multiplication;
    // the upper product is then moved up by one limb.
    Natural high = a;
    high *= static_cast<std::uint32_t>(factor >> 32);
    Natural low = a;
    low *= static_cast<std::uint32_t>(factor & 0xffffffffu);
    return (high << 32) + low;
}

Natural operator+(const Natural &a, const Natural &b)
{
    Natural sum;
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < std::max(a.limbs_.size(), b.limbs_.size()); ++k) {
        const std::uint64_t t = carry + (k < a.limbs_.size() ? a.limbs_[k] : 0) + (k < b.limbs_.size() ? b.limbs_[k] : 0);
        sum.limbs_.push_back(static_cast<std::uint32_t>(t & 0xffffffffu));
        carry = t >> 32;
    }
    // The last carry may be 0; Trim removes it then.
    sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
    sum.Trim();
    return sum;
}

Natural operator*(const Natural &a, const Natural &b)
{
    if (a.IsZero() || b.IsZero())
        return {};
    Natural product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // At most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, which just fits.
            const std::uint64_t t = static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(t & 0xffffffffu);
            carry = t >> 32;
        }
        // Earlier rows reached no further than the limb below this one, so it is still zero and
        // can be set instead of added to.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

Natural operator<<(const Natural &a, long long bits)
{
    if (a.IsZero() || bits == 0)
        return a;
    Natural shifted;
    // A shift by 35 becomes one zero limb below and a shift by 3 within the limbs. `bits` must not
    // be negative.
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    shifted.limbs_.reserve(whole + a.limbs_.size() + 1);
    shifted.limbs_.assign(whole, 0);
    std::uint64_t carry = 0;
    for (std::uint32_t limb : a.limbs_) {
        const std::uint64_t wide = (static_cast<std::uint64_t>(limb) << part) | carry;
        shifted.limbs_.push_back(static_cast<std::uint32_t>(wide & 0xffffffffu));
        carry = wide >> 32;
    }
    shifted.limbs_.push_back(static_cast<std::uint32_t>(carry));
    shifted.Trim();
    return shifted;
}

void Natural::Halve()
{
    // Going upwards, a limb takes the low bit of the next one before that one is shifted; in the
    // other direction the bit would already be gone.
    for (std::size_t k = 0; k < limbs_.size(); ++k)
        limbs_[k] = (limbs_[k] >> 1) | (k + 1 < limbs_.size() ? limbs_[k + 1] << 31 : 0);
    Trim();
}

std::uint32_t Natural::DivideBy(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    // Long division from the top limb. The remainder stays below the divisor, so the quotient of
    // `current` fits in a limb. The divisor must not be 0.
    for (std::size_t k = limbs_.size(); k-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[k];
        limbs_[k] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

std::strong_ordering operator<=>(const Natural &a, const Natural &b)
{
    // More limbs mean a larger number because neither top limb is zero; at equal size the highest
    // differing limb decides.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t k = a.limbs_.size(); k-- > 0;)
        if (a.limbs_[k] != b.limbs_[k])
            return a.limbs_[k] <=> b.limbs_[k];
    return std::strong_ordering::equal;
}


// ---------------------------------------------------------------- the format

namespace {

// Flips the sign bit and keeps the rest, so 0 becomes -0.
Extended Negated(Extended value)
{
    const ExtendedEncoding e = value.Encoding();
    return Extended::FromEncoding(static_cast<std::uint16_t>(e.signAndExponent ^ 0x8000), e.significand);
}

}  // namespace

Extended FromScaled(std::uint64_t n, long long binaryExponent)
{
    if (n == 0)
        return Extended(0);
    // Normalised: the integer bit on top, unless the exponent field would
    // fall below 1 (then a subnormal, with the quantum 2^-16445).
    long long exponent = binaryExponent;
    while (n >> 63 == 0 && exponent > -16445) {
        n <<= 1;
        --exponent;
    }
    // Bits shifted out here are lost without rounding, which is why the value must be exactly
    // representable.
    while (exponent < -16445) {
        n >>= 1;
        ++exponent;
    }
    // n = 1 with exponent 0 arrives here as 2^63 with exponent -63 and gets field 16383. Without
    // the integer bit the exponent is -16445 and the field 0; with it, the same exponent gives
    // field 1. Nothing here checks the upper end of the range, so RoundDecimal does that before
    // calling.
    const long long field = n >> 63 == 0 ? 0 : exponent + 63 + 16383;
    return Extended::FromEncoding(static_cast<std::uint16_t>(field), n);
}

Extended FromInteger(std::uint64_t n) { return FromScaled(n, 0); }

Extended FromDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = bits >> 63 != 0;
    const auto field = static_cast<long long>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    Extended magnitude;
    // For infinity and NaN the fraction moves up 63 - 52 = 11 bits, below a set integer bit. Field
    // 0 has no implied top bit and the fixed weight 2^-1074. Otherwise the implied bit is added:
    // 1.0 has field 1023 and becomes 2^52 * 2^-52.
    if (field == 0x7ff)
        magnitude = Extended::FromEncoding(0x7fff, (std::uint64_t{1} << 63) | fraction << 11);
    else if (field == 0)
        magnitude = FromScaled(fraction, -1074);
    else
        magnitude = FromScaled(fraction | std::uint64_t{1} << 52, field - 1075);
    return negative ? Negated(magnitude) : magnitude;
}

std::string Describe(Extended value)
{
    const ExtendedEncoding e = value.Encoding();
    char hex[40];
    std::snprintf(hex, sizeof hex, "%04x:%016llx", static_cast<unsigned>(e.signAndExponent),
                  static_cast<unsigned long long>(e.significand));
    const int field = e.signAndExponent & 0x7fff;
    // A non-zero field without the integer bit is reported like infinity and NaN, by its hex form
    // alone.
    if (field == 0x7fff || (field != 0 && e.significand >> 63 == 0))
        return std::string(hex) + " (not finite)";
    if (e.significand == 0)
        return std::string(hex) + ((e.signAndExponent & 0x8000) != 0 ? " (-0)" : " (0)");
    // A Decimal means 0.digits, so putting the point behind the first digit lowers the exponent by
    // one: 1.0 has scale 1 and prints with e0.
    const Decimal d = RoundDigits(Expand(Extended::FromEncoding(static_cast<std::uint16_t>(field), e.significand)), 21);
    return std::string(hex) + " (" + ((e.signAndExponent & 0x8000) != 0 ? "-" : "") + d.digits.substr(0, 1) + "."
           + d.digits.substr(1) + "e" + std::to_string(d.scale - 1) + ")";
}

// ---------------------------------------------------------------- reading

std::optional<Extended> RoundDecimal(const Natural &n, long long power)
{
    if (n.IsZero())
        return Extended(0);
    // Cheap certain cases, kept loose: log10(2) lies in (0.30102, 0.30103).
    const long long bits = n.BitCount();
    // Below 10^-4960 the value is far under half the smallest subnormal, 2^-16446 or about
    // 10^-4951; above 10^4940 it is past the largest finite number, about 10^4932. Leaving early
    // also avoids computing huge powers of ten.
    if (static_cast<double>(bits) * 0.30103 + static_cast<double>(power) < -4960)
        return Extended(0);
    if (static_cast<double>(bits - 1) * 0.30102 + static_cast<double>(power) > 4940)
        return std::nullopt;

    // Kept as a fraction of whole numbers, so nothing is rounded before the end: 5 * 10^-1 is 5 /
    // 10.
    const Natural num = power >= 0 ? n * Natural::PowerOf(10, power) : n;
    const Natural den = power >= 0 ? Natural(1) : Natural::PowerOf(10, -power);
    // Compares num / den with 2^k.
    const auto compareWithPowerOfTwo = [&](long long k) {
        return k >= 0 ? num <=> (den << k) : (num << -k) <=> den;
    };
    // The quantum e with 2^63 <= num / den / 2^e < 2^64, then no finer than
    // the smallest subnormal's.
    long long e = num.BitCount() - den.BitCount() - 63;
    while (compareWithPowerOfTwo(e + 63) < 0)
        --e;
    while (compareWithPowerOfTwo(e + 64) >= 0)
        ++e;
    // For a subnormal this leaves m with fewer than 64 bits, so that the one rounding below
    // happens at the subnormal's own last bit.
    e = std::max(e, -16445LL);

    // m = floor(num / den / 2^e) < 2^64 by restoring division: the divisor
    // b * 2^63 is halved a step, the remainder stays below it.
    Natural remainder = e < 0 ? num << -e : num;
    const Natural b = e > 0 ? den << e : den;
    Natural divisor = b << 63;
    std::uint64_t m = 0;
    for (int bit = 63; bit >= 0; --bit, divisor.Halve()) {
        if (divisor <= remainder) {
            remainder -= divisor;
            m |= std::uint64_t{1} << bit;
        }
    }
    // The remainder is now below b, so its double tells whether the part cut off is under, at or
    // over a half. For 1 / 10 it is 0.8 of b, and m goes from 0xcccccccccccccccc to
    // 0xcccccccccccccccd.
    const auto half = (remainder << 1) <=> b;
    if (half > 0 || (half == 0 && (m & 1) != 0)) {
        // Rounding up from all ones gives 2^64, which does not fit; it is written as 2^63 with the
        // exponent one higher.
        if (m == ~std::uint64_t{0}) {
            m = std::uint64_t{1} << 63;
            ++e;
        } else {
            ++m;
        }
    }
    // Tested after rounding, so a value that rounds up to 2^16384 is rejected too.
    if (m >= (std::uint64_t{1} << 63) && e + 63 > 16383)
        return std::nullopt;
    return FromScaled(m, e);
}

std::u16string_view Trim(std::u16string_view text)
{
    while (!text.empty() && text.front() <= 32)
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= 32)
        text.remove_suffix(1);
    return text;
}

std::optional<Extended> Read(std::u16string_view text, char16_t separator)
{
    std::size_t i = 0;
    // Past the end this gives 0, which is no sign, digit or E, so looking ahead needs no length
    // check.
    const auto at = [&](std::size_t k) -> char16_t { return k < text.size() ? text[k] : u'\0'; };
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-')
        negative = text[i++] == u'-';

    std::string mantissa;  // every mantissa digit, in order
    long long fractionDigits = 0;
    bool separatorSeen = false;
    bool mantissaSeen = false;
    for (; i < text.size(); ++i) {
        if (digit(text[i])) {
            mantissa.push_back(static_cast<char>(text[i]));
            fractionDigits += separatorSeen ? 1 : 0;
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
        // A separator counts as well, so a lone separator passes as a mantissa without digits and
        // reads as zero.
        mantissaSeen = true;
    }
    if (!mantissaSeen)
        return std::nullopt;

    long long exponent = 0;
    if (at(i) == u'E' || at(i) == u'e') {
        ++i;
        int sign = 1;
        if (at(i) == u'+' || at(i) == u'-')
            sign = text[i++] == u'-' ? -1 : 1;
        // Digits are read while the value so far is below 500.
        while (digit(at(i))) {
            // 499 may take one more digit and become 4999, while 500 followed by a digit rejects
            // the text. With no digits the exponent stays 0, so "5E" reads as 5.
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (text[i++] - u'0');
        }
        exponent *= sign;
    }
    // Comes before the zero case, so that "0x" is rejected as well.
    if (i != text.size())
        return std::nullopt;

    const std::size_t firstNonZero = mantissa.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return negative ? Negated(Extended(0)) : Extended(0);
    const std::string_view integer = std::string_view(mantissa).substr(firstNonZero);
    if (integer.size() > 4933)  // at least 10^4933: beyond the largest finite
        return std::nullopt;
    const Natural n = Natural::FromDecimal(integer);
    // The mantissa read as an integer, its separator ignored, must itself be finite, even where
    // the exponent or the fraction digits would bring the value back into range.
    if (!RoundDecimal(n, 0))
        return std::nullopt;
    // "12,5E1" with a comma as separator has the mantissa 125, one fraction digit and exponent 1,
    // so it is 125 * 10^0.
    const auto value = RoundDecimal(n, exponent - fractionDigits);
    if (!value)
        return std::nullopt;
    return negative ? Negated(*value) : *value;
}

// ---------------------------------------------------------------- writing

Decimal Expand(const Natural &odd, long long binaryExponent)
{
    Decimal decimal;
    if (binaryExponent >= 0) {
        decimal.digits = (odd << binaryExponent).ToDecimal();
        decimal.scale = static_cast<long long>(decimal.digits.size());
    } else {
        // odd * 2^-k = odd * 5^k / 10^k.
        decimal.digits = (odd * Natural::PowerOf(5, -binaryExponent)).ToDecimal();
        // 3 * 2^-2 becomes 3 * 25 = "75" with scale 2 - 2 = 0, that is 0.75.
        decimal.scale = static_cast<long long>(decimal.digits.size()) + binaryExponent;
    }
    // The digits stand behind the point, so dropping zeros at the back leaves the scale as it is.
    // It also means the first argument need not really be odd.
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

Decimal Expand(Extended magnitude)
{
    // A zero exponent field weighs as field 1.
    const ExtendedEncoding e = magnitude.Encoding();
    const int field = e.signAndExponent & 0x7fff;
    return Expand(Natural(e.significand), std::max(field, 1) - 16383LL - 63);
}

Decimal RoundDigits(Decimal decimal, std::size_t count)
{
    std::string &d = decimal.digits;
    if (d.size() > count) {
        // The first dropped digit, a non-zero digit after it and the parity of the last kept digit
        // decide: to two digits, 125 gives 12 and 135 gives 14. `count` must be at least 1.
        const char first = d[count];
        const bool rest = d.find_first_not_of('0', count + 1) != std::string::npos;
        const bool odd = ((d[count - 1] - '0') & 1) != 0;
        d.resize(count);
        if (first > '5' || (first == '5' && (rest || odd))) {
            // The carry turns nines into zeros. If no digit stops it, as with 995 to two digits,
            // the result is 10 with the scale one higher.
            std::size_t k = count;
            while (k > 0 && d[k - 1] == '9')
                d[--k] = '0';
            if (k == 0) {
                d = "1" + std::string(count - 1, '0');
                ++decimal.scale;
            } else {
                ++d[k - 1];
            }
        }
    }
    d.resize(count, '0');
    return decimal;
}

std::u16string FormatText(Extended value, char16_t separator)
{
    // Zero and subnormals: exponent field 0 without the integer bit.
    const ExtendedEncoding e = value.Encoding();
    // The sign is not looked at, so -0 and negative subnormals give "0" without a minus.
    if ((e.signAndExponent & 0x7fff) == 0 && e.significand >> 63 == 0)
        return u"0";
    const bool negative = (e.signAndExponent & 0x8000) != 0;
    return FormatDigits(RoundDigits(Expand(negative ? Negated(value) : value), 18), negative, separator);
}

std::u16string FormatDigits(const Decimal &d18, bool negative, char16_t separator)
{
    // Cut to 15 digits, half up on the 16th.
    std::uint64_t digits = std::stoull(d18.digits);
    long long scale = d18.scale;
    // Needs exactly 18 digits, so that 15 remain. Rounding twice can differ from rounding once:
    // 1234567890123454996 was first rounded to 123456789012345500 and now goes up to
    // 123456789012346, where a single step would give 123456789012345.
    digits = digits / 1000 + (digits % 1000 >= 500 ? 1 : 0);
    // Fifteen nines rounded up make a sixteenth digit, which moves into the scale.
    if (digits == 1000000000000000ULL) {
        digits /= 10;
        ++scale;
    }
    std::string s = std::to_string(digits);
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();

    std::string text = negative ? "-" : "";
    // The text is built from narrow characters while the separator is a UTF-16 unit, so it is put
    // in after widening.
    const char sep = '\x01';  // stands for the separator until the end
    // Plain notation runs from 0.0001, scale -3, to fifteen integer digits. 0.00005 has scale -4
    // and becomes 5E-5; 10^15 has scale 16 and becomes 1E15.
    if (scale >= -3 && scale <= 15) {
        if (scale >= 1) {
            std::string whole = s.substr(0, std::min<std::size_t>(s.size(), static_cast<std::size_t>(scale)));
            // Fills integer places the digits do not reach: "12" with scale 3 gives 120.
            whole.resize(static_cast<std::size_t>(scale), '0');
            text += whole;
            if (s.size() > static_cast<std::size_t>(scale))
                text += sep + s.substr(static_cast<std::size_t>(scale));
        } else {
            text += "0" + std::string(1, sep) + std::string(static_cast<std::size_t>(-scale), '0') + s;
        }
    } else {
        text += s.substr(0, 1);
        if (s.size() > 1)
            text += sep + s.substr(1);
        text += "E" + std::to_string(scale - 1);
    }
    std::u16string result(text.begin(), text.end());
    std::replace(result.begin(), result.end(), char16_t{sep}, separator);
    return result;
}

}  // namespace exact
