#pragma once

// The single-phase fault between the phase and the protective conductor at
// the far end of a line: the loop's impedance, the fault current, whether the
// protective device disconnects it fast enough, the longest line it does, and
// with a disconnection time or the device's I²t the protective conductor's
// thermal withstand. The section calculation reuses the loop's arithmetic to
// find the section by disconnection.

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/Extended.h"
#include "core/FaultTables.h"
#include "core/PermissibleCurrents.h"
#include "core/Trace.h"
#include "core/WireFormulas.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {

inline constexpr char16_t kAreaNotPositive[] = u"сечение фазного проводника должно быть больше нуля";
inline constexpr char16_t kPeAreaNotPositive[] = u"сечение защитного проводника должно быть больше нуля";
inline constexpr char16_t kLengthNegative[] = u"длина линии не может быть меньше нуля";
inline constexpr char16_t kResistivityNotPositive[] = u"удельное сопротивление должно быть больше нуля";
inline constexpr char16_t kHotResistivityNotPositive[] =
    u"удельное сопротивление при температуре проводника должно быть больше нуля: слишком низкая температура";
inline constexpr char16_t kSupplyLoopNotPositive[] = u"сопротивление петли до начала линии должно быть больше нуля";
inline constexpr char16_t kSupplyCurrentNotPositive[] = u"ток КЗ в начале линии должен быть больше нуля";
inline constexpr char16_t kTripCurrentNotPositive[] = u"ток срабатывания защиты должен быть больше нуля";
inline constexpr char16_t kCminOutOfRange[] = u"коэффициент напряжения c должен быть больше нуля и не больше 1";
inline constexpr char16_t kTimeNotPositive[] = u"время отключения должно быть больше нуля";
inline constexpr char16_t kLetThroughNotPositive[] = u"интеграл Джоуля I²t должен быть больше нуля";
inline constexpr char16_t kNoPeFactor[] =
    u"термическая стойкость PE проверяется только для меди и алюминия: для другого материала нет коэффициента k";
// (The voltage's and the breaker's are the heater's and the section's:
// kVoltageNotPositive, kBreakerNotPositive.)

// The default conductor temperature and voltage factor.
inline constexpr int kDefaultConductorTemperature = 65;

// What a user gives, as texts (absent: not given).
struct FaultRequest {
    Text voltage;                 // U; the line voltage for three phases
    bool threePhase = false;
    Text length;                  // L, m, one way
    Text area;                    // S, mm², the phase conductor
    std::optional<Text> peArea;   // Spe, mm², PE or PEN; default S
    NumberInput resistivity = Text{};  // p at 18 °C, from the material list or given
    NumberInput alpha = Text{};        // a, 1/°C
    // Copper or aluminium from the list, whose k the table gives; nullopt for
    // another material or a resistivity of one's own.
    std::optional<Conductor> conductor = Conductor::Copper;
    std::optional<Text> conductorTemp;  // θ, °C; default 65
    // The supply up to the line's start: Ze, or Ik0 (Ze = U0 / Ik0); Ze is
    // taken where both are given (the front-ends ask for exactly one).
    std::optional<Text> ze;
    std::optional<Text> ik;
    // The device: a breaker In with its curve, or the trip current Ia of any
    // other (the breaker is taken where both are given).
    std::optional<Text> breaker;
    Curve curve = Curve::C;
    std::optional<Text> tripCurrent;
    std::optional<Text> cmin;     // c; default 1
    // The thermal withstand of the protective conductor, with one of them
    // (the time is taken where both are given).
    std::optional<Text> time;        // t, s
    std::optional<Text> letThrough;  // E, A²·s
    PeInsulation insulation = PeInsulation::Pvc;
};

struct FaultFigures {
    Extended voltage;          // U
    Extended phaseVoltage;     // U0 = U, or U / sqrt(3)
    Extended length;           // L
    Extended area, peArea;     // S, Spe
    Extended resistivity;      // p at 18 °C
    Extended alpha;            // a
    Extended conductorTemp;    // θ
    Extended hotResistivity;   // pθ = ((θ − 18) × a + 1) × p
    Extended perMetre;         // z = (pθ / S) + (pθ / Spe)
    Extended lineLoop;         // Zл = z × L
    Extended supplyLoop;       // Ze (given, or U0 / Ik0)
    std::optional<Extended> supplyCurrent;  // Ik0, where given
    Extended loop;             // Zs = Ze + Zл
    Extended cmin = 1;         // c
    Extended faultCurrent;     // Ik = (c × U0) / Zs
    std::optional<Extended> breaker;  // In
    int multiple = 0;          // m of the curve, with a breaker
    Extended tripCurrent;      // Ia = m × In, or given
    bool disconnects = false;  // Ik ≥ Ia
    Extended maxLoop;          // Zs,max = (c × U0) / Ia
    Extended maxLength;        // Lmax = (Zs,max − Ze) / z, 0 when Zs,max ≤ Ze
    bool tripsAtStart = true;  // Zs,max > Ze
    // With a time or an I²t:
    std::optional<Extended> time;
    std::optional<Extended> letThrough;
    int peFactor = 0;                   // k
    std::optional<Extended> minPeArea;  // Smin
    std::optional<bool> withstands;     // Spe ≥ Smin
};

struct FaultOutcome {
    Outcome outcome;        // Shown (empty text) when the figures hold
    std::u16string message; // Reported: the message for a user
    FaultFigures figures;
    // Spe below table 1.7.5's, extra-low voltage, a large section's
    // reactance, a device that does not trip even at the line's start.
    Warnings warnings;
};

// The whole calculation, recording its working in `trace` when there is one.
// Reads U, L, S, Spe, p, a, θ, Ze or Ik0, In or Ia, c, then t or E.
FaultOutcome FaultLoop(const FaultRequest &request, char16_t separator, Trace *trace = nullptr);

// The inputs a fault check reads, for naming the one an error is about.
enum class FaultInput { Voltage, Length, Area, PeArea, Resistivity, Alpha, ConductorTemp, Supply, Breaker, TripCurrent, Cmin,
                        Time, LetThrough };
// The inputs `request` gives, in the order FaultLoop reads them.
std::vector<FaultInput> FaultReadOrder(const FaultRequest &request);
// The input a fault check's error is about, if one (see core/ErrorInputs.h).
std::optional<FaultInput> FaultErrorInput(const Outcome &outcome, const FaultRequest &request);

// The loop's arithmetic, each in its one order of operations, over any
// number with the extended arithmetic: the program's, or one backend's where
// the backends are compared.

// U0 = U, or U / sqrt(3) for three phases.
template <class Number>
Number PhaseVoltage(Number voltage, bool threePhase)
{
    return threePhase ? voltage / wire::SqrtOfThree<Number>() : voltage;
}

// pθ = ((θ − 18) × a + 1) × p, the order of the temperature calculation.
template <class Number>
Number HotResistivity(Number resistivity, Number alpha, Number temperature)
{
    constexpr int kStandardTemperature = 18;
    return (((temperature - Number(kStandardTemperature)) * alpha) + Number(1)) * resistivity;
}

// z = (pθ / S) + (pθ / Spe), the loop's resistance per metre.
template <class Number>
Number LoopPerMetre(Number hotResistivity, Number area, Number peArea)
{
    return (hotResistivity / area) + (hotResistivity / peArea);
}

// (c × U0) / Z: the fault current of a loop Z, or the largest loop for a current.
template <class Number>
Number OverLoop(Number cmin, Number phaseVoltage, Number impedance)
{
    return (cmin * phaseVoltage) / impedance;
}

// Lmax = (Zs,max − Ze) / z.
template <class Number>
Number MaxLength(Number maxLoop, Number supplyLoop, Number perMetre)
{
    return (maxLoop - supplyLoop) / perMetre;
}

// Smin = (Ik × sqrt(t)) / k.
template <class Number>
Number MinPeAreaByTime(Number faultCurrent, Number time, int peFactor)
{
    return (faultCurrent * sqrt(time)) / Number(peFactor);
}

// Smin = sqrt(E) / k.
template <class Number>
Number MinPeAreaByLetThrough(Number letThrough, int peFactor)
{
    return sqrt(letThrough) / Number(peFactor);
}

// U0, pθ and, from Ik0, Ze of a loop whose U, p, a, θ and Ze or Ik0 are set,
// each recorded in `trace`; false when pθ is no resistivity (not above zero).
bool ComputeSupply(FaultFigures &figures, bool threePhase, Trace *trace = nullptr);
// Ia = m × In of a loop with a breaker; nothing without one.
void ComputeTrip(FaultFigures &figures, Curve curve, Trace *trace = nullptr);
// The figures of a loop whose U0, L, S, Spe, pθ, Ze, c and Ia are set: z,
// Zл, Zs, Ik and whether the device disconnects, each recorded in `trace`.
void ComputeLoop(FaultFigures &figures, Trace *trace = nullptr);
// Zs,max and Lmax of a loop whose figures ComputeLoop set.
void ComputeLimits(FaultFigures &figures, Trace *trace = nullptr);

// The phase voltage up to which a line is extra-low voltage, and the section
// above which the line's reactance is no longer small beside its resistance.
inline constexpr int kExtraLowVoltage = 50;
inline constexpr int kReactanceSection = 120;

// The warnings of a loop's supply and section: extra-low voltage, the
// reactance of a large section.
void WarnOfSupply(Warnings &warnings, const FaultFigures &figures, char16_t separator);
// Whether WarnOfSupply has anything to warn of, tested without a call.
inline bool WarnsOfSupply(const FaultFigures &figures)
{
    return figures.phaseVoltage <= kExtraLowVoltage || figures.area > kReactanceSection;
}
// The device that does not trip even at the line's start, with Zs,max and Ze.
std::u16string NotEvenAtStart(const FaultFigures &figures, char16_t separator);

}  // namespace calc
