#pragma once

// A request computed by the core, and its outcome as one line of output.

#include "core/Calculations.h"
#include "frontends/cli/Arguments.h"

#include <QString>

namespace cli {

// Runs the request's calculation with the texts given, in `separator`. A
// material's coefficient is the text its list row writes into the window's
// coefficient label.
calc::Outcome Calculate(const Request &request, char16_t separator);

// What the window would show: the result label's text, the error window's
// message, or the default error box's text.
struct Answer {
    QString text;
    bool computed = false;  // a result, not an error
};
Answer AnswerOf(const calc::Outcome &outcome);

}  // namespace cli
