#include "core/DecimalSeparator.h"

#include <algorithm>

char16_t DecimalSeparatorFromSetting(std::u16string_view setting)
{
    return setting.size() == 1 ? setting.front() : u'.';
}

std::u16string WithSeparator(std::u16string_view commaText, char16_t separator)
{
    std::u16string text(commaText);
    std::replace(text.begin(), text.end(), u',', separator);
    return text;
}
