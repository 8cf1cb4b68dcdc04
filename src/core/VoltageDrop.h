#pragma once

// The voltage drop and the power lost over a run of cable: one phase (or
// direct current) over two conductors, or three phases, whose voltage is the
// line voltage (between two phases).

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/Extended.h"
#include "core/Trace.h"

#include <optional>

namespace calc {

struct DropFigures {
    Extended current, length, wire, resistivity;
    Extended resistance;  // R1, one conductor of the run's length
    Extended factor;      // 2, or sqrt(3) for three phases
    Extended drop;        // ΔU = (k × I) × R1
    Extended loss;        // ((I × I) × R1) × 2, or × 3
    std::optional<Extended> voltage;
    Extended percent;     // (ΔU / U) × 100, with a voltage
};

struct DropOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    DropFigures figures;
    // A resistivity or resistance below zero, a drop of more than 5 % either way.
    Warnings warnings;
};

// The percentage above which the drop is worth a warning.
inline constexpr int kDropWarningPercent = 5;

// Whether a run's figures include the loss Pп: a search over sections needs none.
enum class Loss { Computed, Skipped };

// The figures of a run whose I, L, wire, p and, where there is one, U are
// set: R1, k, ΔU, Pп (unless skipped) and ΔU%, each recorded in `trace`.
void ComputeDrop(DropFigures &figures, Measure measure, bool threePhase, Trace *trace = nullptr,
                 Loss loss = Loss::Computed);

// Reads I, L, the wire, p, then U.
DropOutcome VoltageDrop(Text current, Text length, Text diameterOrArea, Measure measure, NumberInput resistivity,
                        bool threePhase, std::optional<Text> voltage, char16_t separator, Trace *trace = nullptr);

}  // namespace calc
