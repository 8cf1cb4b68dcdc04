#pragma once

// A heating element from its power and mains voltage: the wire from the
// heating-element table (or as given), its length and its surface load.

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/Extended.h"
#include "core/Trace.h"

#include <optional>

namespace calc {

inline constexpr char16_t kPowerNotPositive[] = u"мощность должна быть больше нуля";
inline constexpr char16_t kVoltageNotPositive[] = u"напряжение должно быть больше нуля";
inline constexpr char16_t kBeyondHeatingTable[] =
    u"ток больше 7 А: таблица нагревательных элементов кончается на 7 А (задайте диаметр --diameter)";

struct HeaterFigures {
    Extended power, voltage, resistivity, alpha;
    Extended current;         // I = P / U
    Extended hotResistance;   // R = (U × U) / P
    Extended coldFactor;      // ((700 − 18) × a) + 1
    Extended coldResistance;  // R / coldFactor, at 18 °C
    Extended diameter;        // mm
    std::optional<Extended> tableDiameter;  // the table's diameter for I, where the table reaches I
    Extended length;          // m
    Extended surfaceLoad;     // W/cm²
};

struct HeaterOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    HeaterFigures figures;
    // A diameter from the table for a material other than nichrome, a given
    // diameter thinner than the table's or beyond its currents, a resistivity,
    // resistance or length below zero.
    Warnings warnings;
};

// d from the table for the smallest permissible current at least I, unless
// `diameter` is given; L = ((d × d) × (0,785 × R18)) / p; the surface load
// q = P / (((3,14 × d) × L) × 10). The heating-element table was made for
// nichrome: `nichrome` says whether the material is nichrome (false for any
// other material and for coefficients of one's own). Reads P, U, p, a, then
// the diameter.
HeaterOutcome Heater(Text power, Text voltage, NumberInput resistivity, NumberInput alpha, std::optional<Text> diameter,
                     bool nichrome, char16_t separator, Trace *trace = nullptr);

}  // namespace calc
