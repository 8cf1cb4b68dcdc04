/*
 * Appends a warning text to the caller's list when a design value is negative.
 */
#include "core/DesignWarnings.h"

#include "core/Trace.h"

namespace calc {

void WarnIfNegative(Warnings &warnings, std::u16string_view name, Extended value, std::u16string_view unit,
                    char16_t separator)
{
    // Minus zero and a NaN add nothing.
    if (value < 0)
        warnings.push_back(u"отрицательное значение: " + std::u16string(name) + u" = " + NumberText(value, separator) +
                           u' ' + std::u16string(unit));
}

}  // namespace calc
