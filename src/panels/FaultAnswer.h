#pragma once

// The fault mode's adapter: the single-phase fault at the line's far end,
// whether the protective device disconnects it, the longest line it does,
// and with a time or an I²t the protective conductor's thermal withstand.

#include "core/FaultLoop.h"
#include "panels/DesignAnswer.h"

#include <QString>
#include <optional>

namespace design {

// The window's own message where both a time and an I²t are given: one of
// them gives the protective conductor's smallest section.
inline const QString kTimeAndLetThrough = QStringLiteral("ЗАДАЙТЕ ВРЕМЯ ОТКЛЮЧЕНИЯ ИЛИ I²t, НЕ ОБА");

// The inputs an error can be about, each a field of the panel.
// In the order of calc::FaultInput.
enum class FaultField { Voltage, Length, Area, PeArea, Resistivity, Alpha, ConductorTemp, Supply, Breaker, TripCurrent,
                        Cmin, Time, LetThrough };
static_assert(static_cast<int>(FaultField::LetThrough) == static_cast<int>(calc::FaultInput::LetThrough));

struct FaultTexts {
    QString voltage;
    bool threePhase = false;
    QString length, area, peArea;  // Spe blank: S
    QString resistivity, alpha;    // p at 18 °C and a, as the material box gives them
    std::optional<calc::Conductor> conductor = calc::Conductor::Copper;  // nullopt: no k
    QString conductorTemp;         // blank: 65 °C
    bool bySupplyCurrent = false;  // the supply as Ik0, else as Ze
    QString supply;                // Ze or Ik0
    bool byBreaker = true;         // a breaker In with its curve, else another device's Ia
    QString breaker;
    calc::Curve curve = calc::Curve::C;
    QString tripCurrent;
    QString cmin;                  // blank: 1
    QString time, letThrough;      // blank both: no thermal check
    calc::PeInsulation insulation = calc::PeInsulation::Pvc;
};

// Results: the line's loop, the loop, the fault current, the device's trip
// current, the verdict, the largest loop, the longest line, and with a time
// or an I²t the smallest protective conductor and its verdict.
Answer Fault(const FaultTexts &in, char16_t separator);

}  // namespace design
