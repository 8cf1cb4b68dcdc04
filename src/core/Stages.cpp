/*
 * Carries a calculation through its guarded steps and gathers what they leave into one Outcome.
 * Read, Show and ShowUnguarded pass a body to Run, which hands a thrown Exception to End, where
 * the stage's catches decide between a reported and an uncaught ending. Run does not look at an
 * earlier ending, so the caller must stop once a stage returns false.
 */
#include "core/Stages.h"

#include "core/FieldText.h"

namespace calc {

// Every calculation starts here, so the arithmetic unit is set up afresh first.
Stages::Stages(char16_t separator, Trace *trace) : separator_(separator), trace_(trace) { PrepareArithmetic(); }

bool Stages::Read(std::initializer_list<Input> inputs)
{
    const bool read = Run({kConvertErrorAsBadNumber}, [&] {
        for (const Input &input : inputs) {
            ++reads_;
            input.value = input.text.constant() ? *input.text.constant() : ReadNumberText(input.text.text(), separator_);
            if (outcome_.readCount < outcome_.read.size())
                outcome_.read[outcome_.readCount++] = input.value;
            if (trace_ && !input.name.empty())
                trace_->Value(input.name, input.value, input.unit);
        }
    });
    // reads_ goes up before a text is converted and runs on over several Read calls, so the
    // failing text's zero-based place is one less.
    if (!read && outcome_.ending == Outcome::Ending::Reported)
        outcome_.unreadPlace = reads_ - 1;
    return read;
}

void Stages::Show(Extended result)
{
    Run({kInvalidOpAsBadNumber}, [&] { outcome_.text = FormatResultText(result, separator_); });
    outcome_.result = result;
}

void Stages::ShowUnguarded(Extended result)
{
    Run({}, [&] { outcome_.text = FormatResultText(result, separator_); });
    outcome_.result = result;
}

void Stages::End(std::initializer_list<Catch> catches, const Exception &error)
{
    for (const Catch &c : catches) {
        if (c.kind == error.kind()) {
            outcome_.ending = Outcome::Ending::Reported;
            outcome_.text = c.message;
            return;
        }
    }
    outcome_.ending = Outcome::Ending::Uncaught;
    outcome_.uncaughtKind = error.kind();
    outcome_.uncaughtMessage = error.message();
}

}  // namespace calc
