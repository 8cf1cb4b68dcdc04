#pragma once

// The working of a calculation: the named steps the core records as it
// computes them, only when the caller asks for them (a null trace records
// nothing and costs a pointer test). The command line prints them for
// --explain; a window may show the same.

#include "core/Extended.h"

#include <concepts>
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
    // Cold: the working is rarely asked for, so the compiler places the code
    // that records it apart from the calculations' own.
    [[gnu::cold]] void Formula(std::u16string_view text);
    [[gnu::cold]] void Value(std::u16string_view name, Extended value, std::u16string_view unit = {});
    const std::vector<TraceLine> &Lines() const { return lines_; }

private:
    std::vector<TraceLine> lines_;
};

// What a formula, a name or a unit of the working is given as: a literal, a
// constant view, a text.
template <class T>
concept Wording = std::convertible_to<const T &, std::u16string_view>;

// Record into the trace when there is one: the calculations record every
// step through these. The wording is made a view only once the test has
// passed, so that a null trace costs a pointer test and not even the length
// of a literal.
template <Wording Formula>
void Record(Trace *trace, const Formula &formula)
{
    if (trace)
        trace->Formula(formula);
}
template <Wording Name, Wording Unit = std::u16string_view>
void Record(Trace *trace, const Name &name, Extended value, const Unit &unit = {})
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
