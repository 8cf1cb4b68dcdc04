#pragma once

// The eight calculations of the program, free of any toolkit, for every
// front-end. Each takes the texts a user typed, in the order its window reads
// them, the variant chosen and the decimal separator, and runs the guarded
// stages: the read stage (the first text that is not a number ends it), the
// compute stage, operation by operation, and the show stage. It answers the
// result text, or how the stage that failed ended: with the message the error
// window shows, or with an error kind no stage catches, which the default
// error box shows. Asked with a trace, each records its working there: the
// formula, the values read and each intermediate value, up to where it ended.
// Each reads its texts in the order its working shows them, which its line
// below names; a text that is not a number ends any of them alike.

#include "core/Errors.h"
#include "core/FieldText.h"
#include "core/Trace.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The whole catalogue of messages a calculation reports.
inline constexpr char16_t kBadNumber[] = u"НЕВЕРНАЯ ЗАПИСЬ ЧИСЛА";
inline constexpr char16_t kZeroValue[] = u"ПАРАМЕТР НЕ МОЖЕТ ПРИНИМАТЬ НУЛЕВОЕ ЗНАЧЕНИЕ";
inline constexpr char16_t kZeroParameter[] = u"ПАРАМЕТР НЕ МОЖЕТ РАВНЯТЬСЯ НУЛЮ";

// Which of the two a wire is given by.
enum class Measure { Diameter, Area };

// An outcome's text, held without allocating: one of the catalogue's
// messages, which live as long as the program, or a result's text kept in place.
class OutcomeText {
public:
    OutcomeText() = default;
    OutcomeText(const char16_t *message) : message_(message) {}  // NOLINT: set as a string would be
    OutcomeText(const ResultText &result) : result_(result) {}   // NOLINT: set as a string would be

    operator std::u16string_view() const { return message_ ? std::u16string_view(message_) : result_; }  // NOLINT

private:
    const char16_t *message_ = nullptr;
    ResultText result_;
};

struct Outcome {
    enum class Ending { Shown, Reported, Uncaught };
    Ending ending = Ending::Shown;
    // Shown: the result text; Reported: the error window's message.
    OutcomeText text;
    // Uncaught: the kind and its English message, before the box's full stop
    // (ErrorBoxText gives the box's text).
    ErrorKind uncaughtKind = ErrorKind::InvalidOp;
    std::string uncaughtMessage;
    // The numbers the read stages read, in the order read (each calculation
    // says its order), up to where reading ended.
    static constexpr std::size_t kMaxInputs = 5;
    std::array<Extended, kMaxInputs> read{};
    std::size_t readCount = 0;
    // Reported by a read stage: the place, in the order read, of the text
    // that is not a number.
    std::optional<std::size_t> unreadPlace;
    // Shown: the number the result text writes.
    Extended result;
};

using Text = std::u16string_view;

// A number a calculation reads: its text, or a constant of the program's own
// (a material's coefficient from its list) as the number its text reads as,
// read once for the process, which the read stage takes without reading a
// text again and records as it records any number read.
class NumberInput {
public:
    template <class T>
        requires std::constructible_from<Text, const T &>
    NumberInput(const T &text) : text_(text)  // NOLINT: an input is given as its text
    {
    }
    static NumberInput Constant(Extended value)
    {
        NumberInput input(Text{});
        input.constant_ = value;
        return input;
    }

    Text text() const { return text_; }
    const std::optional<Extended> &constant() const { return constant_; }

private:
    Text text_;
    std::optional<Extended> constant_;
};

// R = 1.27 · p · L / d², or p · L / S. Reads p, the wire, L.
Outcome Resistance(NumberInput resistivity, Text diameterOrArea, Text length, Measure measure, char16_t separator,
                   Trace *trace = nullptr);
// Rt = ((t − 18) · a + 1) · R. Reads a, R, t.
Outcome ResistanceAtTemperature(NumberInput alpha, Text resistance, Text temperature, char16_t separator,
                                Trace *trace = nullptr);
// L = d² · (0.785 · R) / p, or R · S / p. Reads p, R, the wire.
Outcome Length(Text resistance, Text diameterOrArea, NumberInput resistivity, Measure measure, char16_t separator,
               Trace *trace = nullptr);
// The area from a diameter (0.785 · d²) or the diameter from an area (√(1.27 · S)).
Outcome DiameterArea(Text known, Measure knownMeasure, char16_t separator, Trace *trace = nullptr);
// I = d² · (0.785 · j), or j · S. Reads the wire, j.
Outcome CurrentFromDensity(Text density, Text diameterOrArea, Measure measure, char16_t separator,
                           Trace *trace = nullptr);
// I = (d − 0.005) / k. Reads k, d.
Outcome FusingCurrent(NumberInput fusingCoefficient, Text diameter, char16_t separator, Trace *trace = nullptr);
// d = √(1.27 · I / j). Reads j, I.
Outcome DiameterForCurrent(Text current, Text density, char16_t separator, Trace *trace = nullptr);
// d = k · I + 0.005. Reads k, I.
Outcome FusingDiameter(NumberInput fusingCoefficient, Text current, char16_t separator, Trace *trace = nullptr);

}  // namespace calc
