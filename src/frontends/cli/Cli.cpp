/*
 * Turns one command line into output and an exit status. Run hands a completion request straight
 * to the word list and has any other line parsed into an Invocation, whose action leads to a
 * calculation, a batch, or one of the help and listing texts. RunCalculation computes once and
 * draws on that one Result for the warnings, the working, the result lines and the optional HTML
 * report, in that order.
 */
#include "frontends/cli/Cli.h"

#include "frontends/cli/Arguments.h"
#include "frontends/cli/Batch.h"
#include "frontends/cli/Calculation.h"
#include "frontends/cli/Completion.h"
#include "frontends/cli/HelpText.h"
#include "frontends/cli/Listings.h"
#include "frontends/cli/TextOutput.h"
#include "bridge/CalculationReport.h"
#include "bridge/FileWriting.h"

#include <ostream>

namespace cli {
namespace {

using Action = Invocation::Action;

// Each value on its own line: label, value and unit, tab-separated; the one
// result of a calculation of the windows alone.
QString Lines(const std::vector<Field> &fields)
{
    QString lines;
    for (const Field &field : fields) {
        // A field without a label prints as a bare value: its unit is dropped as well. A labelled
        // field without a unit ends after its value, with no trailing tab.
        if (!field.label.empty())
            lines.append(QStringView(field.label)).append(u'\t');
        lines.append(QStringView(field.value.View()));
        if (!field.label.empty() && !field.unit.empty())
            lines.append(u'\t').append(QStringView(field.unit));
        lines.append(u'\n');
    }
    return lines;
}

// The calculation as the design window saves one: the options given with
// their texts, the result's values, the warnings and the working.
report::Calculation Document(const Request &request, const Result &result)
{
    const CommandEntry &command = *request.command;
    report::Calculation document;
    document.title = QStringLiteral("veltarin-calc ") + command.name.toString();
    document.description = command.title.toString();
    document.made = QDateTime::currentDateTime();
    // Walking the option table puts the inputs in table order, whatever order they were typed in.
    // Report and Explain are skipped because they shape the output, not the calculation. Line
    // breaks in a meaning are there for the help's layout, so they become spaces.
    for (const OptionEntry &option : Options())
        if (request.Has(option.option) && option.option != Option::Report && option.option != Option::Explain)
            document.inputs << report::Line{option.name.toString(), request.Value(option.option).toString(),
                                            option.meaning.toString().replace(u'\n', u' ')};
    for (const Field &field : result.fields) {
        const QString value = QStringView(field.value.View()).toString();
        // An unlabelled result borrows the command's own description of its result, so its line in
        // the document still has a name.
        document.results << report::Line{field.label.empty() ? command.result.toString() : QStringView(field.label).toString(),
                                         field.unit.empty() ? value : value + u' ' + QStringView(field.unit).toString()};
    }
    document.warnings = result.warnings;
    document.working = result.working;
    return document;
}

int RunCalculation(const Invocation &invocation, std::ostream &out, std::ostream &err, char16_t separator)
{
    const bool reported = !invocation.report.isEmpty();
    // The report contains the working too, so it is requested even without --explain; it then
    // reaches only the page, not `out`.
    const Result result = Compute(invocation.request, separator, invocation.explain || reported);
    for (const QString &warning : result.warnings)
        WriteLine(err, kWarning.toString() + warning);
    if (invocation.explain)
        for (const QString &line : result.working)
            WriteLine(out, QStringLiteral("# ") + line);
    // Warnings and, with --explain, the working are written before this test, so a failed
    // calculation still shows them. No report is made for it.
    if (!result.computed) {
        WriteLine(err, result.error);
        return Finished(out, err, kFailed);
    }
    Write(out, Lines(result.fields));
    for (const QString &line : result.listing)
        WriteLine(out, line);
    // The values are already on `out` here, so a report that can't be written changes the status
    // to 3 but takes no results away.
    if (reported) {
        const QByteArray page = report::Html(Document(invocation.request, result)).toUtf8();
        if (const std::optional<QString> failure = WriteWhole(invocation.report, page)) {
            WriteLine(err, QStringLiteral("veltarin-calc: не удалось записать файл ") + Quoted(invocation.report)
                               + QStringLiteral(": ") + *failure);
            return Finished(out, err, kInputOutputError);
        }
    }
    return Finished(out, err, kComputed);
}

// Leaves `out` untouched, so whoever captures the results of a mistyped line gets nothing from
// here.
int UsageError(std::ostream &err, const QString &message)
{
    WriteLine(err, QStringLiteral("veltarin-calc: ") + message);
    WriteLine(err, QStringLiteral("Справка: veltarin-calc --help"));
    return kUsageError;
}

}  // namespace

int Run(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err, char16_t separator)
{
    // The words after this option are the shell's, so they must be taken before ReadArguments sees
    // them. The environment's separator is passed on; the completion looks for a --separator among
    // the words itself.
    if (!arguments.isEmpty() && arguments.front() == kCompletionOption) {
        Write(out, CompletionWords(arguments.mid(1), separator));
        return Finished(out, err, kComputed);
    }
    const Invocation invocation = ReadArguments(arguments);
    if (!invocation.usageError.isEmpty())
        return UsageError(err, invocation.usageError);
    const char16_t chosen = invocation.separator.value_or(separator);
    // A calculation and a batch return their own status; the other actions only print a text and
    // share the return at the end.
    switch (invocation.action) {
    case Action::Calculate:
        return RunCalculation(invocation, out, err, chosen);
    case Action::Batch:
        return RunBatch(in, out, err, chosen);
    case Action::ProgramHelp:
        Write(out, ProgramHelp());
        break;
    case Action::CommandHelp:
        Write(out, TopicHelp(invocation.helpTopic));
        break;
    case Action::Version:
        Write(out, VersionText());
        break;
    case Action::Materials:
        Write(out, MaterialsListing(chosen));
        break;
    case Action::Table:
        Write(out, TableListing(invocation.table, chosen));
        break;
    }
    return Finished(out, err, kComputed);
}

}  // namespace cli
