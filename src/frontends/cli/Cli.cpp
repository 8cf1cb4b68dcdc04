#include "frontends/cli/Cli.h"

#include "frontends/cli/Arguments.h"
#include "frontends/cli/Calculation.h"
#include "frontends/cli/Completion.h"
#include "frontends/cli/HelpText.h"
#include "frontends/cli/Listings.h"
#include "frontends/cli/ShellWords.h"

#include <QStringBuilder>
#include <istream>
#include <ostream>
#include <string>

namespace cli {
namespace {

using Action = Invocation::Action;

const QString kWarning = QStringLiteral("предупреждение: ");

void Write(std::ostream &stream, QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    stream.write(bytes.constData(), bytes.size());
}

// One write for the line, so that an unbuffered standard error takes it in one call.
void WriteLine(std::ostream &stream, QStringView text)
{
    QByteArray bytes = text.toUtf8();
    bytes += '\n';
    stream.write(bytes.constData(), bytes.size());
}

// The output's last flush; a write that failed on the way, or this flush,
// is reported and ends the program with its own status.
int Finished(std::ostream &out, std::ostream &err, int status)
{
    out.flush();
    if (out)
        return status;
    WriteLine(err, QStringLiteral("veltarin-calc: ошибка записи в стандартный вывод"));
    return kInputOutputError;
}

BatchAnswer Failed(const QString &message, const QStringList &warnings = {})
{
    return {QStringLiteral("ошибка: ") + message, true, warnings};
}

// Answers standard input line by line; whether every line computed.
// Standard input is untied from the output, so reading does not flush it;
// the warnings and the output are flushed whenever the input has nothing
// more buffered, so a program that feeds lines one at a time gets each
// answer before it sends the next.
bool AnswerLines(std::istream &in, std::ostream &out, std::ostream &err, char16_t separator)
{
    bool allComputed = true;
    std::string line;
    for (long number = 1; out; ++number) {
        if (in.rdbuf()->in_avail() <= 0) {
            err.flush();
            out.flush();
        }
        if (!std::getline(in, line))
            break;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const BatchAnswer answer = AnswerBatchLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())), separator);
        allComputed = allComputed && !answer.failed;
        for (const QString &warning : answer.warnings)
            WriteLine(err, QString(kWarning % u"строка " % QString::number(number) % u": " % warning));
        WriteLine(out, answer.text);
    }
    return allComputed;
}

// Standard error is buffered while the lines are answered, so that a
// warning costs no write of its own.
int RunBatch(std::istream &in, std::ostream &out, std::ostream &err, char16_t separator)
{
    in.tie(nullptr);
    err.unsetf(std::ios::unitbuf);
    const bool allComputed = AnswerLines(in, out, err, separator);
    err.setf(std::ios::unitbuf);
    err.flush();
    if (in.bad()) {
        WriteLine(err, QStringLiteral("veltarin-calc: ошибка чтения стандартного ввода"));
        out.flush();
        return kInputOutputError;
    }
    return Finished(out, err, allComputed ? kComputed : kFailed);
}

// Each value on its own line: label, value and unit, tab-separated; the one
// result of a calculation of the windows alone.
QString Lines(const std::vector<Field> &fields)
{
    QString lines;
    for (const Field &field : fields) {
        if (field.label.isEmpty())
            lines += field.value + u'\n';
        else
            lines += field.label + u'\t' + field.value + (field.unit.isEmpty() ? QString() : u'\t' + field.unit) + u'\n';
    }
    return lines;
}

int RunCalculation(const Invocation &invocation, std::ostream &out, std::ostream &err, char16_t separator)
{
    const Result result = Compute(invocation.request, separator, invocation.explain);
    for (const QString &warning : result.warnings)
        WriteLine(err, kWarning + warning);
    for (const QString &line : result.working)
        WriteLine(out, QStringLiteral("# ") + line);
    if (!result.computed) {
        WriteLine(err, result.error);
        return Finished(out, err, kFailed);
    }
    Write(out, Lines(result.fields));
    for (const QString &line : result.listing)
        WriteLine(out, line);
    return Finished(out, err, kComputed);
}

int UsageError(std::ostream &err, const QString &message)
{
    WriteLine(err, QStringLiteral("veltarin-calc: ") + message);
    WriteLine(err, QStringLiteral("Справка: veltarin-calc --help"));
    return kUsageError;
}

}  // namespace

BatchAnswer AnswerBatchLine(QStringView line, char16_t separator)
{
    const ShellWords split = SplitShellWords(line);
    if (!split.error.isEmpty())
        return Failed(split.error);
    if (split.words.empty())
        return {};
    const Invocation invocation = ReadBatchLine(split.words);
    if (!invocation.usageError.isEmpty())
        return Failed(invocation.usageError);
    const Result result = Compute(invocation.request, invocation.separator.value_or(separator), false);
    if (!result.computed)
        return Failed(result.error, result.warnings);
    QString values = result.fields.front().value;
    for (auto field = result.fields.begin() + 1; field != result.fields.end(); ++field)
        values += u'\t' + field->value;
    return {values, false, result.warnings};
}

int Run(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err, char16_t separator)
{
    if (!arguments.isEmpty() && arguments.front() == kCompletionOption) {
        Write(out, CompletionWords(arguments.mid(1), separator));
        return Finished(out, err, kComputed);
    }
    const Invocation invocation = ReadArguments(arguments);
    if (!invocation.usageError.isEmpty())
        return UsageError(err, invocation.usageError);
    const char16_t chosen = invocation.separator.value_or(separator);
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
