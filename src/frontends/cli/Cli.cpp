#include "frontends/cli/Cli.h"

#include "frontends/cli/Arguments.h"
#include "frontends/cli/Calculation.h"
#include "frontends/cli/HelpText.h"
#include "frontends/cli/Listings.h"
#include "frontends/cli/ShellWords.h"

#include <istream>
#include <ostream>
#include <string>

namespace cli {
namespace {

using Action = Invocation::Action;

void Write(std::ostream &stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    stream.write(bytes.constData(), bytes.size());
}

void WriteLine(std::ostream &stream, const QString &text)
{
    Write(stream, text);
    stream.put('\n');
}

BatchAnswer Failed(const QString &message) { return {QStringLiteral("ошибка: ") + message, true}; }

// Reads standard input line by line; output is flushed whenever the input
// has nothing more buffered, so a program that feeds lines one at a time
// gets each answer before it sends the next.
int RunBatch(std::istream &in, std::ostream &out, char16_t separator)
{
    bool allComputed = true;
    std::string line;
    for (;;) {
        if (in.rdbuf()->in_avail() <= 0)
            out.flush();
        if (!std::getline(in, line))
            break;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const BatchAnswer answer = AnswerBatchLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())), separator);
        allComputed = allComputed && !answer.failed;
        WriteLine(out, answer.text);
    }
    out.flush();
    return allComputed ? kComputed : kFailed;
}

int RunCalculation(const Request &request, std::ostream &out, std::ostream &err, char16_t separator)
{
    const Answer answer = AnswerOf(Calculate(request, separator));
    WriteLine(answer.computed ? out : err, answer.text);
    return answer.computed ? kComputed : kFailed;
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
    if (split.words.isEmpty())
        return {};
    const Invocation invocation = ReadBatchLine(split.words);
    if (!invocation.usageError.isEmpty())
        return Failed(invocation.usageError);
    const Answer answer = AnswerOf(Calculate(invocation.request, invocation.separator.value_or(separator)));
    return answer.computed ? BatchAnswer{answer.text, false} : Failed(answer.text);
}

int Run(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err, char16_t separator)
{
    const Invocation invocation = ReadArguments(arguments);
    if (!invocation.usageError.isEmpty())
        return UsageError(err, invocation.usageError);
    const char16_t chosen = invocation.separator.value_or(separator);
    switch (invocation.action) {
    case Action::Calculate:
        return RunCalculation(invocation.request, out, err, chosen);
    case Action::Batch:
        return RunBatch(in, out, chosen);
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
        Write(out, TableListing(invocation.table));
        break;
    }
    out.flush();
    return kComputed;
}

}  // namespace cli
