#include "calc/NumberText.h"

#include "calc/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace numbertext {
namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// 10^0 ... 10^27, each exact in the extended format (5^27 < 2^64).
constexpr auto kPowersOfTen = [] {
    struct Table { long double value[28]; } table{};
    long double p = 1;
    for (long double &v : table.value) {
        v = p;
        p *= 10;
    }
    return table;
}();
constexpr int kExactPower = 27;
constexpr int kFastDigits = 19;  // 10^19 - 1 < 2^64: exact in the significand

// Decimal digits of the integer formed by all mantissa digits beyond which
// the accumulation certainly overflows (the largest finite has 4933 digits).
constexpr long kMaxIntegerDigits = 4933;

// What one pass over the mantissa learns: its significant digits S (from the
// first to the last non-zero digit), the zeros after S, and how many of the
// digits stood after the separator.
struct Mantissa {
    std::uint64_t leading = 0;  // the first kFastDigits digits of S
    long significant = 0;       // digits in S
    long trailingZeros = 0;     // zeros after S
    long fractionDigits = 0;
};

// Exact for the cases the fast path does not cover: accumulates the digits and
// scales by ten in extended arithmetic, step by step.
std::optional<long double> SlowValue(std::u16string_view mantissa, char16_t separator, long power)
{
    long double value = 0;
    for (char16_t c : mantissa) {
        if (c == separator)
            continue;
        value = value * 10 + (c - u'0');
        if (std::isinf(value))
            return std::nullopt;
    }
    for (; power > 0 && value != 0; --power) {
        value *= 10;
        if (std::isinf(value))
            return std::nullopt;
    }
    for (; power < 0 && value != 0; ++power)
        value /= 10;
    return value;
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

std::optional<long double> ParseNumber(std::u16string_view text, char16_t separator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    const std::size_t mantissaStart = i;
    Mantissa m;
    bool inFraction = false;
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c == separator && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        if (inFraction)
            ++m.fractionDigits;
        if (c == u'0') {
            if (m.significant > 0)
                ++m.trailingZeros;
            continue;
        }
        // A non-zero digit: the zeros before it become part of S.
        for (; m.trailingZeros > 0; --m.trailingZeros, ++m.significant)
            if (m.significant < kFastDigits)
                m.leading *= 10;
        if (m.significant < kFastDigits)
            m.leading = m.leading * 10 + static_cast<unsigned>(c - u'0');
        ++m.significant;
    }
    const std::u16string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (mantissa.empty())
        return std::nullopt;

    long exponent = 0;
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

    long double value = 0;
    if (m.significant > 0) {
        if (m.significant + m.trailingZeros > kMaxIntegerDigits)
            return std::nullopt;
        const long power = exponent - m.fractionDigits + m.trailingZeros;
        if (m.significant <= kFastDigits && power >= -kExactPower && power <= kExactPower) {
            // Both factors are exact, so one multiply or divide rounds once.
            const long double s = static_cast<long double>(m.leading);
            value = power >= 0 ? s * kPowersOfTen.value[power] : s / kPowersOfTen.value[-power];
        } else {
            const auto slow = SlowValue(mantissa, separator, exponent - m.fractionDigits);
            if (!slow)
                return std::nullopt;
            value = *slow;
        }
    }
    return negative ? -value : value;
}

std::size_t FormatNumber(long double value, char16_t separator, char16_t *out)
{
    char16_t *p = out;
    auto put = [&p](std::string_view s) {
        for (char c : s)
            *p++ = static_cast<char16_t>(c);
    };
    if (std::isnan(value)) {
        put("NAN");
        return static_cast<std::size_t>(p - out);
    }
    if (std::signbit(value) && value != 0)
        *p++ = u'-';
    if (std::isinf(value)) {
        put("INF");
        return static_cast<std::size_t>(p - out);
    }
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) {
        p = out;
        *p++ = u'0';
        return 1;
    }

    // The 18-digit expansion, rounded to nearest: in 128-bit integers for
    // the usual magnitudes, else from "d.ddddddddddddddddde+X".
    char digits[18];
    int scale = 0;  // value = 0.d1d2... * 10^scale
    if (!ExpandTo18DigitsFast(std::fabs(value), digits, scale)) {
        char expansion[40];
        const auto written = std::to_chars(expansion, expansion + sizeof expansion, std::fabs(value),
                                           std::chars_format::scientific, 17);
        digits[0] = expansion[0];
        for (int k = 1; k < 18; ++k)
            digits[k] = expansion[k + 1];
        std::from_chars(expansion + 20 + (expansion[20] == '+'), written.ptr, scale);
        ++scale;
    }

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
