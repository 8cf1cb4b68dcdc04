#include "frontends/cli/Arguments.h"

#include "frontends/cli/MaterialNames.h"

#include <vector>

namespace cli {
namespace {

using Action = Invocation::Action;

QString Quoted(const QString &text) { return u'«' + text + u'»'; }

// What one pass over the arguments found, before the command's rules apply.
struct Walk {
    std::optional<QString> command;
    std::optional<QString> tableName;
    bool help = false;
    bool version = false;
    bool batch = false;
    std::optional<char16_t> separator;
    std::vector<std::pair<Option, QString>> given;
    QString error;  // the first problem met
};

class Walker {
public:
    explicit Walker(const QStringList &arguments) : arguments_(arguments) {}

    Walk Run()
    {
        while (next_ < arguments_.size() && walk_.error.isEmpty())
            Take(arguments_[next_++]);
        return walk_;
    }

private:
    void Take(const QString &argument)
    {
        if (argument.startsWith(u"--"))
            TakeOption(argument);
        else if (argument.startsWith(u'-') && argument.size() > 1)
            walk_.error = QStringLiteral("неизвестный параметр ") + Quoted(argument);
        else if (!walk_.command)
            walk_.command = argument;
        else if (*walk_.command == u"table" && !walk_.tableName)
            walk_.tableName = argument;
        else
            walk_.error = QStringLiteral("лишний аргумент ") + Quoted(argument);
    }

    // "--name VALUE" or "--name=VALUE"; the value is the next argument
    // whatever it looks like, so "-10" and "" are values.
    void TakeOption(const QString &argument)
    {
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        std::optional<QString> inlineValue;
        if (equals >= 0)
            inlineValue = argument.mid(equals + 1);

        if (bool *flag = FlagNamed(name)) {
            if (inlineValue)
                walk_.error = QStringLiteral("параметр ") + name + QStringLiteral(" пишется без значения");
            else
                *flag = true;
            return;
        }
        const OptionEntry *option = FindOption(name);
        if (!option && name != u"--separator") {
            walk_.error = QStringLiteral("неизвестный параметр ") + Quoted(name);
            return;
        }
        if (!inlineValue && next_ >= arguments_.size()) {
            walk_.error = QStringLiteral("у параметра ") + name + QStringLiteral(" нет значения");
            return;
        }
        const QString value = inlineValue ? *inlineValue : arguments_[next_++];
        if (option)
            TakeInput(option->option, name, value);
        else
            TakeSeparator(value);
    }

    bool *FlagNamed(const QString &name)
    {
        if (name == u"--help")
            return &walk_.help;
        if (name == u"--version")
            return &walk_.version;
        if (name == u"--batch")
            return &walk_.batch;
        return nullptr;
    }

    void TakeInput(Option option, const QString &name, const QString &value)
    {
        for (const auto &[earlier, text] : walk_.given)
            if (earlier == option)
                walk_.error = QStringLiteral("параметр ") + name + QStringLiteral(" задан дважды");
        walk_.given.emplace_back(option, value);
    }

    void TakeSeparator(const QString &value)
    {
        if (walk_.separator)
            walk_.error = QStringLiteral("параметр --separator задан дважды");
        else if (value == u"," || value == u".")
            walk_.separator = value.front().unicode();
        else
            walk_.error = QStringLiteral("десятичный разделитель ") + Quoted(value) + QStringLiteral(" не подходит: нужен «,» или «.»");
    }

    const QStringList &arguments_;
    qsizetype next_ = 0;
    Walk walk_;
};

Invocation Failure(const QString &message)
{
    Invocation invocation;
    invocation.usageError = message;
    return invocation;
}

Invocation Doing(Action action)
{
    Invocation invocation;
    invocation.action = action;
    return invocation;
}

bool IsTopic(const QString &word) { return FindCommand(word) || word == u"materials" || word == u"table"; }

QString NoOptionsFor(const QString &command, const Walk &walk)
{
    if (walk.given.empty())
        return {};
    return QStringLiteral("команда ") + command + QStringLiteral(" не принимает параметр ") + EntryOf(walk.given.front().first).name.toString();
}

Invocation ReadTableCommand(const Walk &walk)
{
    if (QString error = NoOptionsFor(QStringLiteral("table"), walk); !error.isEmpty())
        return Failure(error);
    if (!walk.tableName)
        return Failure(QStringLiteral("не указана таблица: heating или copper"));
    Invocation invocation = Doing(Action::Table);
    if (*walk.tableName == u"heating")
        invocation.table = TableName::Heating;
    else if (*walk.tableName == u"copper")
        invocation.table = TableName::Copper;
    else
        return Failure(QStringLiteral("неизвестная таблица ") + Quoted(*walk.tableName) + QStringLiteral(": есть heating и copper"));
    return invocation;
}

// Exactly one option of each input; none foreign to the command.
QString CheckInputs(const CommandEntry &command, const Request &request, const Walk &walk)
{
    for (const auto &[option, value] : walk.given)
        if (!Takes(command, option))
            return QStringLiteral("команда ") + command.name.toString() + QStringLiteral(" не принимает параметр ") + EntryOf(option).name.toString();
    for (const Input &input : command.inputs) {
        const QString first = EntryOf(input.first).name.toString();
        if (!input.second) {
            if (!request.Has(input.first))
                return QStringLiteral("не задан параметр ") + first;
            continue;
        }
        const QString second = EntryOf(*input.second).name.toString();
        const bool hasFirst = request.Has(input.first);
        const bool hasSecond = request.Has(*input.second);
        if (!hasFirst && !hasSecond)
            return QStringLiteral("не задан ни ") + first + QStringLiteral(", ни ") + second + QStringLiteral(": нужен один из них");
        if (hasFirst && hasSecond)
            return QStringLiteral("заданы и ") + first + QStringLiteral(", и ") + second + QStringLiteral(": нужен только один из них");
    }
    return {};
}

Invocation ReadCalculation(const Walk &walk)
{
    const CommandEntry *command = FindCommand(*walk.command);
    if (!command)
        return Failure(QStringLiteral("неизвестная команда ") + Quoted(*walk.command));
    Invocation invocation = Doing(Action::Calculate);
    invocation.request.command = command;
    for (const auto &[option, value] : walk.given)
        invocation.request.values[option] = value;
    if (QString error = CheckInputs(*command, invocation.request, walk); !error.isEmpty())
        return Failure(error);
    if (invocation.request.Has(Option::Material)) {
        const QString &name = invocation.request.values[Option::Material];
        invocation.request.materialRow = FindMaterialRow(command->materials, name);
        if (invocation.request.materialRow < 0)
            return Failure(UnknownMaterial(*command, name));
    }
    return invocation;
}

Invocation ReadWalk(const Walk &walk)
{
    if (walk.help) {
        if (!walk.command)
            return Doing(Action::ProgramHelp);
        if (!IsTopic(*walk.command))
            return Failure(QStringLiteral("неизвестная команда ") + Quoted(*walk.command));
        Invocation help = Doing(Action::CommandHelp);
        help.helpTopic = *walk.command;
        return help;
    }
    if (walk.version)
        return Doing(Action::Version);
    if (!walk.error.isEmpty())
        return Failure(walk.error);
    if (walk.batch) {
        if (walk.command || !walk.given.empty())
            return Failure(QStringLiteral("с --batch расчеты читаются со стандартного ввода, по одному в строке"));
        return Doing(Action::Batch);
    }
    if (!walk.command)
        return Failure(QStringLiteral("не указана команда"));
    if (*walk.command == u"materials") {
        if (QString error = NoOptionsFor(QStringLiteral("materials"), walk); !error.isEmpty())
            return Failure(error);
        return Doing(Action::Materials);
    }
    if (*walk.command == u"table")
        return ReadTableCommand(walk);
    return ReadCalculation(walk);
}

}  // namespace

Invocation ReadArguments(const QStringList &arguments)
{
    const Walk walk = Walker(arguments).Run();
    Invocation invocation = ReadWalk(walk);
    invocation.separator = walk.separator;
    return invocation;
}

Invocation ReadBatchLine(const QStringList &words)
{
    Invocation invocation = ReadArguments(words);
    if (invocation.usageError.isEmpty() && invocation.action != Action::Calculate)
        return Failure(QStringLiteral("в строке пакета допустим только расчет: команда и ее параметры"));
    return invocation;
}

QString UnknownMaterial(const CommandEntry &command, const QString &name)
{
    return QStringLiteral("материала ") + Quoted(name) + QStringLiteral(" нет в списке команды ") + command.name.toString() + QStringLiteral("; есть: ") +
           MaterialChoices(command.materials);
}

}  // namespace cli
