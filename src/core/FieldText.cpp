/*
 * Turns a field's text into a number and a result into text, throwing where either cannot be done.
 */
#include "core/FieldText.h"

#include "core/NumberText.h"
#include "core/Utf8.h"

Extended ReadNumberText(std::u16string_view text, char16_t separator)
{
    const std::u16string_view trimmed = numbertext::TrimControls(text);
    if (const auto value = numbertext::ParseNumber(trimmed, separator))
        return *value;
    throw EConvertError(utf8::FromUtf16(trimmed));
}

ResultText FormatResultText(Extended value, char16_t separator)
{
    // FormatNumber would write such a value as NAN or INF rather than fail.
    if (!value.IsFinite())
        throw EInvalidOp();
    return {value, separator};
}
