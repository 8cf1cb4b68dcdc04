/*
 * Computes the diameter and area of the wire sizes in three gauge series and finds the size that
 * suits a given wire. A size is an index into its series' name table, which runs from thick to
 * thin, so a higher index is a thinner wire. GaugeSize works out one size through ComputeSize;
 * MatchGauge reads a wire, lets Match choose an index among the figures kept by PrintedFigures,
 * and runs the same ComputeSize on the choice. The kept figures are rounded as the program prints
 * them, so a wire typed from a printed figure can equal its size.
 */
#include "core/WireGauges.h"

#include "core/DecimalSeparator.h"
#include "core/DesignWarnings.h"
#include "core/NumberText.h"
#include "core/Stages.h"
#include "core/WireFormulas.h"

#include <algorithm>
#include <array>
#include <vector>

namespace calc {
namespace {

// The position is part of the data: ComputeAwg derives the gauge number from it, so entries cannot
// be moved or inserted freely. Indexes 0 to 14 are the kcmil sizes, 15 is 4/0, 18 is 1/0 and 74 is
// 56.
constexpr std::array<std::u16string_view, 75> kAwgNames = {
    u"2000 kcmil", u"1750 kcmil", u"1500 kcmil", u"1250 kcmil", u"1000 kcmil", u"900 kcmil", u"800 kcmil",
    u"750 kcmil",  u"700 kcmil",  u"600 kcmil",  u"500 kcmil",  u"400 kcmil",  u"350 kcmil", u"300 kcmil",
    u"250 kcmil",
    u"4/0", u"3/0", u"2/0", u"1/0", u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"10", u"11",
    u"12",  u"13",  u"14",  u"15",  u"16", u"17", u"18", u"19", u"20", u"21", u"22", u"23", u"24", u"25", u"26",
    u"27",  u"28",  u"29",  u"30",  u"31", u"32", u"33", u"34", u"35", u"36", u"37", u"38", u"39", u"40", u"41",
    u"42",  u"43",  u"44",  u"45",  u"46", u"47", u"48", u"49", u"50", u"51", u"52", u"53", u"54", u"55", u"56"};

constexpr std::array<std::u16string_view, 57> kSwgNames = {
    u"7/0", u"6/0", u"5/0", u"4/0", u"3/0", u"2/0", u"1/0", u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",
    u"9",   u"10",  u"11",  u"12",  u"13",  u"14",  u"15",  u"16", u"17", u"18", u"19", u"20", u"21", u"22", u"23",
    u"24",  u"25",  u"26",  u"27",  u"28",  u"29",  u"30",  u"31", u"32", u"33", u"34", u"35", u"36", u"37", u"38",
    u"39",  u"40",  u"41",  u"42",  u"43",  u"44",  u"45",  u"46", u"47", u"48", u"49", u"50"};
// The diameters in inches as the standard writes them.
constexpr std::array<std::u16string_view, 57> kSwgInches = {
    u"0.500",  u"0.464",  u"0.432",  u"0.400",  u"0.372",  u"0.348",  u"0.324",  u"0.300",  u"0.276",  u"0.252",
    u"0.232",  u"0.212",  u"0.192",  u"0.176",  u"0.160",  u"0.144",  u"0.128",  u"0.116",  u"0.104",  u"0.092",
    u"0.080",  u"0.072",  u"0.064",  u"0.056",  u"0.048",  u"0.040",  u"0.036",  u"0.032",  u"0.028",  u"0.024",
    u"0.022",  u"0.020",  u"0.018",  u"0.0164", u"0.0148", u"0.0136", u"0.0124", u"0.0116", u"0.0108", u"0.0100",
    u"0.0092", u"0.0084", u"0.0076", u"0.0068", u"0.0060", u"0.0052", u"0.0048", u"0.0044", u"0.0040", u"0.0036",
    u"0.0032", u"0.0028", u"0.0024", u"0.0020", u"0.0016", u"0.0012", u"0.0010"};

// The nominal cross-sections in mm², thickest first like the other series.
constexpr std::array<std::u16string_view, 30> kMetricNames = {
    u"2500", u"2000", u"1800", u"1600", u"1400", u"1200", u"1000", u"800", u"630", u"500",
    u"400",  u"300",  u"240",  u"185",  u"150",  u"120",  u"95",   u"70",  u"50",  u"35",
    u"25",   u"16",   u"10",   u"6",    u"4",    u"2,5",  u"1,5",  u"1",   u"0,75", u"0,5"};

// The AWG sizes in kcmil come before 4/0, gauge number −3.
constexpr std::size_t kKcmilSizes = 15;
// Stops the build if kcmil sizes are added or removed without kKcmilSizes following, which would
// shift every AWG gauge number.
static_assert(kAwgNames[kKcmilSizes] == u"4/0");
// From 4/0 on, each entry counts one up: 3/0 is −2, 2/0 is −1, 1/0 is 0 and "1" is 1.
constexpr int kAwgFirstNumber = -3;

using namespace wire::unit;

std::span<const std::u16string_view> Names(GaugeSeries series)
{
    switch (series) {
    case GaugeSeries::Awg: return kAwgNames;
    case GaugeSeries::Swg: return kSwgNames;
    case GaugeSeries::Metric: return kMetricNames;
    }
    return {};
}

// The size's name in the working, with a comma where it has one.
std::u16string SizeName(GaugeSeries series, std::size_t size) { return u"размер " + std::u16string(Names(series)[size]); }

// How many sizes of the series come before its n/0 sizes: the AWG sizes in kcmil.
std::size_t KcmilSizes(GaugeSeries series) { return series == GaugeSeries::Awg ? kKcmilSizes : 0; }

// A kcmil size's number, its name without the unit ("250").
std::u16string_view KcmilNumber(std::size_t size)
{
    const std::u16string_view name = kAwgNames[size];
    return name.substr(0, name.find(u' '));
}

// "250 kcmil", "250kcmil" or "250".
std::optional<std::size_t> FindKcmilSize(std::u16string_view name)
{
    if (name.ends_with(kKcmil)) {
        name.remove_suffix(kKcmil.size());
        // At most one space is taken off, so a name with two before the unit keeps one and matches
        // nothing.
        if (name.ends_with(u' '))
            name.remove_suffix(1);
    }
    for (std::size_t size = 0; size < kKcmilSizes; ++size)
        if (KcmilNumber(size) == name)
            return size;
    return std::nullopt;
}

// d = 0,0254 × sqrt(1000 × N).
void ComputeKcmil(GaugeFigures &f, Trace *trace)
{
    Record(trace, u"d = 0,0254 × sqrt(1000 × N); S = (d × d) × 0,785");
    f.kcmil = wire::DecimalConstant(KcmilNumber(f.size));
    Record(trace, u"N", f.kcmil);
    // KcmilDiameter hands its steps to the callback, which records them if there is a trace. For
    // 250 kcmil the root of 250000 is 500 mils, which makes 12.7 mm and an area of about 126.61
    // mm².
    const KcmilSteps<Extended> steps =
        KcmilDiameter(f.kcmil, [trace](std::u16string_view name, Extended value, std::u16string_view unit) {
            Record(trace, name, value, unit);
        });
    f.mils = steps.mils;
    f.diameter = steps.diameter;
    f.area = wire::AreaOfDiameter(f.diameter);
    Record(trace, u"S", f.area, kSquareMillimetre);
}

// d = 0,127 × 92 ^ ((36 − n) / 39).
void ComputeAwg(GaugeFigures &f, Trace *trace)
{
    Record(trace, u"d = 0,127 × r; r = 92 ^ ((36 − n) / 39); S = (d × d) × 0,785");
    // The subtraction is unsigned, so f.size must be at least kKcmilSizes; ComputeSize sends
    // smaller indexes to ComputeKcmil. Index 54 gives 54 − 15 − 3 = 36.
    f.gaugeNumber = Extended(static_cast<int>(f.size - kKcmilSizes) + kAwgFirstNumber);
    Record(trace, u"n", f.gaugeNumber);
    // Gauge 36 has exponent 0, so its diameter is 0.127 mm itself; 4/0 has 39 / 39 = 1 and so 92 ×
    // 0.127 = 11.684 mm. Thinner gauges than 36 get a negative exponent and a ratio below 1.
    f.exponent = (Extended(36) - f.gaugeNumber) / Extended(39);
    Record(trace, u"(36 − n) / 39", f.exponent);
    f.ratio = pow(Extended(92), f.exponent);
    Record(trace, u"r", f.ratio);
    f.diameter = wire::DecimalConstant(u"0,127") * f.ratio;
    Record(trace, u"d", f.diameter, kMillimetre);
    f.area = wire::AreaOfDiameter(f.diameter);
    Record(trace, u"S", f.area, kSquareMillimetre);
}

// d = inches × 25,4.
void ComputeSwg(GaugeFigures &f, Trace *trace)
{
    Record(trace, u"d = дюймы × 25,4; S = (d × d) × 0,785");
    // The table's texts use a point whatever separator the user has, and each is a plain decimal,
    // so the result can be dereferenced. "0.128" becomes 0.128 × 25.4 = 3.2512 mm.
    f.inches = *numbertext::ParseNumber(kSwgInches[f.size], u'.');
    Record(trace, u"дюймы", f.inches);
    f.diameter = f.inches * wire::DecimalConstant(u"25,4");
    Record(trace, u"d", f.diameter, kMillimetre);
    f.area = wire::AreaOfDiameter(f.diameter);
    Record(trace, u"S", f.area, kSquareMillimetre);
}

// d = sqrt(1,27 × S) from the nominal area.
void ComputeMetric(GaugeFigures &f, Trace *trace)
{
    Record(trace, u"d = sqrt(1,27 × S)");
    // Here the area is the given figure and the diameter follows from it, the reverse of the other
    // series: 2.5 mm² gives the root of 3.175, about 1.782 mm.
    f.area = wire::DecimalConstant(kMetricNames[f.size]);
    Record(trace, u"S", f.area, kSquareMillimetre);
    f.diameter = wire::DiameterOfArea(f.area);
    Record(trace, u"d", f.diameter, kMillimetre);
}

// Fills in the figures of f.size, which must already be an index within the series. Without a
// resistivity only the size's own figures are set and f.resistance is left alone.
void ComputeSize(GaugeSeries series, GaugeFigures &f, Trace *trace)
{
    switch (series) {
    case GaugeSeries::Awg:
        if (f.size < kKcmilSizes)
            ComputeKcmil(f, trace);
        else
            ComputeAwg(f, trace);
        break;
    case GaugeSeries::Swg: ComputeSwg(f, trace); break;
    case GaugeSeries::Metric: ComputeMetric(f, trace); break;
    }
    if (f.resistivity) {
        // The resistance calculation for 1 m: by the area for a metric size, else by the diameter.
        const bool byArea = series == GaugeSeries::Metric;
        Record(trace, byArea ? u"R1 = p × 1 / S" : u"R1 = 1,27 × p × 1 / (d × d)");
        Record(trace, u"p", *f.resistivity, kResistivity);
        // A metric size is divided by its nominal area, which avoids the rounding of the derived
        // diameter's root: p = 0.0175 and S = 2.5 give 0.007 Ohm. No trace is passed, so only the
        // finished R1 appears in the working.
        f.resistance = wire::Resistance(*f.resistivity, byArea ? f.area : f.diameter, Extended(1),
                                        byArea ? Measure::Area : Measure::Diameter);
        Record(trace, u"R1", f.resistance, kOhm);
    }
}

// The figure as the program prints it: the number its text reads back as.
Extended Printed(Extended value)
{
    // The buffer gets no terminator; the count FormatNumber returns sets the length of the view. A
    // value written as "NAN" or "INF" does not read back and is returned unchanged.
    char16_t text[numbertext::kMaxFormattedLength];
    return numbertext::ParseNumber({text, numbertext::FormatNumber(value, u'.', text)}, u'.').value_or(value);
}

// Every size's printed diameter or area, computed once: matching a wire
// compares it with all of them.
std::span<const Extended> PrintedFigures(GaugeSeries series, Measure measure)
{
    using Figures = std::array<std::vector<Extended>, 2>;  // diameters, areas
    // Filled on the first call and constant afterwards, so the returned spans stay valid while the
    // program runs. The outer array is indexed by the enumerator's value, which must therefore
    // stay within 0 to 2.
    static const std::array<Figures, 3> printed = [] {
        std::array<Figures, 3> all;
        for (GaugeSeries each : {GaugeSeries::Awg, GaugeSeries::Swg, GaugeSeries::Metric}) {
            Figures &figures = all[static_cast<std::size_t>(each)];
            for (std::size_t index = 0; index < Names(each).size(); ++index) {
                GaugeFigures f;
                f.size = index;
                ComputeSize(each, f, nullptr);
                figures[0].push_back(Printed(f.diameter));
                figures[1].push_back(Printed(f.area));
            }
        }
        return all;
    }();
    return printed[static_cast<std::size_t>(series)][measure == Measure::Diameter ? 0 : 1];
}

// How a wire was matched: the measure compared, the wire's figure in it,
// the sizes around it (thickest first, so `up` is the thinnest size at
// least as thick and `down` the thickest at most as thick) and the choice.
struct Matching {
    Measure compared = Measure::Diameter;
    // The figure in the measure `compared`: for a metric size sought by diameter, the area worked
    // out from that diameter.
    Extended wire;
    bool areaOfDiameter = false;                 // a diameter compared by its area
    std::optional<std::size_t> printedDiameter;  // the metric size whose printed diameter the wire is
    std::optional<std::size_t> up, down;
    // Set only when the nearest of two different sizes had to be decided; RecordMatching tells
    // that case by their presence.
    std::optional<Extended> wireSquare, neighboursProduct;  // nearest between two sizes
    // Stays empty when the series has no size on the side asked for, or, for the nearest, when
    // either side is missing.
    std::optional<std::size_t> chosen;
};

// Depends on the figures falling with the index: `up` is overwritten until the last size thick
// enough, while `down` keeps the first one thin enough. Among the metric areas a wire of 3 mm²
// gets `up` 24 (4) and `down` 25 (2.5). A wire equal to a size gets that index in both; one
// thicker than the whole series leaves `up` empty, one thinner leaves `down` empty.
void FindNeighbours(std::span<const Extended> figures, Matching &m)
{
    for (std::size_t size = 0; size < figures.size(); ++size) {
        if (figures[size] >= m.wire)
            m.up = size;
        if (figures[size] <= m.wire && !m.down)
            m.down = size;
    }
}

Matching Match(GaugeSeries series, Extended given, Measure measure, GaugeRounding rounding)
{
    Matching m;
    m.areaOfDiameter = series == GaugeSeries::Metric && measure == Measure::Diameter;
    m.compared = m.areaOfDiameter ? Measure::Area : measure;
    // The computed area is rounded like the table's figures, so both sides of the comparison carry
    // 15 significant digits.
    m.wire = m.areaOfDiameter ? Printed(wire::AreaOfDiameter(given)) : given;
    if (m.areaOfDiameter) {
        const auto diameters = PrintedFigures(series, Measure::Diameter);
        // Metric diameters are made with 1.27 and turned back into areas with 0.785, and 1.27 ×
        // 0.785 is 0.99695, not 1. The printed diameter of 2.5 mm² would thus come back as about
        // 2.492, and rounding down would choose 1.5. Looking the diameter up first gives such a
        // wire its own size under every rounding.
        if (const auto at = std::find(diameters.begin(), diameters.end(), given); at != diameters.end())
            m.printedDiameter = m.up = m.down = static_cast<std::size_t>(at - diameters.begin());
    }
    const auto figures = PrintedFigures(series, m.compared);
    if (!m.printedDiameter)
        FindNeighbours(figures, m);
    switch (rounding) {
    case GaugeRounding::Up: m.chosen = m.up; break;
    case GaugeRounding::Down: m.chosen = m.down; break;
    case GaugeRounding::Nearest:
        // A wire beyond either end of the series gets no nearest size, even though one neighbour
        // exists.
        if (!m.up || !m.down)
            break;
        if (*m.up == *m.down) {
            m.chosen = m.up;
            break;
        }
        // Nearness is by ratio, not by difference: the border is the geometric mean of the
        // neighbours, compared in squares to spare a root. Between 4 and 2.5 the product is 10, so
        // 3 (9) goes to 2.5 and 3.2 (10.24) goes to 4. On equality the thicker size wins.
        m.wireSquare = m.wire * m.wire;
        m.neighboursProduct = figures[*m.up] * figures[*m.down];
        m.chosen = *m.wireSquare >= *m.neighboursProduct ? m.up : m.down;
        break;
    }
    return m;
}

// The matching's working: the measure compared, the two sizes around the
// wire and the choice between them.
void RecordMatching(Trace &trace, GaugeSeries series, const Matching &m)
{
    const bool byDiameter = m.compared == Measure::Diameter;
    const std::u16string_view unit = wire::Unit(m.compared);
    const std::u16string thick = byDiameter ? u"d1" : u"S1", thin = byDiameter ? u"d2" : u"S2";
    if (m.areaOfDiameter)
        trace.Value(u"площадь провода S0 = (d0 × d0) × 0,785", m.wire, unit);
    if (m.printedDiameter)
        trace.Formula(u"d0 равен диаметру размера " + std::u16string(Names(series)[*m.printedDiameter]));
    trace.Formula(byDiameter ? u"сравниваются диаметры: d1 — ближайший размер не тоньше провода; d2 — не толще"
                             : u"сравниваются площади: S1 — ближайший размер не тоньше провода; S2 — не толще");
    const auto figures = PrintedFigures(series, m.compared);
    if (m.up)
        trace.Value(thick + u" (" + SizeName(series, *m.up) + u")", figures[*m.up], unit);
    else
        trace.Formula(u"размера не тоньше провода в ряду нет");
    if (m.down)
        trace.Value(thin + u" (" + SizeName(series, *m.down) + u")", figures[*m.down], unit);
    else
        trace.Formula(u"размера не толще провода в ряду нет");
    // Without a choice the working ends at the neighbours; MatchGauge then reports kOutsideSeries.
    if (!m.chosen)
        return;
    const std::u16string chosen = SizeName(series, *m.chosen);
    if (m.neighboursProduct) {
        const std::u16string wireSquare = byDiameter ? u"d0 × d0" : u"S0 × S0", product = thick + u" × " + thin;
        trace.Value(wireSquare, *m.wireSquare);
        trace.Value(product, *m.neighboursProduct);
        // The sign is taken from the choice already made, so the written line cannot disagree with
        // it.
        trace.Formula(wireSquare + (m.chosen == m.up ? u" ≥ " : u" < ") + product + u": " + chosen);
    } else if (m.up == m.down) {
        // Something was chosen, so equal neighbours here are one and the same size and not two
        // empty values.
        trace.Formula(chosen + u": провод равен ему");
    } else {
        trace.Formula(chosen + (m.chosen == m.up ? u": ближайший не тоньше провода" : u": ближайший не толще провода"));
    }
}

// The warnings about a size's figures: a resistivity, and so a resistance of 1 m, below zero.
void SizeWarnings(const GaugeFigures &f, char16_t separator, Warnings &warnings)
{
    if (!f.resistivity)
        return;
    WarnIfNegative(warnings, kResistivityName, *f.resistivity, kResistivity, separator);
    WarnIfNegative(warnings, u"сопротивление 1 м", f.resistance, kOhm, separator);
}

}  // namespace

std::span<const std::u16string_view> GaugeSizeNames(GaugeSeries series) { return Names(series); }

// Counts the names from the series' thickest n/0 down to 1/0; FindGaugeSize uses the count to
// place a name made up of zeros.
std::size_t GaugeZeroSizes(GaugeSeries series)
{
    switch (series) {
    case GaugeSeries::Awg: return 4;
    case GaugeSeries::Swg: return 7;
    case GaugeSeries::Metric: return 0;
    }
    return 0;
}

std::optional<std::size_t> FindGaugeSize(GaugeSeries series, std::u16string_view name, char16_t separator)
{
    const auto names = Names(series);
    if (series == GaugeSeries::Metric) {
        // Metric names are compared as numbers, the typed one read with the user's separator and
        // the table's with a comma, so "2,50" finds "2,5" where the separator is a comma. A text
        // that is no number leaves `area` empty and the loop does not run.
        const std::optional<Extended> area = numbertext::ParseNumber(numbertext::TrimControls(name), separator);
        for (std::size_t size = 0; area && size < names.size(); ++size)
            if (wire::DecimalConstant(names[size]) == *area)
                return size;
        return std::nullopt;
    }
    for (std::size_t size = 0; size < names.size(); ++size)
        if (names[size] == name)
            return size;
    const std::size_t zeros = GaugeZeroSizes(series);
    // A name of k zeros means k/0: "00" gives 15 + 4 − 2 = 17 in AWG and 0 + 7 − 2 = 5 in SWG,
    // both 2/0. More zeros than the series has are not taken here.
    if (!name.empty() && name.size() <= zeros && name.find_first_not_of(u'0') == std::u16string_view::npos)
        return KcmilSizes(series) + zeros - name.size();
    // A bare number is not ambiguous: the gauge names stop at 56 and the kcmil numbers start at
    // 250.
    if (series == GaugeSeries::Awg)
        return FindKcmilSize(name);
    return std::nullopt;
}

GaugeOutcome GaugeSize(GaugeSeries series, std::size_t size, std::optional<NumberInput> resistivity, char16_t separator,
                       Trace *trace)
{
    Stages stages(separator, trace);
    GaugeOutcome result;
    GaugeFigures &f = result.figures;
    f.size = size;
    Extended p;
    // Read without a name, since ComputeSize records p beside the resistance formula.
    if (resistivity && !stages.Read({{*resistivity, p}})) {
        result.outcome = stages.Finish();
        return result;
    }
    // Set only after a successful read, because its presence is what makes ComputeSize work out a
    // resistance.
    if (resistivity)
        f.resistivity = p;
    if (stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] { ComputeSize(series, f, trace); }))
        SizeWarnings(f, separator, result.warnings);
    result.outcome = stages.Finish();
    return result;
}

GaugeMatch MatchGauge(GaugeSeries series, Text wireText, Measure measure, GaugeRounding rounding,
                      std::optional<NumberInput> resistivity, char16_t separator, Trace *trace)
{
    GaugeMatch match;
    GaugeFigures &f = match.figures;
    Stages stages(separator, trace);
    const bool byDiameter = measure == Measure::Diameter;
    Extended x, p;
    // The wire is read before the resistivity, so an unread place of 0 means the wire and 1 the
    // resistivity.
    if (!stages.Read({{wireText, x, byDiameter ? u"диаметр провода d0" : u"площадь провода S0", wire::Unit(measure)}})
        || (resistivity && !stages.Read({{*resistivity, p}}))) {
        match.outcome = stages.Finish();
        return match;
    }
    if (resistivity)
        f.resistivity = p;
    std::optional<std::size_t> chosen;
    // Zero and negative wires end here with a message of their own, so the matching works on a
    // positive figure and no root of a negative area is taken.
    if (!(x > 0))
        stages.Report(byDiameter ? kWireDiameterNotPositive : kWireAreaNotPositive);
    else if (stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
                 match.wireDiameter = byDiameter ? x : wire::DiameterOfArea(x);
                 const Matching m = Match(series, x, measure, rounding);
                 // Recorded before the choice is tested, so the working also shows why no size was
                 // found.
                 if (trace)
                     RecordMatching(*trace, series, m);
                 chosen = m.chosen;
                 // Leaving the body early is no error to the stage: Compute still returns true,
                 // and the empty `chosen` then leads to the kOutsideSeries report. If Compute
                 // fails, that report is skipped and the stage's own ending stands.
                 if (!chosen)
                     return;
                 f.size = *chosen;
                 ComputeSize(series, f, trace);
                 SizeWarnings(f, separator, match.warnings);
             })
             && !chosen)
        stages.Report(kOutsideSeries);
    match.outcome = stages.Finish();
    return match;
}

}  // namespace calc
