#pragma once

// A heater's wire wound into a coil on a mandrel: how many turns, and how
// long the coil is, so that a heater can be taken from its power and voltage
// to a coil one can wind.

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/Extended.h"
#include "core/Trace.h"
#include "core/WireConstants.h"

#include <optional>
#include <string_view>

namespace calc {

inline constexpr char16_t kMandrelNotPositive[] = u"диаметр оправки должен быть больше нуля";
inline constexpr char16_t kPitchNotPositive[] = u"шаг намотки должен быть больше нуля";
inline constexpr char16_t kTurnsOverlap[] = u"шаг намотки меньше диаметра проволоки: витки легли бы друг на друга";

// The coil's steps, each computed from the one before in this one order of
// operations, over any number with the extended arithmetic: the program's,
// or one backend's where the backends are compared.
template <class Number>
struct CoilSteps {
    Number meanDiameter;   // Dm = D + d, mm
    Number circumference;  // 3,14 × Dm, mm (the program's own π, as in the heater's surface load)
    Number turnLength;     // t = sqrt(((3,14 × Dm) × (3,14 × Dm)) + (s × s)), mm
    Number turns;          // N = (L × 1000) / t
    Number length;         // l = N × s, mm: how far the wire advances along the mandrel
};

// The steps for a mandrel of D mm, a wire of d mm and L m, turns s mm apart
// (centre to centre); `record(name, value, unit)` is told each step as it is computed.
template <class Number, class Recorder>
CoilSteps<Number> WindCoil(Number mandrel, Number wireDiameter, Number pitch, Number wireLength, Recorder &&record)
{
    constexpr std::u16string_view kMm = u"мм";
    CoilSteps<Number> c;
    c.meanDiameter = mandrel + wireDiameter;
    record(u"Dm", c.meanDiameter, kMm);
    const Number pi = Number::FromEncoding(kDiameterToArea.Encoding()) * Number(4);
    c.circumference = pi * c.meanDiameter;
    record(u"3,14 × Dm", c.circumference, kMm);
    c.turnLength = sqrt((c.circumference * c.circumference) + (pitch * pitch));
    record(u"t", c.turnLength, kMm);
    c.turns = (wireLength * Number(1000)) / c.turnLength;
    record(u"N", c.turns, std::u16string_view());
    c.length = c.turns * pitch;
    record(u"l", c.length, kMm);
    return c;
}

struct CoilFigures {
    Extended mandrel;          // D, mm
    Extended pitch;            // s, mm: as given, or 2 × d
    bool pitchGiven = false;
    CoilSteps<Extended> steps;
};

struct CoilOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    CoilFigures figures;
    // Turns closer than 1,5 wire diameters, which may touch when the wire sags hot.
    Warnings warnings;
};

// The coil of a wire `wireDiameter` mm thick and `wireLength` m long (a
// heater's d and L) on a mandrel of `mandrel` mm, its turns `pitch` mm apart,
// or twice the wire's diameter without one. A mandrel or pitch not above zero
// and a pitch below the wire's diameter (turns lying on each other) end it.
// Reads D, then s.
CoilOutcome Coil(Extended wireDiameter, Extended wireLength, Text mandrel, std::optional<Text> pitch, char16_t separator,
                 Trace *trace = nullptr);

}  // namespace calc
