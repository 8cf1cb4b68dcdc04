/*
 * Turns the texts entered for a wire gauge into an Answer. The input is a size looked up in the
 * series or a wire matched to one; both ways end in the same outcome type, so errors, warnings and
 * results are handled once for both. A failure returns before the results are filled in.
 */
#include "panels/GaugeAnswer.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"

#include <array>

namespace design {

using namespace Qt::StringLiterals;
using calc::Measure;

Answer Gauge(const GaugeTexts &in, char16_t separator)
{
    Answer answer;
    std::optional<calc::Text> resistivity;
    if (in.resistivity)
        resistivity = Utf16(*in.resistivity);
    calc::Trace trace;
    calc::GaugeOutcome outcome;
    if (in.bySize) {
        // The name must be found first, because the calculation takes the size as an index into
        // the series. An unknown name is reported here and nothing is calculated.
        const std::optional<std::size_t> size = calc::FindGaugeSize(in.series, Trimmed(in.size), separator);
        if (!size) {
            answer.ending = calc::Outcome::Ending::Reported;
            answer.message = kNoSuchSize;
            answer.input = static_cast<int>(GaugeInput::Size);
            return answer;
        }
        outcome = calc::GaugeSize(in.series, *size, resistivity, separator, &trace);
    } else {
        outcome = calc::MatchGauge(in.series, Utf16(in.wire), in.measure, in.rounding, resistivity, separator, &trace);
    }
    if (Failed(outcome.outcome, trace, separator, answer)) {
        using enum GaugeInput;
        // Inputs in the order they are read. By size no wire is read, so the resistivity moves
        // from second place to first.
        static constexpr std::array kSizeReads{Resistivity};
        static constexpr std::array kWireReads{Wire, Resistivity};
        PointAtInput<GaugeInput>(outcome.outcome, in.bySize ? std::span<const GaugeInput>(kSizeReads) : kWireReads,
                                 {{calc::kWireDiameterNotPositive, {Wire}},
                                  {calc::kWireAreaNotPositive, {Wire}},
                                  {calc::kOutsideSeries, {Wire}}},
                                 answer);
        return answer;
    }
    // A matched wire was read first.
    Warn(outcome.outcome, {{0, in.bySize ? QString() : WireCaption(in.measure)}}, outcome.warnings, separator, answer);
    const calc::GaugeFigures &f = outcome.figures;
    // Without a resistivity the fourth text is empty rather than left out, so the list keeps four
    // places.
    answer.results = {ToQString(WithSeparator(calc::GaugeSizeNames(in.series)[f.size], separator)),
                      WithUnit(Written(f.diameter, separator), u"мм"_s),
                      WithUnit(Written(f.area, separator), u"мм кв."_s),
                      f.resistivity ? WithUnit(Written(f.resistance, separator), u"Ом"_s) : QString()};
    return answer;
}

}  // namespace design
