#pragma once

// The standard wire sizes: the American gauge (AWG), the British standard
// gauge (SWG) and the metric series of nominal cross-sections, each size's
// diameter and area computed in the extended number, and the standard size
// nearest to a wire.

#include "core/Calculations.h"
#include "core/Extended.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calc {

enum class GaugeSeries { Awg, Swg, Metric };
// How a wire between two sizes is matched: up to the thinnest size at least
// as thick, down to the thickest at most as thick, or to the nearer by the
// geometric middle of the two diameters.
enum class GaugeRounding { Nearest, Up, Down };

inline constexpr char16_t kOutsideSeries[] = u"провод вне ряда стандартных размеров";

// The sizes of a series, thickest first, by their names ("4/0", "24"; for the
// metric series the nominal area written with a comma, "2,5").
std::span<const std::u16string_view> GaugeSizeNames(GaugeSeries series);
// The size called `name` (written in `separator`; AWG "0000" … "0" stand for
// "4/0" … "1/0"), or nothing.
std::optional<std::size_t> FindGaugeSize(GaugeSeries series, std::u16string_view name, char16_t separator);

// One size and how its figures came about, for showing the working.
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

// The figures of one size, with the resistance of 1 m when a resistivity is given.
struct GaugeOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    GaugeFigures figures;
};
GaugeOutcome GaugeSize(GaugeSeries series, std::size_t size, std::optional<Text> resistivity, char16_t separator);

// The standard size for a wire given by its diameter or its area (an area
// is first turned into a diameter, d = sqrt(1,27 × S)).
struct GaugeMatch {
    GaugeOutcome size;
    Extended wireDiameter;  // the diameter matched
};
GaugeMatch MatchGauge(GaugeSeries series, Text wireText, Measure measure, GaugeRounding rounding,
                      std::optional<Text> resistivity, char16_t separator);

}  // namespace calc
