#pragma once

// The standard wire sizes: the American gauge (AWG), the British standard
// gauge (SWG) and the metric series of nominal cross-sections, each size's
// diameter and area computed in the extended number, and the standard size
// for a wire.

#include "core/Calculations.h"
#include "core/Extended.h"
#include "core/Trace.h"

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

// The sizes of a series, thickest first, by their names ("4/0", "24"; for the
// metric series the nominal area written with a comma, "2,5").
std::span<const std::u16string_view> GaugeSizeNames(GaugeSeries series);
// How many sizes of the series are n/0 sizes, written also as n zeros
// ("0000" = 4/0, "0" = 1/0): 4 for AWG, 7 for SWG, none for the metric series.
std::size_t GaugeZeroSizes(GaugeSeries series);
// The size called `name`: an AWG or SWG size by its name or its zeros, a
// metric size by its nominal area read as a number in `separator` ("2,50",
// "1,0"); nothing when the series has no such size.
std::optional<std::size_t> FindGaugeSize(GaugeSeries series, std::u16string_view name, char16_t separator);

// One size and how its figures came about.
struct GaugeFigures {
    std::size_t size = 0;
    Extended gaugeNumber;    // AWG: n, −3 for 4/0 … 56
    Extended exponent;       // AWG: (36 − n) / 39
    Extended ratio;          // AWG: 92 ^ exponent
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
GaugeOutcome GaugeSize(GaugeSeries series, std::size_t size, std::optional<Text> resistivity, char16_t separator,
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
                      std::optional<Text> resistivity, char16_t separator, Trace *trace = nullptr);

}  // namespace calc
