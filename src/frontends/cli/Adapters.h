#pragma once

// Each command's adapter, in a file of its own: it passes the request's texts
// to its calculation of the core and writes what the core gives into
// `result` (its fields, warnings or error). The working is recorded into
// `trace` when there is one.

#include "core/Trace.h"
#include "frontends/cli/CalculationAdapter.h"

namespace cli {

// The eight calculations of the main window (WindowCalculations.cpp).
void WindowResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result);
void GaugeResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result);
void HeaterResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result);
void DropResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result);
void SectionResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result);
void FaultResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result);

}  // namespace cli
