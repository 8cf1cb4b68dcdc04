// FormatNumber on every 10-byte encoding, canonical or not: never writes
// past its buffer, writes "NAN", "INF" or "-INF" for what is not a finite
// operand, and otherwise a text that reads back as a number. The 18-digit
// expansions must match the C library's exact "%.17Le", and its text the
// two-step rule of the exact model applied to those digits.
//
// Input: 10 bytes of encoding, then optionally a byte whose bit 0 selects the
// point as separator.

#include "Finding.h"

#include "core/DecimalDigits.h"
#include "core/NumberText.h"
#include "support/ExactReference.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    ExtendedEncoding encoding;
    std::memcpy(&encoding.significand, data, 8);
    std::memcpy(&encoding.signAndExponent, data + 8, 2);
    const Extended value = Extended::FromEncoding(encoding);
    const char16_t separator = size > 10 && (data[10] & 1) != 0 ? u'.' : u',';

    std::uint64_t significand;
    std::memcpy(&significand, data, 8);
    const unsigned exponent = (data[8] | data[9] << 8) & 0x7fffu;
    const bool negative = (data[9] & 0x80) != 0;
    const bool integerBit = (significand >> 63) != 0;

    // Exactly the buffer FormatNumber asks for, on the heap so that the
    // address sanitizer sees one character too many.
    const auto out = std::make_unique<char16_t[]>(numbertext::kMaxFormattedLength);
    const std::size_t length = numbertext::FormatNumber(value, separator, out.get());
    const std::u16string text(out.get(), length);
    const std::string shown = fuzz::Printable(text) + " for " + fuzz::Describe(value);
    if (length == 0 || length > numbertext::kMaxFormattedLength)
        fuzz::Finding("length " + std::to_string(length) + ": " + shown);

    if (exponent == 0x7fff || (exponent != 0 && !integerBit)) {
        const bool infinity = exponent == 0x7fff && significand == std::uint64_t{1} << 63;
        const std::u16string want = infinity ? (negative ? u"-INF" : u"INF") : u"NAN";
        if (text != want)
            fuzz::Finding("not a finite operand written " + shown);
        return 0;
    }
    const auto back = numbertext::ParseNumber(text, separator);
    if (!back)
        fuzz::Finding("does not read back: " + shown);
    // A pseudo-denormal (zero exponent with the integer bit) is not canonical:
    // it has the value of the normal number with exponent 1.
    const long double magnitude = exponent == 0 && integerBit ? std::ldexp(static_cast<long double>(significand), -16445)
                                                              : std::fabs(X87Backend::FromEncoding(encoding));
    if (magnitude < LDBL_MIN) {
        if (text != u"0")
            fuzz::Finding("zero or subnormal written " + shown);
        return 0;
    }
    char printed[40];
    std::snprintf(printed, sizeof printed, "%.17Le", magnitude);  // d.ddddddddddddddddde[+-]x
    exact::Decimal digits{std::string(1, printed[0]) + std::string(printed + 2, 17), std::atoll(printed + 20) + 1};
    // The exact expansion always, and the one from approximated powers of ten
    // wherever it answers.
    const auto check = [&](const char *way, const numbertext::Digits18 &expansion) {
        if (std::string(expansion.digits, 18) != digits.digits || expansion.scale != digits.scale)
            fuzz::Finding(std::string(way) + " 18 digits " + std::string(expansion.digits, 18) + "E"
                          + std::to_string(expansion.scale)
                          + " for " + fuzz::Describe(value) + ", printf gives " + printed);
    };
    const Extended canonical = Extended::FromEncoding(X87Backend::ToEncoding(magnitude));
    numbertext::Digits18 got;
    numbertext::ExpandTo18DigitsExact(canonical, got);
    check("exact", got);
    if (numbertext::ExpandTo18DigitsByPowers(canonical, got))
        check("by powers", got);
    const std::u16string want = exact::FormatDigits(digits, negative, separator);
    if (text != want)
        fuzz::Finding("written " + shown + ", the rule writes " + fuzz::Printable(want));
    return 0;
}
