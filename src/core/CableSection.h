#pragma once

// The cross-section a load needs, by the installation rules' tables of
// permissible continuous current (PermissibleCurrents.h): the design current,
// the column of the laying, the correction factors for bundled wires, four
// cores and the ambient temperature, the smallest section that carries the
// current (and the breaker's rating), then the smallest not smaller whose
// voltage drop over the run stays within the permitted per cent.

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/Extended.h"
#include "core/PermissibleCurrents.h"
#include "core/Trace.h"

#include <optional>

namespace calc {

// How the line is laid: wires openly (or on trays in one row), wires in one
// pipe, a cable in air, a cable in ground.
enum class Laying { Open, Pipe, Air, Ground };

// What a user gives, as texts (absent: not given).
struct SectionRequest {
    // The load: the current, or the power with the voltage.
    std::optional<Text> current;
    std::optional<Text> power;
    std::optional<Text> voltage;  // U; the line voltage for three phases; needed for power and for length
    bool threePhase = false;
    std::optional<Text> cosPhi;   // default 1
    Conductor conductor = Conductor::Copper;
    Laying laying = Laying::Open;
    // Pipe: single-core wires when `cores` is 0, their loaded count in
    // `wires` (default 2 for one phase, 3 for three); one two- or three-core
    // wire when `cores` is 2 or 3. Air: 1 to 4 cores; ground: 2 to 4.
    int cores = 0;
    std::optional<Text> wires;
    std::optional<Text> ambient;  // °C; default 25, 15 in ground
    std::optional<Text> length;   // m, one way: with it the drop is checked
    std::optional<Text> maxDrop;  // per cent, default 5
    std::optional<Text> breaker;  // the breaker's rating In, A
};

// A factor of two decimals, in hundredths (100 is a factor of 1).
using Hundredths = int;

struct SectionFigures {
    Extended current;                  // I, the design current
    const CurrentTable *table = nullptr;
    int column = 0;                    // the column of `table` used
    Hundredths bundled = 100;          // kN, wires in one pipe past four
    Hundredths fourCores = 100;        // k4, a four-core cable
    Hundredths temperature = 100;      // kt
    // k = kN × k4 × kt, exactly, in millionths.
    long Factor() const { return long{bundled} * fourCores * temperature; }
    int heatingRow = -1;               // the section by heating, a row of `table`
    Extended heatingPermissible;       // its Iдоп
    std::optional<int> dropRow;        // the section by drop, with a length
    int sectionRow = -1;               // the section: the larger of the two
    Extended permissible;              // its Iдоп
    std::optional<Extended> drop;      // its ΔU, V, with a length
    std::optional<Extended> dropPercent;  // its ΔU%, with a length
};

struct SectionOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    SectionFigures figures;
    Warnings warnings;  // e.g. a breaker rated below the design current
};

// The whole calculation, recording its working in `trace` when there is one.
SectionOutcome CableSection(const SectionRequest &request, char16_t separator, Trace *trace = nullptr);

}  // namespace calc
