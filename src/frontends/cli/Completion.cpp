/*
 * Answers the shell's question of what could stand at the cursor of an unfinished command line.
 * CompletionWords takes the index of the word being completed followed by the shell's words.
 * ReadLine rejoins what the shell split at equals signs and decides whether an option's value is
 * being typed; ReadContext then collects the command, options and separator from the words before
 * the cursor. From these, ValuesOf or WordsAfter lists the candidates, and Matching keeps those
 * that fit the typed beginning.
 */
#include "frontends/cli/Completion.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"
#include "core/WireGauges.h"
#include "frontends/cli/Arguments.h"
#include "frontends/cli/Commands.h"

#include <QDir>
#include <optional>
#include <vector>

namespace cli {
namespace {

// Looks up the word as it stands, so --diameter=2, which already has its value, answers false.
bool TakesValue(const QString &word)
{
    const OptionEntry *option = FindOption(word);
    return option && option->kind != OptionKind::Flag;
}

// The line as the program reads it: "--name", "=", "value" joined again, and
// where the word being completed stands in it.
struct Line {
    QStringList words;          // before the word being completed
    std::optional<QString> of;  // the option whose value is being completed
    QString current;            // what is typed of the word so far, without an opening quote
};

// Starts at 1 because word 0 is the program's name. For the words --material, = and ме with the
// cursor on the last, the equals sign sets afterEquals, so `of` becomes --material and `current`
// ме. With the value also before the cursor, the three would be joined into --material=ме.
Line ReadLine(const QStringList &shellWords, qsizetype currentIndex)
{
    Line line;
    bool afterEquals = false;
    const auto endsWithOption = [&line] { return !line.words.isEmpty() && line.words.back().startsWith(u"--"); };
    for (qsizetype i = 1; i < currentIndex && i < shellWords.size(); ++i) {
        // An equals sign counts as a joint only after a word that begins with two hyphens;
        // elsewhere it stays a word of its own.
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
    // The cursor is right behind the equals sign: no part of the value is typed yet, so every
    // value should match.
    if (line.current == u"=" && endsWithOption()) {
        line.of = line.words.back();
        line.current.clear();
    } else if (afterEquals || (endsWithOption() && !line.words.back().contains(u'=') && TakesValue(line.words.back()))) {
        line.of = line.words.back();
    }
    // The shell completes a quoted word after its quote.
    if (line.current.startsWith(u'"') || line.current.startsWith(u'\''))
        line.current.remove(0, 1);
    return line;
}

// The command and the options given, skipping the options' values.
struct Context {
    QString command;
    bool hasTableName = false;
    Request request;            // the options and flags given, without their texts
    std::vector<Option> given;  // the command's inputs given, in order
    std::optional<char16_t> separator;
};

// Forgiving where a parser would refuse, as the line is unfinished: unknown options are passed
// over and surplus words ignored. The first word that is neither an option nor a value is the
// command.
Context ReadContext(const QStringList &words)
{
    Context context;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        if (word.startsWith(u"--")) {
            const bool inlineValue = word.contains(u'=');
            const OptionEntry *option = FindOption(word.section(u'=', 0, 0));
            if (!option)
                continue;
            // Everything after the first equals sign is the value, further equals signs included.
            // At the end of the line, value() answers an empty string instead of reading past the
            // list.
            const QString value = inlineValue ? word.section(u'=', 1) : words.value(i + 1);
            // An unusable separator is ignored, which leaves the environment's in force.
            if (option->option == Option::Separator && value.size() == 1 && IsReadableSeparator(value.front().unicode()))
                context.separator = value.front().unicode();
            context.request.Set(option->option, {});
            if (option->kind != OptionKind::Flag && option->option != Option::Separator)
                context.given.push_back(option->option);
            // Steps over a value given as its own word, so that in --material медь the second word
            // isn't taken for the command.
            if (option->kind != OptionKind::Flag && !inlineValue)
                ++i;
        } else if (context.command.isEmpty()) {
            context.command = word;
        } else if (context.command == u"table") {
            context.hasTableName = true;
        }
    }
    return context;
}

// A series' sizes by their names (a kcmil size as one word, 250kcmil), then
// the n/0 sizes by their zeros.
QStringList SeriesSizes(calc::GaugeSeries series, char16_t separator)
{
    QStringList sizes;
    for (std::u16string_view name : calc::GaugeSizeNames(series))
        sizes << ToQString(WithSeparator(name, separator)).remove(u' ');
    // Counts down, so four such sizes give 0000, 000, 00 and 0.
    for (std::size_t zeros = calc::GaugeZeroSizes(series); zeros > 0; --zeros)
        sizes << QString(static_cast<qsizetype>(zeros), u'0');
    return sizes;
}

// Offers each name as written, in lower case and in English. A name already in lower case comes
// twice, hence the removal of duplicates. Without a command, or with one that has no material
// table, the list is empty.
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

// The folders and HTML files where the typed path leads, for --report.
QStringList ReportFiles(const QString &typed)
{
    // For out/re the folder is out/, slash included. Without a slash lastIndexOf gives -1, the
    // folder is empty and the current directory is listed, but the paths get no ./ in front: they
    // must begin with what was typed, or Matching would drop them.
    const qsizetype slash = typed.lastIndexOf(u'/');
    const QString folder = typed.left(slash + 1);
    QStringList paths;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        paths << folder + name + u'/';
    for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        paths << folder + name;
    return paths;
}

QStringList ValuesOf(const QString &name, const Context &context, const QString &typed, char16_t separator)
{
    const OptionEntry *option = FindOption(name);
    if (!option)
        return {};
    // A separator already on the line decides how the sizes are written; otherwise the
    // environment's does.
    const char16_t chosen = context.separator.value_or(separator);
    QStringList values;
    for (const ChoiceEntry &choice : option->choices)
        values << choice.word.toString();
    switch (option->option) {
    case Option::Separator:
        values << QStringLiteral(",") << QStringLiteral(".");
        if (separator != u',' && separator != u'.')
            values << QString(QChar(separator));  // the environment's own
        break;
    case Option::Material: values = MaterialNames(FindCommand(context.command)); break;
    case Option::Report: values = ReportFiles(typed); break;
    case Option::Awg: values = SeriesSizes(calc::GaugeSeries::Awg, chosen); break;
    case Option::Swg: values = SeriesSizes(calc::GaugeSeries::Swg, chosen); break;
    case Option::Metric: values = SeriesSizes(calc::GaugeSeries::Metric, chosen); break;
    default: break;
    }
    return values;
}

// The names of the options not given yet.
QStringList NotGiven(const Context &context, std::initializer_list<Option> options)
{
    QStringList words;
    for (Option option : options)
        if (!context.request.Has(option))
            words << NameOf(option);
    return words;
}

// The command's options and the general ones that the line could still take.
QStringList OptionsOf(const CommandEntry &command, const Context &context)
{
    QStringList words;
    for (const OptionEntry &entry : Options()) {
        const Option option = entry.option;
        const bool general = option == Option::Separator || option == Option::Explain || option == Option::Report
                             || option == Option::Help;
        if ((!general && !Takes(command, option)) || context.request.Has(option))
            continue;
        // Tries the option on copies of the line's state and keeps it only if Compatible accepts
        // the result, so the completion follows that function's rules instead of repeating them.
        Request request = context.request;
        request.Set(option, {});
        std::vector<Option> given = context.given;
        if (!general)
            given.push_back(option);
        if (Compatible(command, request, given))
            words << entry.name.toString();
    }
    return words;
}

QStringList WordsAfter(const Context &context)
{
    using enum Option;
    // Without a command, --batch narrows the offer to two options, as the calculations then come
    // from standard input.
    if (context.command.isEmpty()) {
        if (context.request.Has(Batch))
            return NotGiven(context, {Separator, Help});
        QStringList words;
        for (const CommandEntry &command : Commands())
            words << command.name.toString();
        return words + QStringList{QStringLiteral("materials"), QStringLiteral("table")} +
               NotGiven(context, {Batch, Separator, Help, Version});
    }
    // The words table and materials are not in Commands(), so they must be handled before
    // FindCommand, which would answer null and offer nothing.
    if (context.command == u"table")
        return (context.hasTableName ? QStringList{} : QStringList{QStringLiteral("heating"), QStringLiteral("copper")}) +
               NotGiven(context, {Separator, Help});
    if (context.command == u"materials")
        return NotGiven(context, {Separator, Help});
    const CommandEntry *command = FindCommand(context.command);
    return command ? OptionsOf(*command, context) : QStringList{};
}

// The candidates that begin with what is typed, in its letter case if any
// does; else in any case, each word once.
QStringList Matching(const QStringList &candidates, const QString &typed)
{
    // An empty beginning matches every candidate, so all are offered.
    QStringList matching;
    for (const QString &candidate : candidates)
        if (candidate.startsWith(typed))
            matching << candidate;
    if (!matching.isEmpty())
        return matching;
    // Reached only when no candidate fits in the typed case. For МЕ and the candidates Медь and
    // медь both fit, but they fold to the same word, so only the first is kept.
    QStringList folded;
    for (const QString &candidate : candidates) {
        const QString fold = candidate.toCaseFolded();
        if (candidate.startsWith(typed, Qt::CaseInsensitive) && !folded.contains(fold)) {
            matching << candidate;
            folded << fold;
        }
    }
    return matching;
}

}  // namespace

QString CompletionWords(const QStringList &arguments, char16_t separator)
{
    bool ok = false;
    // A missing or non-numeric index gives no words at all.
    const qsizetype index = arguments.value(0).toLongLong(&ok);
    if (!ok)
        return {};
    const Line line = ReadLine(arguments.mid(1), index);
    const Context context = ReadContext(line.words);
    const QStringList candidates = line.of ? ValuesOf(*line.of, context, line.current, separator) : WordsAfter(context);
    QString words;
    for (const QString &candidate : Matching(candidates, line.current))
        words += candidate + u'\n';
    return words;
}

}  // namespace cli
