#pragma once

// Where the design window meets the core: the texts of a panel go in, and
// what the window shows comes out: the results' texts, the warnings and the
// working. Every figure is the core's, written as the command line writes
// it, so the two agree to the last digit. Each mode's adapter is a file of
// its own (GaugeAnswer.h, HeaterAnswer.h, DropAnswer.h, SectionAnswer.h);
// this one holds what they share.

#include "core/Calculations.h"
#include "core/DesignWarnings.h"
#include "core/ErrorInputs.h"
#include "core/Extended.h"
#include "core/Trace.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace design {

// The captions of the inputs, which the warnings name as well.
inline const QString kDiameterCaption = QStringLiteral("Диаметр провода (мм)");
inline const QString kAreaCaption = QStringLiteral("Площадь сечения (мм кв.)");
inline const QString kPowerCaption = QStringLiteral("Мощность (Вт)");
inline const QString kVoltageCaption = QStringLiteral("Напряжение (В)");
inline const QString kLineVoltageCaption = QStringLiteral("Линейное напряжение (В)");
inline const QString kCurrentCaption = QStringLiteral("Ток (А)");
inline const QString kLineLengthCaption = QStringLiteral("Длина линии (м)");
inline const QString kMandrelCaption = QStringLiteral("Диаметр оправки (мм)");
inline const QString kPitchCaption = QStringLiteral("Шаг намотки (мм)");
inline const QString kAmbientCaption = QStringLiteral("Температура среды (°C)");
inline const QString kMaxDropCaption = QStringLiteral("Допустимая потеря (%)");
inline const QString kBreakerCaption = QStringLiteral("Ток автомата (А)");
inline const QString kWiresCaption = QStringLiteral("Проводов в трубе");
inline const QString kSupplyLoopCaption = QStringLiteral("Ze (Ом)");
inline const QString kCurveCaption = QStringLiteral("Кривая");

// The message of a size the series does not have.
inline const QString kNoSuchSize = QStringLiteral("В РЯДУ НЕТ ТАКОГО РАЗМЕРА");

struct Answer {
    calc::Outcome::Ending ending = calc::Outcome::Ending::Shown;
    QString message;  // Reported: the error window's text
    std::optional<int> input;  // Reported about one input: which, by the mode's own list of them (its adapter's)
    ErrorKind uncaughtKind = ErrorKind::InvalidOp;  // Uncaught: for the default error box
    std::string uncaughtMessage;
    QStringList results;   // Shown: each result's value and unit, empty where the inputs give none
    QStringList warnings;  // Shown: about inputs outside where a formula holds
    QStringList working;   // Shown: the formulas, the values read and the steps
};

// A number as the result label and the command line write it.
QString Written(Extended value, char16_t separator);
QString WithUnit(const QString &value, const QString &unit);

// One input the window warns of below zero: where the core read it and its field's caption.
struct Negative {
    std::size_t place;
    QString caption;
};

// The warnings of a calculation: of its inputs below zero, from the numbers
// the core read, then the core's own about the design.
void Warn(const calc::Outcome &outcome, std::initializer_list<Negative> inputs, const calc::Warnings &design,
          char16_t separator, Answer &answer);

// Whether the calculation ended without results; then `answer` says how,
// with the working up to where it ended; `message`, where given, is the
// core's message in full, naming its figures.
bool Failed(const calc::Outcome &outcome, const calc::Trace &trace, char16_t separator, Answer &answer,
            std::u16string_view message = {});

// Points a failed calculation's error at the input it is about: the one whose
// text was no number, by `readOrder`, the inputs in the order the core read
// them, or the one a message of the core is about (see core/ErrorInputs.h).
template <class Input>
void PointAtInput(const calc::Outcome &outcome, std::span<const Input> readOrder,
                  std::initializer_list<calc::MessageAbout<Input>> messages, Answer &answer)
{
    if (const std::optional<Input> input = calc::InputOfError(outcome, readOrder, messages))
        answer.input = static_cast<int>(*input);
}

std::u16string_view Trimmed(const QString &text);
// A blank field is an input not given.
std::optional<calc::Text> Given(const QString &text);

QString WireCaption(calc::Measure measure);

}  // namespace design
