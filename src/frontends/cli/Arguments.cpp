#include "frontends/cli/Arguments.h"

#include "core/DecimalSeparator.h"
#include "frontends/cli/MaterialNames.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace cli {
namespace {

using Action = Invocation::Action;

bool IsTopic(QStringView word) { return FindCommand(word) || word == u"materials" || word == u"table"; }

QString UnknownCommand(QStringView name) { return QStringLiteral("неизвестная команда ") + Quoted(name); }

// What one pass over the arguments found, before the command's rules apply.
struct Walk {
    std::optional<QStringView> command;
    std::optional<QStringView> tableName;
    bool help = false;
    bool version = false;
    bool batch = false;
    bool explain = false;
    std::optional<char16_t> separator;
    std::array<Option, kOptionCount> order;  // the options given, in the order given: the first givenCount
    std::size_t givenCount = 0;
    QString error;  // the first problem met

    std::span<const Option> Given() const { return std::span(order).first(givenCount); }
};

// "--name" or "--name=VALUE"
bool IsLongOption(QStringView argument) { return argument.size() >= 2 && argument[0] == u'-' && argument[1] == u'-'; }

class Walker {
public:
    // The options' texts go to `inputs`.
    Walker(std::span<const QStringView> arguments, Walk &walk, Request &inputs) : arguments_(arguments), walk_(walk), inputs_(inputs) {}

    void Run()
    {
        while (next_ < arguments_.size() && walk_.error.isEmpty())
            Take(arguments_[next_++]);
    }

private:
    void Take(QStringView argument)
    {
        if (IsLongOption(argument))
            TakeOption(argument);
        else if (argument.startsWith(u'-') && argument.size() > 1)
            walk_.error = QStringLiteral("неизвестный параметр ") + Quoted(argument);
        else if (!walk_.command)
            walk_.command = argument;
        else if (!IsTopic(*walk_.command))
            walk_.error = UnknownCommand(*walk_.command);
        else if (*walk_.command == u"table" && !walk_.tableName)
            walk_.tableName = argument;
        else
            walk_.error = QStringLiteral("лишний аргумент ") + Quoted(argument);
    }

    // "--name VALUE" or "--name=VALUE"; the value is the next argument
    // whatever it looks like, so "-10" and "" are values.
    void TakeOption(QStringView argument)
    {
        // No option's name holds "=", so a word that names one whole, the
        // usual case, is not searched for a value.
        const OptionEntry *option = FindOption(argument);
        const auto equals = option ? argument.end() : std::find(argument.begin(), argument.end(), u'=');
        const QStringView name(argument.begin(), equals);
        std::optional<QStringView> inlineValue;
        if (equals != argument.end()) {
            inlineValue = QStringView(equals + 1, argument.end());
            option = FindOption(name);
        }
        if (!option) {
            if (bool *flag = FlagNamed(name)) {
                if (inlineValue)
                    walk_.error = QStringLiteral("параметр ") + name.toString() + QStringLiteral(" пишется без значения");
                else
                    *flag = true;
                return;
            }
            if (name != u"--separator") {
                walk_.error = QStringLiteral("неизвестный параметр ") + Quoted(name);
                return;
            }
        }
        if (!inlineValue && next_ >= arguments_.size()) {
            walk_.error = QStringLiteral("у параметра ") + name.toString() + QStringLiteral(" нет значения");
            return;
        }
        const QStringView value = inlineValue ? *inlineValue : arguments_[next_++];
        if (option)
            TakeInput(option->option, name, value);
        else
            TakeSeparator(value);
    }

    bool *FlagNamed(QStringView name)
    {
        if (name == u"--help")
            return &walk_.help;
        if (name == u"--version")
            return &walk_.version;
        if (name == u"--batch")
            return &walk_.batch;
        if (name == u"--explain")
            return &walk_.explain;
        return nullptr;
    }

    void TakeInput(Option option, QStringView name, QStringView value)
    {
        if (inputs_.Has(option)) {
            walk_.error = QStringLiteral("параметр ") + name.toString() + QStringLiteral(" задан дважды");
            return;
        }
        inputs_.Set(option, value);
        walk_.order[walk_.givenCount++] = option;
    }

    void TakeSeparator(QStringView value)
    {
        if (walk_.separator)
            walk_.error = QStringLiteral("параметр --separator задан дважды");
        else if (value.size() == 1 && IsReadableSeparator(value.front().unicode()))
            walk_.separator = value.front().unicode();  // any the windows could take from a locale, "٫" too
        else
            walk_.error = QStringLiteral("десятичный разделитель ") + Quoted(value) +
                          QStringLiteral(" не подходит: нужен один знак, не цифра, не «+», «-», «E» и не пробел");
    }

    std::span<const QStringView> arguments_;
    std::size_t next_ = 0;
    Walk &walk_;
    Request &inputs_;
};

Invocation Failure(const QString &message)
{
    Invocation invocation;
    invocation.usageError = message;
    return invocation;
}

// The readings below write what the arguments ask for into an invocation
// whose request holds the options' texts, and return the mistake that
// stops them, if any.

QString Doing(Invocation &invocation, Action action)
{
    invocation.action = action;
    return {};
}

QString NoOptionsFor(QStringView command, const Walk &walk)
{
    if (walk.Given().empty())
        return {};
    return QStringLiteral("команда ") + command.toString() + QStringLiteral(" не принимает параметр ") + EntryOf(walk.Given().front()).name.toString();
}

QString ReadTableCommand(const Walk &walk, Invocation &invocation)
{
    if (QString error = NoOptionsFor(QStringLiteral("table"), walk); !error.isEmpty())
        return error;
    if (!walk.tableName)
        return QStringLiteral("не указана таблица: heating или copper");
    if (*walk.tableName == u"heating")
        invocation.table = TableName::Heating;
    else if (*walk.tableName == u"copper")
        invocation.table = TableName::Copper;
    else
        return QStringLiteral("неизвестная таблица ") + Quoted(*walk.tableName) + QStringLiteral(": есть heating и copper");
    return Doing(invocation, Action::Table);
}

// Exactly one option of each input; none foreign to the command.
QString CheckInputs(const CommandEntry &command, const Request &request, const Walk &walk)
{
    for (Option option : walk.Given())
        if (!Takes(command, option))
            return QStringLiteral("команда ") + command.name.toString() + QStringLiteral(" не принимает параметр ") + EntryOf(option).name.toString();
    const auto name = [](Option option) { return EntryOf(option).name.toString(); };
    for (const Input &input : command.inputs) {
        const bool hasFirst = request.Has(input.first);
        if (!input.second) {
            if (!hasFirst)
                return QStringLiteral("не задан параметр ") + name(input.first);
            continue;
        }
        const bool hasSecond = request.Has(*input.second);
        if (!hasFirst && !hasSecond)
            return QStringLiteral("не задан ни ") + name(input.first) + QStringLiteral(", ни ") + name(*input.second) +
                   QStringLiteral(": нужен один из них");
        if (hasFirst && hasSecond)
            return QStringLiteral("заданы и ") + name(input.first) + QStringLiteral(", и ") + name(*input.second) +
                   QStringLiteral(": нужен только один из них");
    }
    return {};
}

QString OneOf(const Request &request, Option option, std::initializer_list<QStringView> choices)
{
    if (!request.Has(option))
        return {};
    const QStringView value = request.Value(option);
    QStringList names;
    for (QStringView choice : choices) {
        if (value == choice)
            return {};
        names << choice.toString();
    }
    return QStringLiteral("у параметра ") + EntryOf(option).name.toString() + QStringLiteral(" нет значения ") +
           Quoted(value) + QStringLiteral(": есть ") + names.join(QStringLiteral(", "));
}

QString Excluding(const Request &request, Option a, Option b)
{
    if (!request.Has(a) || !request.Has(b))
        return {};
    return QStringLiteral("заданы и ") + EntryOf(a).name.toString() + QStringLiteral(", и ") + EntryOf(b).name.toString() +
           QStringLiteral(": нужен только один из них");
}

// gauge: one of --awg, --swg, --metric, --to (with --diameter or --area) and --list.
QString CheckGauge(const Request &request)
{
    using enum Option;
    int modes = 0;
    for (Option mode : {Awg, Swg, Metric, To, List})
        modes += request.Has(mode) ? 1 : 0;
    if (modes != 1)
        return QStringLiteral("нужен ровно один из --awg, --swg, --metric, --to и --list");
    if (request.Has(To) && !request.Has(Diameter) && !request.Has(Area))
        return QStringLiteral("с --to нужен --diameter или --area");
    for (Option wire : {Diameter, Area, Round})
        if (!request.Has(To) && request.Has(wire))
            return EntryOf(wire).name.toString() + QStringLiteral(" задается только с --to");
    if (request.Has(List) && (request.Has(Material) || request.Has(Resistivity)))
        return QStringLiteral("--list выводит ряд без материала");
    for (QString error : {OneOf(request, To, {u"awg", u"swg", u"metric"}), OneOf(request, List, {u"awg", u"swg", u"metric"}),
                          OneOf(request, Round, {u"nearest", u"up", u"down"}), Excluding(request, Diameter, Area),
                          Excluding(request, Material, Resistivity)})
        if (!error.isEmpty())
            return error;
    return {};
}

// heater: a material, or both of its coefficients, or neither (nichrome).
QString CheckHeater(const Request &request)
{
    using enum Option;
    if (request.Has(Material) && (request.Has(Resistivity) || request.Has(Alpha)))
        return QStringLiteral("задайте либо --material, либо --resistivity и --alpha");
    if (request.Has(Resistivity) != request.Has(Alpha))
        return QStringLiteral("--resistivity и --alpha задаются вместе");
    return {};
}

QString CheckChoices(const CommandEntry &command, const Request &request)
{
    switch (command.command) {
    case Command::Gauge: return CheckGauge(request);
    case Command::Heater: return CheckHeater(request);
    case Command::Drop:
        if (QString error = Excluding(request, Option::Material, Option::Resistivity); !error.isEmpty())
            return error;
        return OneOf(request, Option::Phases, {u"1", u"3"});
    default: return {};
    }
}

QString ReadCalculation(const Walk &walk, Invocation &invocation)
{
    Request &request = invocation.request;
    request.command = FindCommand(*walk.command);
    if (!request.command)
        return UnknownCommand(*walk.command);
    const CommandEntry &command = *request.command;
    if (QString error = CheckInputs(command, request, walk); !error.isEmpty())
        return error;
    if (QString error = CheckChoices(command, request); !error.isEmpty())
        return error;
    if (request.Has(Option::Material)) {
        const QStringView name = request.Value(Option::Material);
        request.materialRow = FindMaterialRow(command.materials, name);
        if (request.materialRow < 0)
            return UnknownMaterial(command, name);
    }
    return Doing(invocation, Action::Calculate);
}

QString ReadWalk(const Walk &walk, Invocation &invocation)
{
    // A mistake anywhere in the arguments is reported, whatever else they ask for.
    if (!walk.error.isEmpty())
        return walk.error;
    if (walk.help) {
        if (!walk.command)
            return Doing(invocation, Action::ProgramHelp);
        if (!IsTopic(*walk.command))
            return UnknownCommand(*walk.command);
        invocation.helpTopic = walk.command->toString();
        return Doing(invocation, Action::CommandHelp);
    }
    if (walk.version)
        return Doing(invocation, Action::Version);
    if (walk.explain && (walk.batch || !walk.command || !FindCommand(*walk.command)))
        return QStringLiteral("--explain показывает ход одного расчета: с --batch, materials и table он не задается");
    if (walk.batch) {
        if (walk.command || !walk.Given().empty())
            return QStringLiteral("с --batch расчеты читаются со стандартного ввода, по одному в строке");
        return Doing(invocation, Action::Batch);
    }
    if (!walk.command)
        return QStringLiteral("не указана команда");
    if (*walk.command == u"materials") {
        if (QString error = NoOptionsFor(QStringLiteral("materials"), walk); !error.isEmpty())
            return error;
        return Doing(invocation, Action::Materials);
    }
    if (*walk.command == u"table")
        return ReadTableCommand(walk, invocation);
    return ReadCalculation(walk, invocation);
}

}  // namespace

Invocation ReadArguments(const QStringList &arguments)
{
    const std::vector<QStringView> views(arguments.begin(), arguments.end());
    return ReadArguments(views);
}

Invocation ReadArguments(std::span<const QStringView> arguments)
{
    Invocation invocation;
    Walk walk;
    Walker(arguments, walk, invocation.request).Run();
    if (QString error = ReadWalk(walk, invocation); !error.isEmpty())
        invocation = Failure(error);
    invocation.separator = walk.separator;
    invocation.explain = walk.explain;
    return invocation;
}

Invocation ReadBatchLine(std::span<const QStringView> words)
{
    Invocation invocation = ReadArguments(words);
    if (invocation.usageError.isEmpty() && (invocation.action != Action::Calculate || invocation.explain))
        invocation = Failure(QStringLiteral("в строке пакета допустим только расчет: команда и ее параметры"));
    else if (invocation.request.Has(Option::List))
        invocation = Failure(QStringLiteral("--list в строке пакета не задается"));
    return invocation;
}

// The text in guillemets, its control characters written as \xHH so that
// no message carries them to a terminal or into a batch's output.
QString Quoted(QStringView text)
{
    QString quoted = QStringLiteral("«");
    for (QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            quoted += c;
    }
    return quoted + u'»';
}

QString UnknownMaterial(const CommandEntry &command, QStringView name)
{
    return QStringLiteral("материала ") + Quoted(name) + QStringLiteral(" нет в списке команды ") + command.name.toString() + QStringLiteral("; есть: ") +
           MaterialChoices(command.materials);
}

}  // namespace cli
