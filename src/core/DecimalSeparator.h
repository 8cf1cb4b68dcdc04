#pragma once

// The decimal separator every front-end reads and writes numbers with, and
// the program's built-in coefficient texts (written with a comma) in it.

#include <string>
#include <string_view>

// The separator a locale's decimal-point setting gives: its one character, or
// "." when the setting is empty or longer than one character.
char16_t DecimalSeparatorFromSetting(std::u16string_view setting);

// A built-in text written with a comma, with every comma replaced by `separator`.
std::u16string WithSeparator(std::u16string_view commaText, char16_t separator);
