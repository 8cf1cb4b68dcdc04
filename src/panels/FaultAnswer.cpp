/*
 * Checks a fault loop from the texts of the fault mode: they become a core request, the core
 * calculates, and its figures become nine result texts. A time and an I²t given together are
 * turned down before the core is called. After a failure the same request is used once more, to
 * find the input the error is about.
 */
#include "panels/FaultAnswer.h"

#include "bridge/CoreText.h"
#include "core/CableSection.h"
#include "core/Heater.h"

#include <vector>

namespace design {

using namespace Qt::StringLiterals;

namespace {

// The inputs as the command line passes them: the supply and the device
// chosen are read even when blank, so that their field is the one reported.
calc::FaultRequest Request(const FaultTexts &in)
{
    calc::FaultRequest request;
    request.voltage = Utf16(in.voltage);
    request.threePhase = in.threePhase;
    request.length = Utf16(in.length);
    request.area = Utf16(in.area);
    request.peArea = Given(in.peArea);
    request.resistivity = Utf16(in.resistivity);
    request.alpha = Utf16(in.alpha);
    request.conductor = in.conductor;
    request.conductorTemp = Given(in.conductorTemp);
    (in.bySupplyCurrent ? request.ik : request.ze) = Utf16(in.supply);
    // Just the chosen device's text enters the request. What is left in the other device's field
    // therefore cannot affect the result or cause an error.
    if (in.byBreaker) {
        request.breaker = Utf16(in.breaker);
        request.curve = in.curve;
    } else {
        request.tripCurrent = Utf16(in.tripCurrent);
    }
    request.cmin = Given(in.cmin);
    request.time = Given(in.time);
    request.letThrough = Given(in.letThrough);
    request.insulation = in.insulation;
    return request;
}

// Points the error at its field, by the core's list of the inputs (FaultField follows FaultInput).
void PointAtField(const calc::Outcome &outcome, const calc::FaultRequest &request, Answer &answer)
{
    // When the core names no input, `answer.input` is left as it was.
    if (const std::optional<calc::FaultInput> input = calc::FaultErrorInput(outcome, request))
        answer.input = static_cast<int>(*input);
}

// The negative is `yes` with "не " before it, so `yes` must be a phrase that takes this prefix:
// "обеспечено" becomes "не обеспечено".
QString Verdict(bool met, const QString &yes) { return met ? yes : u"не "_s + yes; }

}  // namespace

Answer Fault(const FaultTexts &in, char16_t separator)
{
    Answer answer;
    if (!Trimmed(in.time).empty() && !Trimmed(in.letThrough).empty()) {
        answer.ending = calc::Outcome::Ending::Reported;
        answer.message = kTimeAndLetThrough;
        // Of the two filled fields the I²t is the one pointed at; FaultPanel::InputField turns its
        // number, 12, into LetThroughField.
        answer.input = static_cast<int>(FaultField::LetThrough);
        return answer;
    }
    calc::Trace trace;
    const calc::FaultRequest request = Request(in);
    const calc::FaultOutcome outcome = calc::FaultLoop(request, separator, &trace);
    if (Failed(outcome.outcome, trace, separator, answer)) {
        PointAtField(outcome.outcome, request, answer);
        return answer;
    }
    Warn(outcome.outcome, {}, outcome.warnings, separator, answer);
    const calc::FaultFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    // The order is that of the captions FaultPanel passes to AddLowerPart. The last two are
    // optional in the figures and become empty texts when absent, so the list keeps its nine
    // entries.
    answer.results = {write(f.lineLoop, u"Ом"_s),
                      write(f.loop, u"Ом"_s),
                      write(f.faultCurrent, u"А"_s),
                      write(f.tripCurrent, u"А"_s),
                      Verdict(f.disconnects, u"обеспечено"_s),
                      write(f.maxLoop, u"Ом"_s),
                      write(f.maxLength, u"м"_s),
                      f.minPeArea ? write(*f.minPeArea, u"мм кв."_s) : QString(),
                      f.withstands ? Verdict(*f.withstands, u"обеспечена"_s) : QString()};
    return answer;
}

}  // namespace design
