#pragma once

// The guarded stages every calculation runs: the read stage, its compute
// stage and its show stage. A stage runs its body; an error of a kind the
// stage catches ends the calculation with the stage's message, an error of any
// other kind ends it uncaught. Once a stage has ended the calculation nothing
// more is read, computed or shown. With a trace, the stages record the working
// in it as they go.

#include "core/Calculations.h"
#include "core/Extended.h"
#include "core/Trace.h"

#include <initializer_list>
#include <utility>

namespace calc {

struct Catch {
    ErrorKind kind;
    const char16_t *message;
};

inline constexpr Catch kConvertErrorAsBadNumber{ErrorKind::ConvertError, kBadNumber};
inline constexpr Catch kInvalidOpAsBadNumber{ErrorKind::InvalidOp, kBadNumber};
inline constexpr Catch kZeroDivideAsZeroValue{ErrorKind::ZeroDivide, kZeroValue};
inline constexpr Catch kZeroDivideAsZeroParameter{ErrorKind::ZeroDivide, kZeroParameter};

// One input of the read stage: its text, where its number goes and, for
// the trace, its name and unit (an input without a name is recorded where
// the calculation uses it, if at all).
struct Input {
    NumberInput text;
    Extended &value;
    std::u16string_view name = {};
    std::u16string_view unit = {};
};

class Stages {
public:
    // Prepares the arithmetic for one calculation that reads and writes
    // numbers in `separator`, recording its working in `trace` when there is one.
    explicit Stages(char16_t separator, Trace *trace = nullptr);

    // The read stage: each text in turn; the first that is not a number ends
    // it. Each number read is kept in the outcome and, named, in the trace.
    bool Read(std::initializer_list<Input> inputs);

    // A compute stage catching `catches`.
    template <class Body>
    bool Compute(std::initializer_list<Catch> catches, Body &&body)
    {
        return Run(catches, body);
    }

    // The guarded show stage, which catches an invalid operation.
    void Show(Extended result);
    // The show stage outside every stage: any error ends the calculation uncaught.
    void ShowUnguarded(Extended result);

    // Ends the calculation with `message`, as a caught error would.
    void Report(const char16_t *message)
    {
        outcome_.ending = Outcome::Ending::Reported;
        outcome_.text = message;
    }
    bool Ended() const { return outcome_.ending != Outcome::Ending::Shown; }

    // How the calculation ended: the result text when every stage ran through.
    Outcome Finish() { return std::move(outcome_); }

private:
    // Runs one stage; false when it ended the calculation.
    template <class Body>
    bool Run(std::initializer_list<Catch> catches, Body &&body)
    {
        try {
            body();
            return true;
        } catch (const Exception &error) {
            End(catches, error);
            return false;
        }
    }
    void End(std::initializer_list<Catch> catches, const Exception &error);

    char16_t separator_;
    Trace *trace_;
    std::size_t reads_ = 0;  // the texts read so far, the one not a number too
    Outcome outcome_;
};

}  // namespace calc
