#pragma once

// The cross-section a load needs, by the installation rules' tables of
// permissible continuous current (PermissibleCurrents.h): the design current,
// the column of the laying, the correction factors for bundled wires, four
// cores and the ambient temperature, the smallest section that carries the
// current (and the breaker's rating), then the smallest not smaller whose
// voltage drop over the run stays within the permitted per cent, and with a
// breaker and the supply's loop the smallest not smaller whose fault at the
// far end trips the breaker (FaultLoop.h).

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/Extended.h"
#include "core/FaultTables.h"
#include "core/Heater.h"
#include "core/PermissibleCurrents.h"
#include "core/Trace.h"
#include "core/WireFormulas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

inline constexpr char16_t kCurrentNotPositive[] = u"ток должен быть больше нуля";
inline constexpr char16_t kPowerWithoutVoltage[] = u"для тока по мощности нужно напряжение";
inline constexpr char16_t kCosPhiOutOfRange[] = u"cos φ должен быть больше нуля и не больше 1";
inline constexpr char16_t kWiresOutOfRange[] = u"число проводов в трубе должно быть целым, от 2 до 12";
inline constexpr char16_t kPipeCores[] = u"в трубе — одножильные провода, один двухжильный или один трехжильный провод";
inline constexpr char16_t kAirCores[] = u"кабель в воздухе — одно-, двух-, трех- или четырехжильный";
inline constexpr char16_t kGroundCores[] =
    u"одножильного кабеля в земле в таблице нет: кабель в земле — двух-, трех- или четырехжильный";
inline constexpr char16_t kAmbientOutOfRange[] = u"температура среды должна быть от -5 до 50 град. по С";
inline constexpr char16_t kLengthWithoutVoltage[] = u"для потери напряжения нужно напряжение";
inline constexpr char16_t kMaxDropNotPositive[] = u"допустимая потеря напряжения должна быть больше нуля";
inline constexpr char16_t kBreakerNotPositive[] = u"номинальный ток автомата должен быть больше нуля";
inline constexpr char16_t kEfficiencyOutOfRange[] = u"КПД должен быть больше нуля и не больше 1";
inline constexpr char16_t kFaultWithoutBreaker[] = u"для проверки отключения КЗ нужен номинальный ток автомата";
inline constexpr char16_t kFaultWithoutLength[] = u"для проверки отключения КЗ нужна длина линии";
// The two whose message names figures (SectionOutcome::message).
inline constexpr char16_t kNoSectionByHeating[] = u"нет сечения с таким допустимым током";
inline constexpr char16_t kNoSectionByDrop[] = u"нет сечения с такой потерей напряжения";
inline constexpr char16_t kNoSectionByFault[] = u"нет сечения, при котором автомат отключает КЗ в конце линии";

// How the line is laid: wires openly (or on trays in one row), wires in one
// pipe, a cable in air, a cable in ground.
enum class Laying { Open, Pipe, Air, Ground };

// What a user gives, as texts (absent: not given).
struct SectionRequest {
    // The load: the current, or the power with the voltage (the current is
    // taken where both are given).
    std::optional<Text> current;
    std::optional<Text> power;
    std::optional<Text> voltage;  // U; the line voltage for three phases; needed for power and for length
    bool threePhase = false;
    std::optional<Text> cosPhi;   // with power; default 1
    std::optional<Text> efficiency;  // η, with power (the power the load gives); default 1
    Conductor conductor = Conductor::Copper;
    Laying laying = Laying::Open;
    // Pipe: single-core wires when `cores` is 0, their loaded count in
    // `wires` (default 2 for one phase, 3 for three); one two- or three-core
    // wire when `cores` is 2 or 3. Air: 1 to 4 cores; ground: 2 to 4; 0 is
    // the loaded conductors' count, 2 for one phase, 3 for three. Open laying
    // reads neither, a cable no `wires`.
    int cores = 0;
    std::optional<Text> wires;
    std::optional<Text> ambient;  // °C; default 25, 15 in ground
    std::optional<Text> length;   // m, one way: with it the drop is checked
    std::optional<Text> maxDrop;  // per cent, default 5
    std::optional<Text> breaker;  // the breaker's rating In, A
    // The fault at the far end, with the breaker, the length and the supply's
    // loop Ze or its fault current Ik0 (Ze is taken where both are given).
    Curve curve = Curve::C;
    std::optional<Text> ze;             // Ом
    std::optional<Text> ik;             // А
    std::optional<Text> cmin;           // default 1
    std::optional<Text> conductorTemp;  // °C, default 65
};

// A factor of two decimals, in hundredths (100 is a factor of 1).
using Hundredths = int;

// The conductor's temperature the tables hold for, and the surroundings' (air, ground), °C.
inline constexpr int kConductorTemperature = 65;
inline constexpr int kAirTemperature = 25;
inline constexpr int kGroundTemperature = 15;
// The permitted drop when none is given, per cent.
inline constexpr int kDefaultMaxDrop = 5;

// The column of a table a laying uses, and the factors it brings.
struct SectionColumn {
    const CurrentTable *table = &kWireCurrents;
    int column = 0;
    Hundredths bundled = 100;    // kN, wires in one pipe past four
    Hundredths fourCores = 100;  // k4, a four-core cable
    const char16_t *error = nullptr;  // a laying and count the tables have no column for
};

// The column for a laying with `cores` (as in SectionRequest, 0 resolved by
// `threePhase`) and, for single-core wires in a pipe, `wires` loaded (2 to 12).
SectionColumn ColumnFor(Laying laying, int cores, int wires, bool threePhase);
// The column of the request's laying alone, its wires read as the
// calculation reads them, whatever its load: what a table of the currents
// marks before a load is given.
SectionColumn LayingColumn(const SectionRequest &request, char16_t separator);

// A section of the table as a number, mm².
inline Extended SectionArea(const CurrentTable &table, int row) { return Extended(table.sections[static_cast<std::size_t>(row)]) / 100; }

// The section's arithmetic, each in its one order of operations, over any
// number with the extended arithmetic: the program's, or one backend's where
// the backends are compared.

// I = P / (U × cos φ), or P / ((sqrt(3) × U) × cos φ) for three phases;
// with an efficiency η, P / ((U × cos φ) × η) and P / (((sqrt(3) × U) × cos φ) × η).
template <class Number>
Number DesignCurrent(Number power, Number voltage, Number cosPhi, bool threePhase,
                     std::optional<Number> efficiency = std::nullopt)
{
    const Number line = threePhase ? wire::SqrtOfThree<Number>() * voltage : voltage;
    return efficiency ? power / ((line * cosPhi) * *efficiency) : power / (line * cosPhi);
}

// kt = sqrt((65 − t) / (65 − t0)) rounded half up to two decimals, as the
// rules print their correction factors; t from −5 to 50.
template <class Number>
Hundredths TemperatureFactor(Number ambient, int reference)
{
    if (ambient == Number(reference))
        return 100;  // the table's own temperature, the usual case: sqrt(1)
    const Number root = sqrt((Number(kConductorTemperature) - ambient) / Number(kConductorTemperature - reference));
    const Number half = Number(1) / Number(2);
    return static_cast<Hundredths>(extended::WholePart(((root * Number(100)) + half).Encoding()));
}

// Iдоп = Iтабл × kN × k4 × kt: the exact product in millionths of an ampere,
// an integer, made a number only at the end, so that every backend gives the
// one nearest to it (25 × 0,92 is 23 exactly).
inline std::int64_t PermissibleMillionths(int tableCurrent, Hundredths bundled, Hundredths fourCores, Hundredths temperature)
{
    return std::int64_t{tableCurrent} * bundled * fourCores * temperature;
}
// A count of millionths (a permissible current, a product of factors) as the
// number nearest to it. The tables end at 830 A and the factors at 1,32: the
// count stays within an int. A whole number, the usual case, is exact without
// a division.
template <class Number>
Number FromMillionths(std::int64_t millionths)
{
    constexpr int kMillion = 1000000;
    if (millionths % kMillion == 0)
        return Number(static_cast<int>(millionths / kMillion));
    return Number(static_cast<int>(millionths)) / Number(kMillion);
}

// The condition that decided the section.
enum class SectionDecider { Heating, Drop, Fault };

struct SectionFigures {
    Extended current;                  // I, the design current
    std::optional<Extended> efficiency;  // η, where given with a power
    std::optional<Extended> breaker;   // In
    Extended ambient;                  // t, °C
    Conductor conductor = Conductor::Copper;
    const CurrentTable *table = nullptr;
    int column = 0;                    // the column of `table` used
    Hundredths bundled = 100;          // kN, wires in one pipe past four
    Hundredths fourCores = 100;        // k4, a four-core cable
    Hundredths temperature = 100;      // kt
    // k = kN × k4 × kt, exactly, in millionths.
    long Factor() const { return long{bundled} * fourCores * temperature; }
    Extended factor;                   // k as a number
    int heatingRow = -1;               // the section by heating, a row of `table`
    Extended heatingPermissible;       // its Iдоп
    std::optional<int> dropRow;        // the section by drop, with a length
    int sectionRow = -1;               // the section: the larger of the two
    Extended permissible;              // its Iдоп
    std::optional<Extended> drop;      // its ΔU, V, with a length
    std::optional<Extended> dropPercent;  // its ΔU%, with a length
    Extended resistivity;              // p of the conductor, from the material list
    std::optional<Extended> voltage;   // U
    std::optional<Extended> length;    // L, m
    Extended maxDrop;                  // the permitted ΔU%, with a length
    // With a breaker and the supply's loop:
    std::optional<int> faultRow;           // the section by disconnection
    std::optional<Extended> faultCurrent;  // Ik at the section chosen
    std::optional<Extended> peArea;        // the protective conductor assumed at the section chosen, mm²
    SectionDecider decider = SectionDecider::Heating;
};

struct SectionOutcome {
    Outcome outcome;  // Shown (empty text) when the figures hold
    // Reported: the message for a user, naming the figures where the
    // catalogue's message needs them (no section large enough).
    std::u16string message;
    SectionFigures figures;
    Warnings warnings;  // a breaker rated below the design current, a length below zero
};

// The whole calculation, recording its working in `trace` when there is one.
// Reads I (or P, U, cos φ and η), then U, the wires, t, L, the permitted
// drop, In, then Ze or Ik0, c and θ.
SectionOutcome CableSection(const SectionRequest &request, char16_t separator, Trace *trace = nullptr);

// The inputs of a section, the load being its current or its power; the
// cores are a choice, never read.
enum class SectionInput { Load, Voltage, CosPhi, Wires, Ambient, Length, MaxDrop, Breaker, Cores, Efficiency, Supply, Cmin, ConductorTemp };
// The inputs `request` gives, in the order CableSection reads them.
std::vector<SectionInput> SectionReadOrder(const SectionRequest &request);
// The input a section's error is about, if one (see core/ErrorInputs.h).
std::optional<SectionInput> SectionErrorInput(const Outcome &outcome, const SectionRequest &request);

// The conductor's name in the working and the tables' captions: "медь", "алюминий".
std::u16string_view ConductorName(Conductor conductor);

// The text of a table's cell: its current, or "—" where the column has no rating.
std::u16string CellText(const CurrentTable &table, Conductor conductor, int row, int column);

}  // namespace calc
