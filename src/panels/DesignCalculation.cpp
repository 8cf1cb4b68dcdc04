/*
 * Turns the texts of a design panel into a core calculation, and its outcome into the texts the
 * panel shows. The calculations share one path: the fields are converted, with a blank optional
 * one passed as not given, the core runs with a trace, Failed copies the ending and the working,
 * and only after that are warnings and results filled in. Results go by position, so their order
 * must match the captions of the panel that shows them. SectionTable takes the same section inputs
 * but returns the table, column and row to mark, and reports no error.
 */
#include "panels/DesignCalculation.h"

#include "bridge/CoreText.h"
#include "core/HeaterCoil.h"
#include "core/DecimalSeparator.h"
#include "core/Heater.h"
#include "core/NumberText.h"
#include "core/VoltageDrop.h"

namespace design {
namespace {

using namespace Qt::StringLiterals;
using calc::Measure;

// A number as the result label and the command line write it.
QString Written(Extended value, char16_t separator) { return ToQString(calc::NumberText(value, separator)); }

// An empty unit leaves the value without a trailing space, as for the correction factor or the
// coil's turns; 2.5 with мм gives "2.5 мм".
QString WithUnit(const QString &value, const QString &unit) { return unit.isEmpty() ? value : value + u' ' + unit; }

// The error window's text for a message of the core: its catalogue stands
// as it is, the design's own messages are written in capitals as the
// catalogue is, the heater's beyond the table names the window's field, and
// the coil's overlap and the section's ranges are said short enough to fit.
QString WindowMessage(std::u16string_view core)
{
    // The comparison is by content, so a core message must equal its constant in full to get the
    // window's own wording; the others fall through to the capitals at the end.
    if (core == calc::kBeyondHeatingTable)
        return u"ТОК БОЛЬШЕ 7 А: ЗАДАЙТЕ ДИАМЕТР ПРОВОДА"_s;
    if (core == calc::kTurnsOverlap)  // its reason does not fit the window
        return u"ШАГ НАМОТКИ МЕНЬШЕ ДИАМЕТРА ПРОВОЛОКИ"_s;
    if (core == calc::kWiresOutOfRange)
        return u"ЧИСЛО ПРОВОДОВ В ТРУБЕ: ЦЕЛОЕ, ОТ 2 ДО 12"_s;
    if (core == calc::kAmbientOutOfRange)
        return u"ТЕМПЕРАТУРА СРЕДЫ: ОТ -5 ДО 50 °C"_s;
    if (core == calc::kMaxDropNotPositive)
        return u"ДОПУСТИМАЯ ПОТЕРЯ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ"_s;
    if (core == calc::kBreakerNotPositive)
        return u"ТОК АВТОМАТА ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ"_s;
    // Text already in capitals passes through unchanged, so the catalogue's messages need no case
    // of their own.
    return ToQString(core).toUpper();
}

// One input the window warns of below zero: where the core read it and its field's caption.
struct Negative {
    // Index from 0 into Outcome::read, which follows the core's order of reading and not the
    // layout of the window.
    std::size_t place;
    QString caption;
};

// The warnings of a calculation: of its inputs below zero, from the numbers
// the core read, then the core's own about the design.
void Warn(const calc::Outcome &outcome, std::initializer_list<Negative> inputs, const calc::Warnings &design,
          char16_t separator, Answer &answer)
{
    // The check against readCount comes first, so a number that was not read is passed over: with
    // four numbers read, place 4 is skipped. Zero itself gives no warning.
    for (const Negative &input : inputs)
        if (input.place < outcome.readCount && outcome.read[input.place] < 0)
            answer.warnings << u"отрицательное значение параметра «"_s + input.caption + u"»: "_s
                                   + Written(outcome.read[input.place], separator);
    // Warnings are appended, so those of a second stage follow those of the first.
    for (const std::u16string &warning : design)
        answer.warnings << ToQString(warning);
}

// Whether the calculation ended without results; then `answer` says how,
// with the working up to where it ended.
bool Failed(const calc::Outcome &outcome, const calc::Trace &trace, char16_t separator, Answer &answer)
{
    // Ending and working are set on success too. The working is overwritten with the whole trace,
    // so when Heater calls this again after the coil stage with the same trace, the text is
    // replaced and not doubled.
    answer.ending = outcome.ending;
    answer.working = ToQStringList(calc::TraceText(trace, separator));
    switch (outcome.ending) {
    case calc::Outcome::Ending::Shown: return false;
    case calc::Outcome::Ending::Reported: answer.message = WindowMessage(outcome.text); break;
    case calc::Outcome::Ending::Uncaught:
        answer.uncaughtKind = outcome.uncaughtKind;
        answer.uncaughtMessage = outcome.uncaughtMessage;
        break;
    }
    // Matters when the coil fails after the heater stage has already added its warnings. The
    // heater's results stay in the answer, so a caller must look at the ending before using them.
    answer.warnings.clear();
    return true;
}

std::u16string_view Trimmed(const QString &text) { return numbertext::TrimControls(Utf16(text)); }

// A text with nothing left after trimming becomes nullopt, which tells the core that the input was
// not given. Otherwise the text is passed on as typed, not in its trimmed form.
std::optional<calc::Text> Given(const QString &text)
{
    return Trimmed(text).empty() ? std::nullopt : std::optional<calc::Text>(Utf16(text));
}

QString WireCaption(Measure measure) { return measure == Measure::Diameter ? kDiameterCaption : kAreaCaption; }

// The inputs of a section as the command line passes them: a blank field is an input not given.
calc::SectionRequest Request(const SectionTexts &in)
{
    calc::SectionRequest request;
    // Only the chosen way of giving the load is passed on, so text left in the fields of the other
    // way has no effect.
    if (in.byPower) {
        request.power = Given(in.power);
        request.cosPhi = Given(in.cosPhi);
    } else {
        request.current = Given(in.current);
    }
    request.voltage = Given(in.voltage);
    request.threePhase = in.threePhase;
    request.conductor = in.conductor;
    request.laying = in.laying;
    request.cores = in.cores;
    // The number of wires counts only for single-core wires in a pipe; for other layings, or a
    // cable with cores, a text in that field is ignored instead of being reported as an error.
    if (in.laying == calc::Laying::Pipe && in.cores == 0)
        request.wires = Given(in.wires);
    request.ambient = Given(in.ambient);
    request.length = Given(in.length);
    request.maxDrop = Given(in.maxDrop);
    request.breaker = Given(in.breaker);
    return request;
}

// A section of the table in mm².
QString SectionText(const calc::SectionFigures &f, int row, char16_t separator)
{
    // The table pointer is dereferenced and the row is an index into that table, so this is for
    // figures of a calculation that ended as Shown.
    return WithUnit(Written(calc::SectionArea(*f.table, row), separator), u"мм кв."_s);
}

}  // namespace

// Takes either a named size of the series or a wire to match to one; both ways end in the same
// figures, so the results are written once for both.
Answer Gauge(const GaugeTexts &in, char16_t separator)
{
    Answer answer;
    std::optional<calc::Text> resistivity;
    // Presence is tested here, not content: a material with a blank resistivity is still passed to
    // the core, while no material leaves the resistance out.
    if (in.resistivity)
        resistivity = Utf16(*in.resistivity);
    calc::Trace trace;
    calc::GaugeOutcome outcome;
    if (in.bySize) {
        // The size is looked up before the core calculates, so an unknown one ends as Reported
        // with no working at all.
        const std::optional<std::size_t> size = calc::FindGaugeSize(in.series, Trimmed(in.size), separator);
        if (!size) {
            answer.ending = calc::Outcome::Ending::Reported;
            answer.message = kNoSuchSize;
            return answer;
        }
        outcome = calc::GaugeSize(in.series, *size, resistivity, separator, &trace);
    } else {
        outcome = calc::MatchGauge(in.series, Utf16(in.wire), in.measure, in.rounding, resistivity, separator, &trace);
    }
    if (Failed(outcome.outcome, trace, separator, answer))
        return answer;
    // A matched wire was read first.
    Warn(outcome.outcome, {{0, in.bySize ? QString() : WireCaption(in.measure)}}, outcome.warnings, separator, answer);
    const calc::GaugeFigures &f = outcome.figures;
    // The size is an index into the series' names. Without a resistivity the fourth result is an
    // empty text, which keeps the row but shows no value.
    answer.results = {ToQString(WithSeparator(calc::GaugeSizeNames(in.series)[f.size], separator)),
                      WithUnit(Written(f.diameter, separator), u"мм"_s),
                      WithUnit(Written(f.area, separator), u"мм кв."_s),
                      f.resistivity ? WithUnit(Written(f.resistance, separator), u"Ом"_s) : QString()};
    return answer;
}

// Works in two stages: the heater, then, if a mandrel is given, a coil wound from the wire just
// found. Both write to the same trace. The answer has six results without a coil and eight with
// one.
Answer Heater(const HeaterTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::HeaterOutcome outcome = calc::Heater(Utf16(in.power), Utf16(in.voltage), Utf16(in.resistivity),
                                                     Utf16(in.alpha), Given(in.diameter), in.nichrome, separator, &trace);
    if (Failed(outcome.outcome, trace, separator, answer))
        return answer;
    // Read in the order P, U, p, a, d.
    Warn(outcome.outcome, {{0, kPowerCaption}, {1, kVoltageCaption}, {4, kDiameterCaption}}, outcome.warnings, separator,
         answer);
    const calc::HeaterFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    answer.results = {write(f.current, u"А"_s),       write(f.hotResistance, u"Ом"_s),
                      write(f.coldResistance, u"Ом"_s), write(f.diameter, u"мм"_s),
                      write(f.length, u"м"_s),          write(f.surfaceLoad, u"Вт/см кв."_s)};
    // A pitch alone cannot define a coil, so it gives a warning, and the heater's results still
    // stand.
    if (Trimmed(in.mandrel).empty()) {
        if (!Trimmed(in.pitch).empty())
            answer.warnings << u"шаг намотки задан без диаметра оправки: спираль не рассчитана"_s;
        return answer;
    }
    // The coil takes the heater's diameter and length as numbers, not as the texts written above,
    // so the writing of the results cannot affect it.
    const calc::CoilOutcome coil = calc::Coil(f.diameter, f.length, Utf16(in.mandrel), Given(in.pitch), separator, &trace);
    if (Failed(coil.outcome, trace, separator, answer))
        return answer;
    // The empty list means that negative coil inputs get no warning from here; only the core's own
    // are added.
    Warn(coil.outcome, {}, coil.warnings, separator, answer);
    answer.results << write(coil.figures.steps.turns, QString()) << write(coil.figures.steps.length, u"мм"_s);
    return answer;
}

// The drop in volts and the loss in watts are given in any case; the percentage needs the voltage
// and is an empty text without it.
Answer Drop(const DropTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::DropOutcome outcome = calc::VoltageDrop(Utf16(in.current), Utf16(in.length), Utf16(in.wire), in.measure,
                                                        Utf16(in.resistivity), in.threePhase, Given(in.voltage), separator,
                                                        &trace);
    if (Failed(outcome.outcome, trace, separator, answer))
        return answer;
    // Read in the order I, L, the wire, p, U.
    Warn(outcome.outcome,
         {{0, kCurrentCaption},
          {1, kLineLengthCaption},
          {2, WireCaption(in.measure)},
          {4, in.threePhase ? kLineVoltageCaption : kVoltageCaption}},
         outcome.warnings, separator, answer);
    const calc::DropFigures &f = outcome.figures;
    answer.results = {WithUnit(Written(f.drop, separator), u"В"_s), WithUnit(Written(f.loss, separator), u"Вт"_s),
                      f.voltage ? WithUnit(Written(f.percent, separator), u"%"_s) : QString()};
    return answer;
}

// Returns seven texts in a fixed order. Those that depend on optional figures are left empty, not
// dropped: without a row by drop, position 4 is empty and the chosen section stays at position 5.
Answer Section(const SectionTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::SectionOutcome outcome = calc::CableSection(Request(in), separator, &trace);
    if (Failed(outcome.outcome, trace, separator, answer))
        return answer;
    Warn(outcome.outcome, {}, outcome.warnings, separator, answer);
    const calc::SectionFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    answer.results = {write(f.current, u"А"_s),
                      write(f.factor, QString()),
                      SectionText(f, f.heatingRow, separator),
                      write(f.heatingPermissible, u"А"_s),
                      f.dropRow ? SectionText(f, *f.dropRow, separator) : QString(),
                      SectionText(f, f.sectionRow, separator),
                      f.dropPercent ? write(*f.dropPercent, u"%"_s) : QString()};
    return answer;
}

// Fills the marks step by step and returns with what is known so far: first the table, then the
// column, then the row.
SectionMarks SectionTable(const SectionTexts &in, char16_t separator)
{
    SectionMarks marks;
    marks.conductor = in.conductor;
    // A provisional choice by laying alone, so that there is a table to show even when no column
    // can be found for the inputs.
    const bool cables = in.laying == calc::Laying::Air || in.laying == calc::Laying::Ground;
    marks.table = cables ? &calc::kCableCurrents : &calc::kWireCurrents;
    const calc::SectionRequest request = Request(in);
    const calc::SectionColumn column = calc::LayingColumn(request, separator);
    if (column.error)
        return marks;
    marks.table = column.table;
    marks.column = column.column;
    // Run without a trace, since only the chosen row is used. If the calculation fails, for
    // example because the load is still blank, the row stays unset and the column remains marked.
    const calc::SectionOutcome outcome = calc::CableSection(request, separator);
    if (outcome.outcome.ending == calc::Outcome::Ending::Shown)
        marks.row = outcome.figures.sectionRow;
    return marks;
}

}  // namespace design
