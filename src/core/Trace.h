#pragma once

// The working of a calculation: the named steps the core records as it
// computes them, only when the caller asks for them (a null trace records
// nothing and costs a pointer test). The command line prints them for
// --explain; a window may show the same.

#include "core/Extended.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

struct TraceLine {
    std::u16string text;            // a formula, or the name of a value; decimal constants written with a comma
    std::optional<Extended> value;  // absent on a formula or plain line
    std::u16string unit;            // may be empty
};

class Trace {
public:
    void Formula(std::u16string_view text);
    void Value(std::u16string_view name, Extended value, std::u16string_view unit = {});
    const std::vector<TraceLine> &Lines() const { return lines_; }

private:
    std::vector<TraceLine> lines_;
};

// Record into the trace when there is one: the calculations record every
// step through these, so that a null trace costs a pointer test.
inline void Record(Trace *trace, std::u16string_view formula)
{
    if (trace)
        trace->Formula(formula);
}
inline void Record(Trace *trace, std::u16string_view name, Extended value, std::u16string_view unit = {})
{
    if (trace)
        trace->Value(name, value, unit);
}

// The trace as text lines ("name = value unit"; a formula as it stands), commas
// of constants and every value written in `separator`, values as the result label writes them.
std::vector<std::u16string> TraceText(const Trace &trace, char16_t separator);

// The number as the result label writes it, in `separator` ("NAN" or "INF" where it is not finite).
std::u16string NumberText(Extended value, char16_t separator);

}  // namespace calc
