#include "core/DecimalDigits.h"

#include "core/BigInt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace numbertext {
namespace {

__extension__ typedef unsigned __int128 Wide;

// 5^0 ... 5^27: 5^27 < 2^63, so a 64-bit significand times any of them fits
// in 127 bits.
constexpr int kMaxPowerOfFive = 27;
constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxPowerOfFive + 1> table{};
    std::uint64_t p = 1;
    for (std::uint64_t &v : table) {
        v = p;
        p *= 5;
    }
    return table;
}();

// 10^0 ... 10^21: the divisors for magnitudes from 10^18 up to 2^128.
constexpr int kMaxPowerOfTen = 21;
constexpr auto kPowersOfTen = [] {
    std::array<Wide, kMaxPowerOfTen + 1> table{};
    Wide p = 1;
    for (Wide &v : table) {
        v = p;
        p *= 10;
    }
    return table;
}();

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

    // 10^d <= magnitude < 10^(d + 1). Since 2^(e + 63) <= magnitude, d starts
    // at floor((e + 63) * log10 2) (log10 2 ~ 78913 / 2^18) and is corrected.
    int d = ((e + 63) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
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
        WriteNineDigits(static_cast<std::uint32_t>(q / 1000000000), expansion.digits);
        WriteNineDigits(static_cast<std::uint32_t>(q % 1000000000), expansion.digits + 9);
        expansion.scale = d + 1;
        return true;
    }
    return false;
}

#if defined(VELTARIN_HAS_X87_BACKEND)
// std::to_chars writes "d.ddddddddddddddddde+X", rounding the exact value to
// nearest. A text of any other shape answers false, so no locale setting can
// slip a wrong digit through.
bool ExpandTo18DigitsByLibrary(Extended magnitude, Digits18 &expansion)
{
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, magnitude.Stored(),
                                       std::chars_format::scientific, 17);
    if (written.ec != std::errc() || written.ptr - text < 22 || text[19] != 'e')
        return false;
    expansion.digits[0] = text[0];
    std::memcpy(expansion.digits + 1, text + 2, 17);
    if (!std::all_of(expansion.digits, expansion.digits + 18, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int exponent = 0;
    const char *start = text + 20 + (text[20] == '+');
    if (std::from_chars(start, written.ptr, exponent).ptr != written.ptr)
        return false;
    expansion.scale = exponent + 1;
    return true;
}
#else
bool ExpandTo18DigitsByLibrary(Extended, Digits18 &) { return false; }
#endif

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

}  // namespace numbertext
