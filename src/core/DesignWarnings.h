#pragma once

// The warnings about a design that gauge, heater and drop find, as texts in
// the separator of the calculation, for every front-end to show alike.

#include "core/Extended.h"

#include <string>
#include <string_view>
#include <vector>

namespace calc {

using Warnings = std::vector<std::u16string>;

// "отрицательное значение: name = value unit", when `value` is below zero:
// a resistivity, a resistance or a length below zero is no wire.
void WarnIfNegative(Warnings &warnings, std::u16string_view name, Extended value, std::u16string_view unit,
                    char16_t separator);

// The resistivity's name in these warnings.
inline constexpr std::u16string_view kResistivityName = u"удельное сопротивление";

}  // namespace calc
