#pragma once

// A field's text as the number a calculation reads, and a result as the text a
// result label shows: the one place where the calculations meet the number
// text code, for every front-end.

#include "core/Extended.h"

#include <string>
#include <string_view>

// The text, trimmed of the characters of code 0 to 32 at both ends, as a
// number in `separator`; EConvertError quoting the trimmed text when it is not one.
Extended ReadNumberText(std::u16string_view text, char16_t separator);

// The 15-digit general format of `value` in `separator`; EInvalidOp for a
// value that is not finite.
std::u16string FormatResultText(Extended value, char16_t separator);
