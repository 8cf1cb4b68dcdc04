#pragma once

// The standard wire sizes: the American gauge (AWG), the British standard
// gauge (SWG) and the metric series of nominal cross-sections, each size's
// diameter and area computed in the extended number, and the standard size
// for a wire.

#include "core/Calculations.h"
#include "core/Extended.h"
#include "core/Trace.h"
#include "core/WireConstants.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

enum class GaugeSeries { Awg, Swg, Metric };
// How a wire between two sizes is matched: up to the thinnest size at least
// as thick, down to the thickest at most as thick, or to the nearer by the
// geometric middle of the two sizes' figures.
enum class GaugeRounding { Nearest, Up, Down };

inline constexpr char16_t kOutsideSeries[] = u"провод вне ряда стандартных размеров";
inline constexpr char16_t kWireDiameterNotPositive[] = u"диаметр провода должен быть больше нуля";
inline constexpr char16_t kWireAreaNotPositive[] = u"площадь сечения провода должна быть больше нуля";

// The AWG sizes thicker than 4/0 are named by their area in thousands of
// circular mils ("250 kcmil"); a circular mil is the area of a circle one mil
// across.
inline constexpr std::u16string_view kKcmil = u"kcmil";

// The sizes of a series, thickest first, by their names ("2000 kcmil", "4/0",
// "24"; for the metric series the nominal area written with a comma, "2,5").
std::span<const std::u16string_view> GaugeSizeNames(GaugeSeries series);
// How many sizes of the series are n/0 sizes, written also as n zeros
// ("0000" = 4/0, "0" = 1/0): 4 for AWG, 7 for SWG, none for the metric series.
std::size_t GaugeZeroSizes(GaugeSeries series);
// The size called `name`: an AWG or SWG size by its name or its zeros, an AWG
// size past 4/0 also by its number with "kcmil" joined on ("250kcmil") or
// alone ("250": gauge numbers end at 56, so the two never meet), a metric size by its nominal area read as a number in `separator`
// ("2,50", "1,0"); nothing when the series has no such size.
std::optional<std::size_t> FindGaugeSize(GaugeSeries series, std::u16string_view name, char16_t separator);

// The diameter of a size of N kcmil: a circle of 1000 × N circular mils is
// sqrt(1000 × N) mils across. Each step from the one before in this one order
// of operations, over the program's number or, where the backends are
// compared, one backend's; `record(name, value, unit)` is told each step.
template <class Number>
struct KcmilSteps {
    Number circularMils;  // 1000 × N
    Number mils;          // sqrt(1000 × N): the diameter in mils
    Number diameter;      // d = 0,0254 × sqrt(1000 × N), mm
};
template <class Number, class Recorder>
KcmilSteps<Number> KcmilDiameter(Number kcmil, Recorder &&record)
{
    constexpr std::u16string_view kMm = u"мм";
    KcmilSteps<Number> k;
    k.circularMils = Number(1000) * kcmil;
    record(u"1000 × N", k.circularMils, std::u16string_view());
    k.mils = sqrt(k.circularMils);
    record(u"sqrt(1000 × N)", k.mils, std::u16string_view());
    k.diameter = Number::FromEncoding(kMilInMillimetres.Encoding()) * k.mils;
    record(u"d", k.diameter, kMm);
    return k;
}

// One size and how its figures came about.
struct GaugeFigures {
    std::size_t size = 0;
    Extended gaugeNumber;    // AWG: n, −3 for 4/0 … 56
    Extended exponent;       // AWG: (36 − n) / 39
    Extended ratio;          // AWG: 92 ^ exponent
    Extended kcmil;          // AWG past 4/0: N, the area in thousands of circular mils
    Extended mils;           // AWG past 4/0: sqrt(1000 × N), the diameter in mils
    Extended inches;         // SWG: the diameter in inches
    Extended diameter;       // mm
    Extended area;           // mm²
    std::optional<Extended> resistivity;
    Extended resistance;     // of 1 m, with a resistivity (Ohm)
};

// The figures of one size, with the resistance of 1 m when a resistivity is
// given, and the warnings about them (in the separator given).
struct GaugeOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    GaugeFigures figures;
    std::vector<std::u16string> warnings;
};
// Reads the resistivity, if any.
GaugeOutcome GaugeSize(GaugeSeries series, std::size_t size, std::optional<NumberInput> resistivity, char16_t separator,
                       Trace *trace = nullptr);

// The standard size for a wire given by its diameter or its area, above
// zero. The wire is compared in the measure given with each size's figure in
// that measure as the program prints it, so that a size's printed diameter or
// area is that size; a metric size, being its nominal area, is compared by
// area: a diameter by the area (d × d) × 0,785 the program gives for it,
// unless it is a metric size's printed diameter. Reads the wire, then the
// resistivity.
struct GaugeMatch : GaugeOutcome {
    Extended wireDiameter;  // the wire's diameter: given, or sqrt(1,27 × S)
};
GaugeMatch MatchGauge(GaugeSeries series, Text wireText, Measure measure, GaugeRounding rounding,
                      std::optional<NumberInput> resistivity, char16_t separator, Trace *trace = nullptr);

}  // namespace calc
