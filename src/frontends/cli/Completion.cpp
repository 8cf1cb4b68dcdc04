#include "frontends/cli/Completion.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"
#include "core/WireGauges.h"
#include "frontends/cli/Commands.h"

#include <optional>

namespace cli {
namespace {

const QStringList kFlags = {QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("--batch"),
                            QStringLiteral("--explain")};

bool TakesValue(const QString &word) { return FindOption(word) || word == u"--separator"; }

// The line as the program reads it: "--name", "=", "value" joined again, and
// where the word being completed stands in it.
struct Line {
    QStringList words;          // before the word being completed
    std::optional<QString> of;  // the option whose value is being completed
    QString current;            // what is typed of the word so far
};

Line ReadLine(const QStringList &shellWords, qsizetype currentIndex)
{
    Line line;
    bool afterEquals = false;
    const auto endsWithOption = [&line] { return !line.words.isEmpty() && line.words.back().startsWith(u"--"); };
    for (qsizetype i = 1; i < currentIndex && i < shellWords.size(); ++i) {
        if (shellWords[i] == u"=" && endsWithOption()) {
            if (i + 1 < currentIndex)
                line.words.back() += u'=' + shellWords[++i];
            else
                afterEquals = true;
            continue;
        }
        line.words << shellWords[i];
    }
    line.current = shellWords.value(currentIndex);
    if (line.current == u"=" && endsWithOption()) {
        line.of = line.words.back();
        line.current.clear();
    } else if (afterEquals || (endsWithOption() && !line.words.back().contains(u'=') && TakesValue(line.words.back()))) {
        line.of = line.words.back();
    }
    return line;
}

// The command and the options given, skipping the options' values.
struct Context {
    QString command;
    bool hasTableName = false;
    bool batch = false;
    QStringList given;
    std::optional<char16_t> separator;
};

Context ReadContext(const QStringList &words)
{
    Context context;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        const QString name = word.section(u'=', 0, 0);
        if (word.startsWith(u"--")) {
            context.given << name;
            context.batch = context.batch || name == u"--batch";
            const bool inlineValue = word.contains(u'=');
            const QString value = inlineValue ? word.section(u'=', 1) : words.value(i + 1);
            if (name == u"--separator" && (value == u"," || value == u"."))
                context.separator = value.front().unicode();
            if (TakesValue(name) && !inlineValue)
                ++i;
        } else if (context.command.isEmpty()) {
            context.command = word;
        } else if (context.command == u"table") {
            context.hasTableName = true;
        }
    }
    return context;
}

QStringList SeriesSizes(calc::GaugeSeries series, char16_t separator)
{
    QStringList sizes;
    for (std::u16string_view name : calc::GaugeSizeNames(series))
        sizes << ToQString(WithSeparator(name, separator));
    if (series == calc::GaugeSeries::Awg)
        sizes << QStringLiteral("0000") << QStringLiteral("000") << QStringLiteral("00") << QStringLiteral("0");
    return sizes;
}

QStringList MaterialNames(const CommandEntry *command)
{
    QStringList names;
    MaterialTable table = command ? command->materials : MaterialTable{};
    if (command && command->command == Command::Temperature)
        table = kTemperatureCoefficientTable;
    for (const MaterialRow &row : table.empty() ? MaterialTable{} : MaterialRows(table)) {
        const QString name = QString::fromUtf16(row.name);
        names << name << name.toLower() << QString::fromUtf16(row.englishName);
    }
    names.removeDuplicates();
    return names;
}

QStringList ValuesOf(const QString &option, const Context &context, char16_t separator)
{
    const CommandEntry *command = FindCommand(context.command);
    const char16_t chosen = context.separator.value_or(separator);
    if (option == u"--separator")
        return {QStringLiteral(","), QStringLiteral(".")};
    if (option == u"--material")
        return MaterialNames(command);
    if (option == u"--to" || option == u"--list")
        return {QStringLiteral("awg"), QStringLiteral("swg"), QStringLiteral("metric")};
    if (option == u"--round")
        return {QStringLiteral("nearest"), QStringLiteral("up"), QStringLiteral("down")};
    if (option == u"--phases")
        return {QStringLiteral("1"), QStringLiteral("3")};
    if (option == u"--awg")
        return SeriesSizes(calc::GaugeSeries::Awg, chosen);
    if (option == u"--swg")
        return SeriesSizes(calc::GaugeSeries::Swg, chosen);
    if (option == u"--metric")
        return SeriesSizes(calc::GaugeSeries::Metric, chosen);
    return {};
}

QStringList WordsAfter(const Context &context)
{
    const auto notGiven = [&context](const QStringList &options) {
        QStringList words;
        for (const QString &option : options)
            if (!context.given.contains(option))
                words << option;
        return words;
    };
    if (context.command.isEmpty()) {
        if (context.batch)
            return notGiven({QStringLiteral("--separator"), QStringLiteral("--help")});
        QStringList words;
        for (const CommandEntry &command : Commands())
            words << command.name.toString();
        return words + QStringList{QStringLiteral("materials"), QStringLiteral("table")} +
               notGiven({QStringLiteral("--batch"), QStringLiteral("--separator"), QStringLiteral("--help"),
                         QStringLiteral("--version")});
    }
    if (context.command == u"table")
        return (context.hasTableName ? QStringList{} : QStringList{QStringLiteral("heating"), QStringLiteral("copper")}) +
               notGiven({QStringLiteral("--separator"), QStringLiteral("--help")});
    if (context.command == u"materials")
        return notGiven({QStringLiteral("--separator"), QStringLiteral("--help")});
    const CommandEntry *command = FindCommand(context.command);
    if (!command)
        return {};
    QStringList options;
    for (const OptionEntry &option : Options())
        if (Takes(*command, option.option))
            options << option.name.toString();
    return notGiven(options + QStringList{QStringLiteral("--separator"), QStringLiteral("--explain"), QStringLiteral("--help")});
}

}  // namespace

QString CompletionWords(const QStringList &arguments, char16_t separator)
{
    bool ok = false;
    const qsizetype index = arguments.value(0).toLongLong(&ok);
    if (!ok)
        return {};
    const Line line = ReadLine(arguments.mid(1), index);
    const Context context = ReadContext(line.words);
    const QStringList candidates = line.of ? ValuesOf(*line.of, context, separator) : WordsAfter(context);
    QString words;
    for (const QString &candidate : candidates)
        if (candidate.startsWith(line.current))
            words += candidate + u'\n';
    return words;
}

}  // namespace cli
