#pragma once

// Where the design window meets the core: the texts of a panel go in, and
// what the window shows comes out: the results' texts, the warnings and the
// working. Every figure is the core's (GaugeSize, MatchGauge, Heater,
// VoltageDrop, CableSection), written as the command line writes it, so the
// two agree to the last digit.

#include "core/CableSection.h"
#include "core/Calculations.h"
#include "core/Heater.h"
#include "core/Trace.h"
#include "core/VoltageDrop.h"
#include "core/WireGauges.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace design {

// The captions of the inputs, which the warnings name as well.
inline const QString kDiameterCaption = QStringLiteral("Диаметр провода (мм)");
inline const QString kAreaCaption = QStringLiteral("Площадь сечения (мм кв.)");
inline const QString kPowerCaption = QStringLiteral("Мощность (Вт)");
inline const QString kVoltageCaption = QStringLiteral("Напряжение (В)");
inline const QString kLineVoltageCaption = QStringLiteral("Линейное напряжение (В)");
inline const QString kCurrentCaption = QStringLiteral("Ток (А)");
inline const QString kLineLengthCaption = QStringLiteral("Длина линии (м)");
inline const QString kMandrelCaption = QStringLiteral("Диаметр оправки (мм)");
inline const QString kPitchCaption = QStringLiteral("Шаг намотки (мм)");
inline const QString kAmbientCaption = QStringLiteral("Температура среды (°C)");
inline const QString kMaxDropCaption = QStringLiteral("Допустимая потеря (%)");
inline const QString kBreakerCaption = QStringLiteral("Ток автомата (А)");
inline const QString kWiresCaption = QStringLiteral("Проводов в трубе");

// The message of a size the series does not have.
inline const QString kNoSuchSize = QStringLiteral("В РЯДУ НЕТ ТАКОГО РАЗМЕРА");

struct Answer {
    calc::Outcome::Ending ending = calc::Outcome::Ending::Shown;
    QString message;  // Reported: the error window's text
    ErrorKind uncaughtKind = ErrorKind::InvalidOp;  // Uncaught: for the default error box
    std::string uncaughtMessage;
    QStringList results;   // Shown: each result's value and unit, empty where the inputs give none
    QStringList warnings;  // Shown: about inputs outside where a formula holds
    QStringList working;   // Shown: the formulas, the values read and the steps
};

struct GaugeTexts {
    calc::GaugeSeries series = calc::GaugeSeries::Awg;
    bool bySize = true;  // a size of the series is given; otherwise one is matched to the wire
    QString size;
    calc::Measure measure = calc::Measure::Diameter;
    QString wire;
    calc::GaugeRounding rounding = calc::GaugeRounding::Nearest;
    std::optional<QString> resistivity;  // with a material
};

struct HeaterTexts {
    QString power, voltage, resistivity, alpha;
    QString diameter;  // blank: the heating-element table's
    bool nichrome = true;  // the material the heating-element table was made for
    QString mandrel;       // blank: no coil
    QString pitch;         // blank: twice the wire's diameter
};

struct DropTexts {
    QString current, length, wire;
    calc::Measure measure = calc::Measure::Diameter;
    QString resistivity;
    bool threePhase = false;
    QString voltage;  // blank: none
};

struct SectionTexts {
    bool byPower = false;  // the load as power with voltage and cos φ, else as current
    QString current, power, voltage, cosPhi;  // cos φ blank: 1
    bool threePhase = false;
    calc::Conductor conductor = calc::Conductor::Copper;
    calc::Laying laying = calc::Laying::Open;
    int cores = 0;  // as calc::SectionRequest: 0 for single-core wires in a pipe
    QString wires;  // single-core wires in a pipe; blank: 2, or 3 for three phases
    QString ambient, length, maxDrop, breaker;  // blank: 25 °C (15 in ground), no drop checked, 5 %, no breaker
};

// The table a section calculation reads, with what it takes from it.
struct SectionMarks {
    const calc::CurrentTable *table = &calc::kWireCurrents;
    calc::Conductor conductor = calc::Conductor::Copper;
    std::optional<int> column;  // the laying's column, unless the tables have none for it
    std::optional<int> row;     // the section chosen, when the inputs give one
};

// Results: size, diameter, area, resistance of 1 m.
Answer Gauge(const GaugeTexts &in, char16_t separator);
// Results: current, hot and cold resistance, diameter, length, surface load
// and, with a mandrel, the coil's turns and length.
Answer Heater(const HeaterTexts &in, char16_t separator);
// Results: drop, loss, drop in per cent.
Answer Drop(const DropTexts &in, char16_t separator);
// Results: design current, correction factor, section by heating and its
// permissible current, section by drop (with a length), the section and, with
// a length, its voltage drop in per cent (in volts too in the working: the
// two do not fit one result label).
Answer Section(const SectionTexts &in, char16_t separator);
// The table of the inputs' laying and material, its column and the section
// the calculation chooses; the column is marked even where the load is not
// given yet.
SectionMarks SectionTable(const SectionTexts &in, char16_t separator);

}  // namespace design
