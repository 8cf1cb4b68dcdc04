#pragma once

// A field's text as the number a calculation reads, and a result as the text a
// result label shows: the one place where the calculations meet the number
// text code, for every front-end.

#include "core/Extended.h"
#include "core/NumberText.h"

#include <cstddef>
#include <string_view>

// The text, trimmed of the characters of code 0 to 32 at both ends, as a
// number in `separator`; EConvertError quoting the trimmed text when it is not one.
Extended ReadNumberText(std::u16string_view text, char16_t separator);

// A result's text, held in place: a calculation shows one without allocating.
class ResultText {
public:
    ResultText() = default;
    ResultText(Extended value, char16_t separator) : length_(numbertext::FormatNumber(value, separator, characters_)) {}

    operator std::u16string_view() const { return {characters_, length_}; }  // NOLINT: used as the text it is

private:
    char16_t characters_[numbertext::kMaxFormattedLength]{};
    std::size_t length_ = 0;
};

// The 15-digit general format of `value` in `separator`; EInvalidOp for a
// value that is not finite.
ResultText FormatResultText(Extended value, char16_t separator);
