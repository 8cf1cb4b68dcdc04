#pragma once

// The heater mode's adapter: the heating element and, with a mandrel, its coil.

#include "core/Heater.h"
#include "core/HeaterCoil.h"
#include "panels/DesignAnswer.h"

#include <QString>

namespace design {

// The inputs an error can be about.
enum class HeaterInput { Power, Voltage, Resistivity, Alpha, Diameter, Mandrel, Pitch };

struct HeaterTexts {
    QString power, voltage, resistivity, alpha;
    QString diameter;  // blank: the heating-element table's
    bool nichrome = true;  // the material the heating-element table was made for
    QString mandrel;       // blank: no coil
    QString pitch;         // blank: twice the wire's diameter
};

// Results: current, hot and cold resistance, diameter, length, surface load
// and, with a mandrel, the coil's mean diameter, turns and length.
Answer Heater(const HeaterTexts &in, char16_t separator);

}  // namespace design
