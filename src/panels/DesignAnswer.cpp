#include "panels/DesignAnswer.h"

#include "bridge/CoreText.h"
#include "core/CableSection.h"
#include "core/DecimalSeparator.h"
#include "core/Heater.h"
#include "core/HeaterCoil.h"
#include "core/NumberText.h"

namespace design {
namespace {

using namespace Qt::StringLiterals;

// The error window's text for a message of the core, whole: its catalogue
// stands as it is, the design's own messages are written in capitals as the
// catalogue is, and the heater's beyond the table asks for the window's
// field, not the command line's option.
QString WindowMessage(std::u16string_view core)
{
    if (core == calc::kBeyondHeatingTable)
        return u"ТОК БОЛЬШЕ 7 А: ЗАДАЙТЕ ДИАМЕТР ПРОВОДА"_s;
    return ToQString(core).toUpper();
}

}  // namespace

using namespace Qt::StringLiterals;

QString Written(Extended value, char16_t separator) { return ToQString(calc::NumberText(value, separator)); }

QString WithUnit(const QString &value, const QString &unit) { return unit.isEmpty() ? value : value + u' ' + unit; }

void Warn(const calc::Outcome &outcome, std::initializer_list<Negative> inputs, const calc::Warnings &design,
          char16_t separator, Answer &answer)
{
    for (const Negative &input : inputs)
        if (input.place < outcome.readCount && outcome.read[input.place] < 0)
            answer.warnings << u"отрицательное значение параметра «"_s + input.caption + u"»: "_s
                                   + Written(outcome.read[input.place], separator);
    for (const std::u16string &warning : design)
        answer.warnings << ToQString(warning);
}

bool Failed(const calc::Outcome &outcome, const calc::Trace &trace, char16_t separator, Answer &answer,
            std::u16string_view message)
{
    answer.ending = outcome.ending;
    answer.working = ToQStringList(calc::TraceText(trace, separator));
    switch (outcome.ending) {
    case calc::Outcome::Ending::Shown: return false;
    case calc::Outcome::Ending::Reported:
        answer.message = WindowMessage(message.empty() ? std::u16string_view(outcome.text) : message);
        break;
    case calc::Outcome::Ending::Uncaught:
        answer.uncaughtKind = outcome.uncaughtKind;
        answer.uncaughtMessage = outcome.uncaughtMessage;
        break;
    }
    answer.warnings.clear();
    return true;
}

std::u16string_view Trimmed(const QString &text) { return numbertext::TrimControls(Utf16(text)); }

std::optional<calc::Text> Given(const QString &text)
{
    return Trimmed(text).empty() ? std::nullopt : std::optional<calc::Text>(Utf16(text));
}

QString WireCaption(calc::Measure measure) { return measure == calc::Measure::Diameter ? kDiameterCaption : kAreaCaption; }

}  // namespace design
