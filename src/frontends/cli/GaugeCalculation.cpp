// gauge: a size of a series, or the size matched to a wire, or the listing of a series.

#include "frontends/cli/Adapters.h"

#include "core/WireGauges.h"

namespace cli {
namespace {

std::u16string_view SeriesTitle(calc::GaugeSeries series)
{
    switch (series) {
    case calc::GaugeSeries::Awg: return u"AWG";
    case calc::GaugeSeries::Swg: return u"SWG";
    case calc::GaugeSeries::Metric: return u"метрический";
    }
    // Reached only for a value outside the three enumerators, since each case returns.
    return {};
}

// `size` is used as an index without a check, so it must be below GaugeSizeNames(series).size().
std::u16string SizeName(calc::GaugeSeries series, std::size_t size, char16_t separator)
{
    return WithSeparator(calc::GaugeSizeNames(series)[size], separator);
}

void GaugeFields(calc::GaugeSeries series, const calc::GaugeFigures &f, char16_t separator, Result &result)
{
    FieldWriter write(result, separator);
    write.Text(u"ряд", SeriesTitle(series));
    write.Text(u"размер", SizeName(series, f.size, separator));
    write.Number(u"диаметр", f.diameter, u"мм");
    write.Number(u"площадь", f.area, u"мм кв.");
    if (f.resistivity)
        write.Number(u"сопротивление 1 м", f.resistance, u"Ом");
}

// Names the first and the last size for the error message. The last index is size() - 1, so a
// series must hold at least one name.
QString SizesOf(calc::GaugeSeries series, char16_t separator)
{
    const auto names = calc::GaugeSizeNames(series);
    return ToQString(SizeName(series, 0, separator) + u" … " + SizeName(series, names.size() - 1, separator));
}

// Each size a line of the listing, its values tab-separated.
void GaugeListing(calc::GaugeSeries series, char16_t separator, Result &result)
{
    // A scratch Result: GaugeFields writes each size into it, its values are joined into one line,
    // and only that line reaches `result`.
    Result size;
    for (std::size_t index = 0; index < calc::GaugeSizeNames(series).size(); ++index) {
        GaugeFields(series, calc::GaugeSize(series, index, std::nullopt, separator).figures, separator, size);
        std::u16string line;
        // The tab goes in front of a value, and only once the line has text, so the first value
        // gets none.
        for (const Field &field : size.fields)
            line.append(line.empty() ? u"" : u"\t").append(field.value.View());
        result.listing << ToQString(line);
    }
    result.computed = true;
    result.fields.clear();
}


}  // namespace

// The gauge of a series given by its size (--awg, --swg, --metric) or
// matched to a wire (--to).
void GaugeResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    // The listing returns before any other input is read, and the trace is not passed on to it.
    if (request.Has(List))
        return GaugeListing(request.Chosen<calc::GaugeSeries>(List), separator, result);
    const std::optional<calc::NumberInput> resistivity = in.OptionalCoefficient(Resistivity);
    calc::GaugeSeries series;
    calc::GaugeOutcome outcome;
    ReadOrder order;
    if (request.Has(To)) {
        series = request.Chosen<calc::GaugeSeries>(To);
        const auto rounding = request.Has(Round) ? request.Chosen<calc::GaugeRounding>(Round) : calc::GaugeRounding::Nearest;
        outcome = calc::MatchGauge(series, in.Wire(), in.WireMeasure(), rounding, resistivity, separator, trace);
        order = {in.WireOption(), Resistivity};
    } else {
        // Metric is taken whenever the other two are absent, without asking for it, so a request
        // that gets here must hold one of the three.
        const Option given = request.Has(Awg) ? Awg : request.Has(Swg) ? Swg : Metric;
        series = given == Awg ? calc::GaugeSeries::Awg : given == Swg ? calc::GaugeSeries::Swg : calc::GaugeSeries::Metric;
        const std::optional<std::size_t> size = calc::FindGaugeSize(series, in[given], separator);
        if (!size) {
            // A size the series does not have is reported here, with the range of its names, and
            // the calculation is not called at all.
            result.error = NameOf(given) + QStringLiteral(": в ряду ") + ToQString(SeriesTitle(series)) + QStringLiteral(" нет размера ") +
                           Quoted(request.Value(given)) + QStringLiteral("; есть ") + SizesOf(series, separator);
            return;
        }
        outcome = calc::GaugeSize(series, *size, resistivity, separator, trace);
        // The size was already resolved above, so the resistivity is the only input left to put in
        // order.
        order = {Resistivity};
    }
    if (Computed(outcome.outcome, order, outcome.warnings, separator, result))
        return GaugeFields(series, outcome.figures, separator, result);
    const Option wire = in.WireOption();
    // These three messages are about the wire, so each is tied to the option that WireOption
    // returned.
    NameOptionOfError(outcome.outcome, order.Options(),
                      {{calc::kWireDiameterNotPositive, {wire}}, {calc::kWireAreaNotPositive, {wire}}, {calc::kOutsideSeries, {wire}}},
                      result);
}

}  // namespace cli
