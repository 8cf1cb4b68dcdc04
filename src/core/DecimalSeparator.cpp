/*
 * Accepts a locale's decimal separator or falls back to a dot, and swaps it into texts written
 * with commas.
 */
#include "core/DecimalSeparator.h"

#include <algorithm>

bool IsReadableSeparator(char16_t separator)
{
    constexpr std::u16string_view kNumberCharacters = u"0123456789+-Ee";
    return separator > u' ' && kNumberCharacters.find(separator) == std::u16string_view::npos;
}

char16_t DecimalSeparatorFromSetting(std::u16string_view setting)
{
    // The size test comes first because front() on an empty view is undefined.
    return setting.size() == 1 && IsReadableSeparator(setting.front()) ? setting.front() : u'.';
}

std::u16string WithSeparator(std::u16string_view commaText, char16_t separator)
{
    std::u16string text(commaText);
    std::replace(text.begin(), text.end(), u',', separator);
    return text;
}
