#include "core/Heater.h"

#include "core/NumberText.h"
#include "core/ReferenceTables.h"
#include "core/Stages.h"
#include "core/WireFormulas.h"

namespace calc {
namespace {

// The table's working temperature of the wire and the standard one, °C.
constexpr int kWorkingTemperature = 700;
constexpr int kStandardTemperature = 18;

// The diameter the heating table gives for the smallest permissible current
// at least `current`, or nothing above its last current.
std::optional<Extended> TableDiameter(Extended current)
{
    const auto currents = kHeatingElementTable.rows[0].values;
    const auto diameters = kHeatingElementTable.rows[1].values;
    for (std::size_t column = 0; column < currents.size(); ++column)
        if (wire::DecimalConstant(currents[column]) >= current)
            return wire::DecimalConstant(diameters[column]);
    return std::nullopt;
}

}  // namespace

HeaterOutcome Heater(Text power, Text voltage, Text resistivity, Text alpha, std::optional<Text> diameter,
                     char16_t separator)
{
    HeaterOutcome result;
    HeaterFigures &f = result.figures;
    Stages stages(separator);
    Extended given;
    if (!stages.Read({{power, f.power}, {voltage, f.voltage}, {resistivity, f.resistivity}, {alpha, f.alpha}})
        || (diameter && !stages.Read({{*diameter, given}}))) {
        result.outcome = stages.Finish();
        return result;
    }
    if (!(f.power > 0))
        stages.Report(kPowerNotPositive);
    else if (!(f.voltage > 0))
        stages.Report(kVoltageNotPositive);
    else
        stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
            f.current = f.power / f.voltage;
            f.hotResistance = (f.voltage * f.voltage) / f.power;
            f.coldFactor = ((Extended(kWorkingTemperature) - Extended(kStandardTemperature)) * f.alpha) + 1;
            f.coldResistance = f.hotResistance / f.coldFactor;
            f.tableDiameter = TableDiameter(f.current);
            if (!diameter && !f.tableDiameter)
                return;
            f.diameter = diameter ? given : *f.tableDiameter;
            f.length = wire::LengthForResistance(f.coldResistance, f.diameter, f.resistivity, Measure::Diameter);
            const Extended pi = kDiameterToArea * 4;
            f.surfaceLoad = f.power / (((pi * f.diameter) * f.length) * 10);
        });
    if (!stages.Ended() && !diameter && !f.tableDiameter)
        stages.Report(kBeyondHeatingTable);
    result.thinnerThanTable = diameter && f.tableDiameter && given < *f.tableDiameter;
    result.beyondTable = diameter && !f.tableDiameter;
    result.outcome = stages.Finish();
    return result;
}

}  // namespace calc
