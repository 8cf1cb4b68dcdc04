#include "core/VoltageDrop.h"

#include "core/Stages.h"
#include "core/WireFormulas.h"

namespace calc {

DropOutcome VoltageDrop(Text current, Text length, Text diameterOrArea, Measure measure, Text resistivity,
                        bool threePhase, std::optional<Text> voltage, char16_t separator)
{
    DropOutcome result;
    DropFigures &f = result.figures;
    Stages stages(separator);
    Extended U;
    if (stages.Read({{current, f.current}, {length, f.length}, {diameterOrArea, f.wire}, {resistivity, f.resistivity}})
        && (!voltage || stages.Read({{*voltage, U}}))) {
        if (voltage)
            f.voltage = U;
        stages.Compute({kInvalidOpAsBadNumber, kZeroDivideAsZeroValue}, [&] {
            f.resistance = wire::Resistance(f.resistivity, f.wire, f.length, measure);
            f.factor = threePhase ? sqrt(Extended(3)) : Extended(2);
            f.drop = (f.factor * f.current) * f.resistance;
            f.loss = ((f.current * f.current) * f.resistance) * Extended(threePhase ? 3 : 2);
            if (f.voltage)
                f.percent = (f.drop / *f.voltage) * 100;
        });
    }
    result.outcome = stages.Finish();
    return result;
}

}  // namespace calc
