/*
 * Takes a heater from the texts of its fields to a wire and its surface load. The fields are read
 * first, and power and voltage must both be above zero before anything is divided by them. One run
 * of steps then fills the figures in order, each step using earlier ones and recording itself in
 * the trace. A run that reaches a diameter is checked for warnings; one that finds none ends in a
 * report instead.
 */
#include "core/Heater.h"

#include "core/NumberText.h"
#include "core/ReferenceTables.h"
#include "core/Stages.h"
#include "core/WireFormulas.h"

namespace calc {
namespace {

using namespace wire::unit;

// The table's working temperature of the wire and the standard one, °C.
constexpr int kWorkingTemperature = 700;
constexpr int kStandardTemperature = 18;

// The diameter the heating table gives for the smallest permissible current
// at least `current`, or nothing above its last current.
std::optional<Extended> TableDiameter(Extended current)
{
    const auto currents = kHeatingElementTable.rows[0].values;
    const auto diameters = kHeatingElementTable.rows[1].values;
    // The first match is the smallest sufficient current only while the table's currents ascend
    // from left to right; a current equal to a column's takes that column.
    for (std::size_t column = 0; column < currents.size(); ++column)
        if (wire::DecimalConstant(currents[column]) >= current)
            return wire::DecimalConstant(diameters[column]);
    return std::nullopt;
}

// I, the resistances, the diameter, L and q; nothing from the diameter on
// when there is none.
void ComputeHeater(HeaterFigures &f, std::optional<Extended> given, Trace *trace)
{
    // For 880 W at 220 V this gives 4 A, and the hot resistance below is 48400 / 880 = 55 Ohm.
    f.current = f.power / f.voltage;
    Record(trace, u"I", f.current, kAmpere);
    f.hotResistance = (f.voltage * f.voltage) / f.power;
    Record(trace, u"Rг", f.hotResistance, kOhm);
    // With nichrome's 0,00017 the factor is 682 × 0,00017 + 1 = 1,11594, so 55 Ohm hot is about
    // 49,29 Ohm cold. A coefficient below -1/682 makes the factor, and with it R18 and L,
    // negative.
    f.coldFactor = ((Extended(kWorkingTemperature) - Extended(kStandardTemperature)) * f.alpha) + 1;
    Record(trace, u"(700 − 18) × a + 1", f.coldFactor);
    f.coldResistance = f.hotResistance / f.coldFactor;
    Record(trace, u"R18", f.coldResistance, kOhm);
    // Looked up even when a diameter is given, because HeaterWarnings compares the two.
    f.tableDiameter = TableDiameter(f.current);
    if (f.tableDiameter)
        Record(trace, u"диаметр по таблице", *f.tableDiameter, kMillimetre);
    // Leaves d, L and q uncomputed; Heater recognises this case by the same two conditions.
    if (!given && !f.tableDiameter)
        return;
    f.diameter = given ? *given : *f.tableDiameter;
    Record(trace, u"d", f.diameter, kMillimetre);
    f.length = wire::LengthForResistance(f.coldResistance, f.diameter, f.resistivity, Measure::Diameter);
    Record(trace, u"L", f.length, kMetre);
    const Extended pi = kDiameterToArea * 4;
    // Millimetres times metres times 10 gives cm²: 0,5 mm and 10 m make 3,14 × 0,5 × 10 × 10 = 157
    // cm², so 500 W load it with about 3,18 W/cm².
    f.surfaceLoad = f.power / (((pi * f.diameter) * f.length) * 10);
    Record(trace, u"q", f.surfaceLoad, u"Вт/см кв.");
}

Warnings HeaterWarnings(const HeaterFigures &f, bool diameterGiven, bool nichrome, char16_t separator)
{
    Warnings warnings;
    if (!diameterGiven && !nichrome)
        warnings.push_back(u"диаметр взят из таблицы нагревательных элементов для нихрома: для другого материала он не проверен");
    // Strictly thinner: a given diameter equal to the table's raises no warning.
    if (diameterGiven && f.tableDiameter && f.diameter < *f.tableDiameter)
        warnings.push_back(u"диаметр тоньше, чем по таблице нагревательных элементов для тока " +
                           NumberText(f.current, separator) + u" А: " + NumberText(*f.tableDiameter, separator) + u" мм");
    if (diameterGiven && !f.tableDiameter)
        warnings.push_back(u"ток больше 7 А: таблица нагревательных элементов кончается на 7 А, диаметр по ней не проверен");
    WarnIfNegative(warnings, kResistivityName, f.resistivity, kResistivity, separator);
    WarnIfNegative(warnings, u"сопротивление при 18 град. по С", f.coldResistance, kOhm, separator);
    WarnIfNegative(warnings, u"длина", f.length, kMetre, separator);
    return warnings;
}

}  // namespace

HeaterOutcome Heater(Text power, Text voltage, NumberInput resistivity, NumberInput alpha, std::optional<Text> diameter,
                     bool nichrome, char16_t separator, Trace *trace)
{
    HeaterOutcome result;
    HeaterFigures &f = result.figures;
    Stages stages(separator, trace);
    Record(trace, u"I = P / U; Rг = (U × U) / P; R18 = Rг / ((700 − 18) × a + 1)");
    Record(trace, u"L = ((d × d) × (0,785 × R18)) / p; q = P / (((3,14 × d) × L) × 10)");
    Extended given;
    // The diameter is read only once the four other fields have been read, so a bad one among them
    // is met first.
    if (!stages.Read({{power, f.power, u"P", kWatt},
                      {voltage, f.voltage, u"U", kVolt},
                      {resistivity, f.resistivity, u"p", kResistivity},
                      {alpha, f.alpha, u"a", kPerDegree}})
        || (diameter && !stages.Read({{*diameter, given}}))) {
        result.outcome = stages.Finish();
        return result;
    }
    // Keeps "no diameter" distinct from a diameter of zero, which `given` alone could not.
    const std::optional<Extended> givenDiameter = diameter ? std::optional(given) : std::nullopt;
    bool computed = false;
    // Power is tested first, so when both are zero only the power is reported.
    if (!(f.power > 0))
        stages.Report(kPowerNotPositive);
    else if (!(f.voltage > 0))
        stages.Report(kVoltageNotPositive);
    else
        computed = stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue},
                                  [&] { ComputeHeater(f, givenDiameter, trace); });
    // A current beyond the table ends the calculation only when the table had to supply the
    // diameter; with a given one it is just a warning.
    if (computed && !diameter && !f.tableDiameter)
        stages.Report(kBeyondHeatingTable);
    else if (computed)
        result.warnings = HeaterWarnings(f, diameter.has_value(), nichrome, separator);
    result.outcome = stages.Finish();
    return result;
}

}  // namespace calc
