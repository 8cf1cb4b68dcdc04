#pragma once

// The number core: text to extended number and back, free of Qt so that it
// can be tested, fuzzed and measured alone. Texts are UTF-16; the decimal
// separator is passed in and no other locale setting is consulted.

#include "core/Extended.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace numbertext {

// The text without the characters of code 0 to 32 at both ends.
std::u16string_view TrimControls(std::u16string_view text);

// Reads a trimmed text: optional sign, digits with at most one separator
// (at least one digit or the separator), then optionally "E" or "e", an
// optional sign and exponent digits (read while the exponent is below 500).
// Returns nothing when the text is not a number or its value, or the integer
// formed by all its mantissa digits, lies beyond the largest finite extended
// number. Otherwise the result is the extended number nearest to the text's
// decimal value (ties to even); values below the normal range become
// subnormal or zero, and "-0" gives minus zero. Time is linear in the text's
// length.
std::optional<Extended> ParseNumber(std::u16string_view text, char16_t separator);

// The longest text FormatNumber writes ("-1,23456789012346E-4932").
inline constexpr std::size_t kMaxFormattedLength = 24;

// Writes `value` in general format with 15 significant digits (rounded from
// its 18-digit expansion, core/DecimalDigits.h), plain for 0.0001 <= |x| < 1E15 and scientific
// otherwise; zero and subnormals are "0". `out` must hold kMaxFormattedLength
// characters. Returns the number of characters written. A value that is not
// finite, or an encoding the x87 unit rejects as an operand, is written
// "NAN", "INF" or "-INF". A pseudo-denormal is written by its value.
std::size_t FormatNumber(Extended value, char16_t separator, char16_t *out);

// Writes the exact decimal `value` / 10^`decimals` as FormatNumber writes
// the number nearest to it, where that is plain: value below 10^15, decimals
// at most 15, the decimal zero or at least 0,0001. The whole part, then the
// separator and the fraction without its trailing zeros, if any is left.
// `out` must hold kMaxFormattedLength characters. Returns the number of
// characters written.
std::size_t FormatDecimal(std::uint64_t value, int decimals, char16_t separator, char16_t *out);

}  // namespace numbertext
