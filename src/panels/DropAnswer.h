#pragma once

// The drop mode's adapter: the voltage drop and the power lost over a run of cable.

#include "core/VoltageDrop.h"
#include "panels/DesignAnswer.h"

#include <QString>

namespace design {

// The inputs an error can be about.
enum class DropInput { Current, Length, Wire, Resistivity, Voltage };

struct DropTexts {
    QString current, length, wire;
    calc::Measure measure = calc::Measure::Diameter;
    QString resistivity;
    bool threePhase = false;
    QString voltage;  // blank: none
};

// Results: drop, loss, drop in per cent.
Answer Drop(const DropTexts &in, char16_t separator);

}  // namespace design
