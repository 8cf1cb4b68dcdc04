/*
 * Builds a calculation request from the entered texts and uses it in two ways. Section runs the
 * full calculation and writes its figures as results, or points an error at a field. SectionTable
 * finds which table, column and row the same inputs lead to, and gives as much of that as can be
 * told. Both go through Request, so the marked table and the results rest on the same reading of
 * the inputs.
 */
#include "panels/SectionAnswer.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"

#include <array>

namespace design {

using namespace Qt::StringLiterals;
using calc::Measure;

namespace {

// The inputs of a section as the command line passes them: a blank field is
// an input not given, but for the load, which is read and found no number.
calc::SectionRequest Request(const SectionTexts &in)
{
    calc::SectionRequest request;
    // Just the chosen kind of load enters the request. Text left in the fields of the other kind
    // is dropped here and can neither change the result nor cause an error.
    if (in.byPower) {
        request.power = Utf16(in.power);
        request.cosPhi = Given(in.cosPhi);
        request.efficiency = Given(in.efficiency);
    } else {
        request.current = Utf16(in.current);
    }
    request.voltage = Given(in.voltage);
    request.threePhase = in.threePhase;
    request.conductor = in.conductor;
    request.laying = in.laying;
    request.cores = in.cores;
    // A count of single-core wires has meaning in a pipe with 0 cores; for a two-core wire, say, a
    // count left in the field is not passed on.
    if (in.laying == calc::Laying::Pipe && in.cores == 0)
        request.wires = Given(in.wires);
    request.ambient = Given(in.ambient);
    request.length = Given(in.length);
    request.maxDrop = Given(in.maxDrop);
    request.breaker = Given(in.breaker);
    request.curve = in.curve;
    request.ze = Given(in.ze);
    return request;
}

// A section of the table in mm².
QString SectionText(const calc::SectionFigures &f, int row, char16_t separator)
{
    return WithUnit(Written(calc::SectionArea(*f.table, row), separator), u"мм кв."_s);
}

// Points the error at the field of the input it is about.
void PointAtField(const calc::Outcome &outcome, const calc::SectionRequest &request, bool byPower, Answer &answer)
{
    using enum SectionField;
    // By SectionInput; the window gives the supply as Ze, and neither c nor θ.
    static constexpr std::array<std::optional<SectionField>, 13> kFields{
        Current, Voltage, CosPhi, Wires, Ambient, Length, MaxDrop, Breaker, Cores, Efficiency, Ze, std::nullopt, std::nullopt};
    // An error that is about no single input leaves answer.input as it was.
    const std::optional<calc::SectionInput> input = calc::SectionErrorInput(outcome, request);
    if (!input)
        return;
    // The calculation knows one load, while the window has two fields for it. The table maps the
    // load to Current, so power has to be caught before the lookup.
    if (*input == calc::SectionInput::Load && byPower)
        answer.input = static_cast<int>(Power);
    else if (const std::optional<SectionField> field = kFields[static_cast<std::size_t>(*input)])
        answer.input = static_cast<int>(*field);
}

}  // namespace

Answer Section(const SectionTexts &in, char16_t separator)
{
    Answer answer;
    calc::Trace trace;
    const calc::SectionRequest request = Request(in);
    const calc::SectionOutcome outcome = calc::CableSection(request, separator, &trace);
    if (Failed(outcome.outcome, trace, separator, answer, outcome.message)) {
        PointAtField(outcome.outcome, request, in.byPower, answer);
        return answer;
    }
    Warn(outcome.outcome, {}, outcome.warnings, separator, answer);
    const calc::SectionFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    // Eleven places, in the order of the panel's captions. A figure that was not calculated leaves
    // an empty text, so later ones do not shift: without a length the fifth, ninth and tenth are
    // empty.
    answer.results = {write(f.current, u"А"_s),
                      write(f.factor, QString()),
                      SectionText(f, f.heatingRow, separator),
                      write(f.heatingPermissible, u"А"_s),
                      f.dropRow ? SectionText(f, *f.dropRow, separator) : QString(),
                      f.faultRow ? SectionText(f, *f.faultRow, separator) : QString(),
                      SectionText(f, f.sectionRow, separator),
                      write(f.permissible, u"А"_s),
                      f.drop ? write(*f.drop, u"В"_s) : QString(),
                      f.dropPercent ? write(*f.dropPercent, u"%"_s) : QString(),
                      f.faultCurrent ? write(*f.faultCurrent, u"А"_s) : QString()};
    return answer;
}

SectionMarks SectionTable(const SectionTexts &in, char16_t separator)
{
    SectionMarks marks;
    marks.conductor = in.conductor;
    // A first choice by laying alone, so there is a table to show even if no column can be found
    // for the inputs.
    const bool cables = in.laying == calc::Laying::Air || in.laying == calc::Laying::Ground;
    marks.table = cables ? &calc::kCableCurrents : &calc::kWireCurrents;
    const calc::SectionRequest request = Request(in);
    const calc::SectionColumn column = calc::LayingColumn(request, separator);
    // The marks leave with the table chosen above and with neither column nor row.
    if (column.error)
        return marks;
    marks.table = column.table;
    marks.column = column.column;
    // Run without a trace, since just the chosen row is wanted. If the load is still blank, this
    // fails quietly and the column stays marked without a row.
    const calc::SectionOutcome outcome = calc::CableSection(request, separator);
    if (outcome.outcome.ending == calc::Outcome::Ending::Shown)
        marks.row = outcome.figures.sectionRow;
    return marks;
}

}  // namespace design
