/*
 * Keeps a calculation's steps in recording order with their values as numbers, so the separator is
 * chosen only when TraceText writes them out.
 */
#include "core/Trace.h"

#include "core/DecimalSeparator.h"
#include "core/NumberText.h"

namespace calc {

void Trace::Formula(std::u16string_view text) { lines_.push_back({std::u16string(text), std::nullopt, {}}); }

void Trace::Value(std::u16string_view name, Extended value, std::u16string_view unit)
{
    lines_.push_back({std::u16string(name), value, std::u16string(unit)});
}

std::u16string NumberText(Extended value, char16_t separator)
{
    char16_t text[numbertext::kMaxFormattedLength];
    // The string takes its length from FormatNumber's count, so the buffer needs no terminator.
    return {text, numbertext::FormatNumber(value, separator, text)};
}

std::vector<std::u16string> TraceText(const Trace &trace, char16_t separator)
{
    std::vector<std::u16string> lines;
    lines.reserve(trace.Lines().size());
    for (const TraceLine &line : trace.Lines()) {
        std::u16string text = WithSeparator(line.text, separator);
        // With a comma as separator, the value 2.5 named "I" with unit "A" becomes "I = 2,5 A"; a
        // formula has no value and skips this.
        if (line.value) {
            text += u" = " + NumberText(*line.value, separator);
            if (!line.unit.empty())
                text += u' ' + line.unit;
        }
        lines.push_back(std::move(text));
    }
    return lines;
}

}  // namespace calc
