/*
 * Winds a heater's wire into a coil. Coil reads the mandrel and the optional pitch, settles the
 * pitch, rejects overlapping turns and only then calls WindCoil for the steps. Each stage runs
 * only if Stages has not ended, so the order of the checks decides which message is reported. For
 * D = 4, d = 1, s = 2 and L = 10, t is about 15,83 mm, giving about 632 turns.
 */
#include "core/HeaterCoil.h"

#include "core/DecimalSeparator.h"
#include "core/Stages.h"
#include "core/WireFormulas.h"

namespace calc {
namespace {

using namespace wire::unit;

// Whether the turns lie closer than 1,5 wire diameters apart.
bool CloseTurns(Extended pitch, Extended wireDiameter) { return pitch < wire::DecimalConstant(u"1,5") * wireDiameter; }

}  // namespace

CoilOutcome Coil(Extended wireDiameter, Extended wireLength, Text mandrel, std::optional<Text> pitch, char16_t separator,
                 Trace *trace)
{
    CoilOutcome result;
    CoilFigures &f = result.figures;
    Stages stages(separator, trace);
    Record(trace, u"Dm = D + d; t = sqrt(((3,14 × Dm) × (3,14 × Dm)) + (s × s))");
    Record(trace, u"N = (L × 1000) / t; l = N × s");
    f.pitchGiven = pitch.has_value();
    if (!stages.Read({{mandrel, f.mandrel, u"D", kMillimetre}}) || (pitch && !stages.Read({{*pitch, f.pitch, u"s", kMillimetre}}))) {
        result.outcome = stages.Finish();
        return result;
    }
    const std::initializer_list<Catch> catches = {kInvalidOpAsBadNumber, kZeroDivideAsZeroValue};
    if (!(f.mandrel > 0))
        stages.Report(kMandrelNotPositive);
    else if (pitch && !(f.pitch > 0))
        stages.Report(kPitchNotPositive);
    else if (!pitch)
        stages.Compute(catches, [&] {
            // Twice the diameter clears both the overlap check and the 1,5 diameter warning.
            f.pitch = Extended(2) * wireDiameter;
            Record(trace, u"s = 2 × d", f.pitch, kMillimetre);
        });
    // A pitch equal to the diameter passes, but still draws the close-turns warning.
    if (!stages.Ended() && f.pitch < wireDiameter)
        stages.Report(kTurnsOverlap);
    // Kept outside the lambda so that the warning is added only once Compute has succeeded.
    bool closeTurns = false;
    if (!stages.Ended() && stages.Compute(catches, [&] {
            closeTurns = CloseTurns(f.pitch, wireDiameter);
            f.steps = WindCoil(f.mandrel, wireDiameter, f.pitch, wireLength,
                               [trace](const auto &name, Extended value, const auto &unit) {
                                   Record(trace, name, value, unit);
                               });
        })
        && closeTurns)
        result.warnings.push_back(
            WithSeparator(u"шаг намотки меньше 1,5 диаметра проволоки: раскаленная проволока провисает и может замкнуть витки",
                          separator));
    result.outcome = stages.Finish();
    return result;
}

}  // namespace calc
