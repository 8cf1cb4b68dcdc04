#include "core/WireGauges.h"

#include "core/DecimalSeparator.h"
#include "core/NumberText.h"
#include "core/Stages.h"
#include "core/WireFormulas.h"

#include <array>
#include <vector>

namespace calc {
namespace {

constexpr std::array<std::u16string_view, 60> kAwgNames = {
    u"4/0", u"3/0", u"2/0", u"1/0", u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"10", u"11",
    u"12",  u"13",  u"14",  u"15",  u"16", u"17", u"18", u"19", u"20", u"21", u"22", u"23", u"24", u"25", u"26",
    u"27",  u"28",  u"29",  u"30",  u"31", u"32", u"33", u"34", u"35", u"36", u"37", u"38", u"39", u"40", u"41",
    u"42",  u"43",  u"44",  u"45",  u"46", u"47", u"48", u"49", u"50", u"51", u"52", u"53", u"54", u"55", u"56"};
constexpr std::array<std::u16string_view, 4> kAwgZeros = {u"0000", u"000", u"00", u"0"};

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

constexpr int kAwgFirstNumber = -3;  // 4/0

std::span<const std::u16string_view> Names(GaugeSeries series)
{
    switch (series) {
    case GaugeSeries::Awg: return kAwgNames;
    case GaugeSeries::Swg: return kSwgNames;
    case GaugeSeries::Metric: return kMetricNames;
    }
    return {};
}

// d = 0,127 × 92 ^ ((36 − n) / 39).
void ComputeAwg(GaugeFigures &f)
{
    f.gaugeNumber = Extended(static_cast<int>(f.size) + kAwgFirstNumber);
    f.exponent = (Extended(36) - f.gaugeNumber) / Extended(39);
    f.ratio = pow(Extended(92), f.exponent);
    f.diameter = wire::DecimalConstant(u"0,127") * f.ratio;
    f.area = wire::AreaOfDiameter(f.diameter);
}

// d = inches × 25,4.
void ComputeSwg(GaugeFigures &f)
{
    f.inches = *numbertext::ParseNumber(kSwgInches[f.size], u'.');
    f.diameter = f.inches * wire::DecimalConstant(u"25,4");
    f.area = wire::AreaOfDiameter(f.diameter);
}

void ComputeMetric(GaugeFigures &f)
{
    f.area = wire::DecimalConstant(kMetricNames[f.size]);
    f.diameter = wire::DiameterOfArea(f.area);
}

void ComputeSize(GaugeSeries series, GaugeFigures &f)
{
    switch (series) {
    case GaugeSeries::Awg: ComputeAwg(f); break;
    case GaugeSeries::Swg: ComputeSwg(f); break;
    case GaugeSeries::Metric: ComputeMetric(f); break;
    }
    if (f.resistivity) {
        // The resistance calculation for 1 m: by the area for a metric size, else by the diameter.
        const bool byArea = series == GaugeSeries::Metric;
        f.resistance = wire::Resistance(*f.resistivity, byArea ? f.area : f.diameter, Extended(1),
                                        byArea ? Measure::Area : Measure::Diameter);
    }
}

// Every size's diameter, computed once: matching a wire compares it with all of them.
Extended DiameterOf(GaugeSeries series, std::size_t size)
{
    static const std::array<std::vector<Extended>, 3> diameters = [] {
        std::array<std::vector<Extended>, 3> all;
        for (GaugeSeries each : {GaugeSeries::Awg, GaugeSeries::Swg, GaugeSeries::Metric}) {
            for (std::size_t index = 0; index < Names(each).size(); ++index) {
                GaugeFigures f;
                f.size = index;
                ComputeSize(each, f);
                all[static_cast<std::size_t>(each)].push_back(f.diameter);
            }
        }
        return all;
    }();
    return diameters[static_cast<std::size_t>(series)][size];
}

// Sizes run thickest first; answers the index, or nothing outside the series.
std::optional<std::size_t> Match(GaugeSeries series, Extended d, GaugeRounding rounding)
{
    const std::size_t count = Names(series).size();
    // The thinnest size at least as thick as d, and the thickest at most as thick.
    std::optional<std::size_t> up, down;
    for (std::size_t size = 0; size < count; ++size) {
        const Extended sized = DiameterOf(series, size);
        if (sized >= d)
            up = size;
        if (sized <= d && !down)
            down = size;
    }
    switch (rounding) {
    case GaugeRounding::Up: return up;
    case GaugeRounding::Down: return down;
    case GaugeRounding::Nearest:
        break;
    }
    if (!up || !down)
        return std::nullopt;
    if (*up == *down)
        return up;
    const Extended thick = DiameterOf(series, *up);
    const Extended thin = DiameterOf(series, *down);
    return d * d >= thin * thick ? up : down;
}

}  // namespace

std::span<const std::u16string_view> GaugeSizeNames(GaugeSeries series) { return Names(series); }

std::optional<std::size_t> FindGaugeSize(GaugeSeries series, std::u16string_view name, char16_t separator)
{
    const auto names = Names(series);
    for (std::size_t size = 0; size < names.size(); ++size)
        if (WithSeparator(names[size], separator) == name)
            return size;
    if (series == GaugeSeries::Awg)
        for (std::size_t size = 0; size < kAwgZeros.size(); ++size)
            if (kAwgZeros[size] == name)
                return size;
    return std::nullopt;
}

GaugeOutcome GaugeSize(GaugeSeries series, std::size_t size, std::optional<Text> resistivity, char16_t separator)
{
    Stages stages(separator);
    GaugeOutcome result;
    result.figures.size = size;
    Extended p;
    if (resistivity && !stages.Read({{*resistivity, p}}))
        return {stages.Finish(), result.figures};
    if (resistivity)
        result.figures.resistivity = p;
    stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] { ComputeSize(series, result.figures); });
    result.outcome = stages.Finish();
    return result;
}

GaugeMatch MatchGauge(GaugeSeries series, Text wireText, Measure measure, GaugeRounding rounding,
                      std::optional<Text> resistivity, char16_t separator)
{
    GaugeMatch match;
    Stages stages(separator);
    Extended x;
    std::optional<std::size_t> size;
    if (stages.Read({{wireText, x}}) && stages.Compute({kInvalidOpAsBadNumber}, [&] {
            match.wireDiameter = measure == Measure::Diameter ? x : wire::DiameterOfArea(x);
            size = Match(series, match.wireDiameter, rounding);
        })) {
        if (size)
            return {GaugeSize(series, *size, resistivity, separator), match.wireDiameter};
        stages.Report(kOutsideSeries);
    }
    match.size.outcome = stages.Finish();
    return match;
}

}  // namespace calc
