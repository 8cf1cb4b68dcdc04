#pragma once

// The decimal separator every front-end reads and writes numbers with, and
// the program's built-in coefficient texts (written with a comma) in it.

#include <string>
#include <string_view>

// Whether ParseNumber reads `separator` back as the separator of the numbers
// FormatNumber writes with it: no digit, sign, exponent letter, nor a blank
// or control character, which reading trims from the ends.
bool IsReadableSeparator(char16_t separator);

// The separator a locale's decimal-point setting gives: its one character, or
// "." when the setting is empty, longer than one character or not readable.
char16_t DecimalSeparatorFromSetting(std::u16string_view setting);

// A built-in text written with a comma, with every comma replaced by `separator`.
std::u16string WithSeparator(std::u16string_view commaText, char16_t separator);
