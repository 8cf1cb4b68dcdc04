#include "core/FaultLoop.h"

#include "core/Stages.h"

namespace calc {

using namespace wire::unit;

void ComputeLoop(FaultFigures &f, Trace *trace)
{
    f.perMetre = LoopPerMetre(f.hotResistivity, f.area, f.peArea);
    Record(trace, u"z", f.perMetre, u"Ом/м");
    f.lineLoop = f.perMetre * f.length;
    Record(trace, u"Zл", f.lineLoop, kOhm);
    f.loop = f.supplyLoop + f.lineLoop;
    Record(trace, u"Zs", f.loop, kOhm);
    f.faultCurrent = OverLoop(f.cmin, f.phaseVoltage, f.loop);
    Record(trace, u"Ik", f.faultCurrent, kAmpere);
    f.disconnects = f.faultCurrent >= f.tripCurrent;
}

void ComputeLimits(FaultFigures &f, Trace *trace)
{
    f.maxLoop = OverLoop(f.cmin, f.phaseVoltage, f.tripCurrent);
    Record(trace, u"Zs,max", f.maxLoop, kOhm);
    f.tripsAtStart = f.maxLoop > f.supplyLoop;
    f.maxLength = f.tripsAtStart ? MaxLength(f.maxLoop, f.supplyLoop, f.perMetre) : Extended(0);
    Record(trace, u"Lmax", f.maxLength, kMetre);
}

FaultOutcome FaultLoop(const FaultRequest &, char16_t separator, Trace *trace)
{
    FaultOutcome result;
    Stages stages(separator, trace);
    result.outcome = stages.Finish();
    return result;
}

}  // namespace calc
