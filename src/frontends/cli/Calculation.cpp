/*
 * Turns a parsed request into a result by handing its texts, the separator and a result to the
 * adapter of its command. Both entry points share one dispatcher and differ in the form, the
 * working and who owns the result. A batch's fields survive from line to line, so the dispatcher
 * drops them when a calculation fails.
 */
#include "frontends/cli/Calculation.h"

#include "frontends/cli/Adapters.h"
#include "frontends/cli/Working.h"

namespace cli {
namespace {

// Empties the result, keeping the storage of its fields for the next values.
void Clear(Result &result)
{
    // `fields` is left alone here: FieldWriter overwrites old entries and trims the surplus, so 3
    // values after 5 leave 3.
    result.computed = false;
    result.error.clear();
    result.listing.clear();
    result.warnings.clear();
    result.working.clear();
}

}  // namespace

void FieldText::Assign(std::u16string_view text)
{
    // A text of 32 units still fits in place; one of 33 goes to `long_`, and View() then ignores
    // `size_`.
    inPlace_ = text.size() <= kInPlace;
    if (inPlace_) {
        size_ = text.copy(units_.data(), kInPlace);
        long_.clear();
    } else {
        long_.assign(text);
    }
}


namespace {

// Without --explain no trace is passed: the core then records nothing.
void Run(const Request &request, char16_t separator, bool explain, Form form, Result &result)
{
    Clear(result);
    result.form = form;
    calc::Trace trace;
    calc::Trace *tracing = explain ? &trace : nullptr;
    Texts in(request);
    // `command` must be set: Request::Clear() leaves it null.
    switch (request.command->command) {
    case Command::Gauge: GaugeResult(request, in, separator, tracing, result); break;
    case Command::Heater: HeaterResult(request, in, separator, tracing, result); break;
    case Command::Drop: DropResult(request, in, separator, tracing, result); break;
    case Command::Section: SectionResult(request, in, separator, tracing, result); break;
    case Command::Fault: FaultResult(request, in, separator, tracing, result); break;
    default: WindowResult(request, in, separator, tracing, result); break;
    }
    // Runs after a failed calculation too, so its trace is still turned into text.
    if (tracing)
        result.working = ToQStringList(calc::TraceText(trace, separator));
    // Otherwise a failed batch line could keep the values of an earlier one.
    if (!result.computed)
        result.fields.clear();
}

}  // namespace

Result Compute(const Request &request, char16_t separator, bool explain)
{
    Result result;
    Run(request, separator, explain, Form::Lines, result);
    return result;
}

void ComputeBatchLine(const Request &request, char16_t separator, Result &result)
{
    Run(request, separator, false, Form::BatchLine, result);
}

}  // namespace cli
