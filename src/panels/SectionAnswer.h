#pragma once

// The section mode's adapter: the cross-section a load needs, and the table it reads.

#include "core/CableSection.h"
#include "panels/DesignAnswer.h"

#include <QString>

namespace design {

// The inputs an error can be about.
enum class SectionField { Current, Power, Voltage, CosPhi, Wires, Ambient, Length, MaxDrop, Breaker, Cores, Efficiency, Ze };

struct SectionTexts {
    bool byPower = false;  // the load as power with voltage and cos φ, else as current
    QString current, power, voltage, cosPhi;  // cos φ blank: 1
    QString efficiency;  // with the power; blank: 1
    bool threePhase = false;
    calc::Conductor conductor = calc::Conductor::Copper;
    calc::Laying laying = calc::Laying::Open;
    int cores = 0;  // as calc::SectionRequest: 0 for single-core wires in a pipe
    QString wires;  // single-core wires in a pipe; blank: 2, or 3 for three phases
    QString ambient, length, maxDrop, breaker;  // blank: 25 °C (15 in ground), no drop checked, 5 %, no breaker
    calc::Curve curve = calc::Curve::C;
    QString ze;  // the supply's loop at the line's start; blank: no disconnection checked
};

// The table a section calculation reads, with what it takes from it.
struct SectionMarks {
    const calc::CurrentTable *table = &calc::kWireCurrents;
    calc::Conductor conductor = calc::Conductor::Copper;
    std::optional<int> column;  // the laying's column, unless the tables have none for it
    std::optional<int> row;     // the section chosen, when the inputs give one
};

// Results: design current, correction factor, section by heating and its
// permissible current, section by drop (with a length), section by
// disconnection (with a breaker and Ze), the section and its permissible
// current, with a length its voltage drop in volts and in per cent, and with
// a breaker and Ze the fault current at its far end.
Answer Section(const SectionTexts &in, char16_t separator);
// The table of the inputs' laying and material, its column and the section
// the calculation chooses; the column is marked even where the load is not
// given yet.
SectionMarks SectionTable(const SectionTexts &in, char16_t separator);

}  // namespace design
