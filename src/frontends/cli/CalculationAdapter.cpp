#include "frontends/cli/CalculationAdapter.h"

#include "frontends/cli/Commands.h"
#include "frontends/cli/Working.h"

#include <span>

namespace cli {
namespace {

// Whether the calculation ended without a result; then `result` has its error.
bool Failed(const calc::Outcome &outcome, Result &result)
{
    if (outcome.ending == calc::Outcome::Ending::Shown)
        return false;
    result.error = outcome.ending == calc::Outcome::Ending::Uncaught
                       ? ErrorBoxText(QString::fromStdString(outcome.uncaughtMessage))
                       : ToQString(outcome.text);
    return true;
}

// Warns of the inputs that make no physical sense below zero, from the numbers the core read.
void WarnOfNegativeInputs(const calc::Outcome &outcome, const ReadOrder &order, char16_t separator, QStringList &warnings)
{
    using enum Option;
    const auto read = std::span(outcome.read).first(outcome.readCount);
    if (std::none_of(read.begin(), read.end(), [](Extended value) { return value.IsNegative(); }))
        return;  // the usual case, found by the signs alone
    for (Option option : {Length, Diameter, Area, Current, Power, Voltage, Mandrel, Pitch}) {
        const std::optional<std::size_t> place = order.PlaceOf(option, outcome.readCount);
        if (place && outcome.read[*place] < 0)
            warnings << QStringLiteral("отрицательное значение параметра ") + NameOf(option) + QStringLiteral(": ") +
                            Writer(separator)(outcome.read[*place]);
    }
}


}  // namespace

// The warnings of a calculation, its inputs' and the core's about the design;
// whether it computed (else `result` has its error).
bool Computed(const calc::Outcome &outcome, const ReadOrder &order, const calc::Warnings &design, char16_t separator,
              Result &result)
{
    WarnOfNegativeInputs(outcome, order, separator, result.warnings);
    for (const std::u16string &warning : design)
        result.warnings << ToQString(warning);
    result.computed = !Failed(outcome, result);
    return result.computed;
}

void NameOptionOfError(const calc::Outcome &outcome, std::span<const Option> readOrder, OptionMessages messages,
                       Result &result)
{
    if (const std::optional<Option> option = calc::InputOfError(outcome, readOrder, messages))
        result.error = NameOf(*option) + QStringLiteral(": ") + result.error;
}

}  // namespace cli
