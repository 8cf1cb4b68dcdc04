#include "frontends/cli/Arguments.h"

#include "core/CableSection.h"
#include "core/DecimalSeparator.h"
#include "frontends/cli/MaterialNames.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

using Action = Invocation::Action;

// Words that may stand first on the line. "materials" and "table" are named here because ReadWalk
// handles them itself, before ReadCalculation looks for a command.
bool IsTopic(QStringView word) { return FindCommand(word) || word == u"materials" || word == u"table"; }

QString UnknownCommand(QStringView name) { return QStringLiteral("неизвестная команда ") + Quoted(name); }

QString ReportAlone()
{
    return QStringLiteral("--report записывает один расчет: с --batch, --list, --table, materials и table он не задается");
}

// One text for ReadWalk, CheckGauge and CheckSection, which each refuse --explain for a different
// part of the cases it lists.
QString ExplainAlone()
{
    return QStringLiteral("--explain показывает ход одного расчета: с --batch, --list, --table, materials и table он не задается");
}

// What one pass over the arguments found, before the command's rules apply.
// The options' texts and the flags go into the request.
struct Walk {
    std::optional<QStringView> command;
    std::optional<QStringView> tableName;
    std::optional<char16_t> separator;
    std::optional<QStringView> report;
    // Flags and --separator are not entered here. TakeInput refuses a repeated option, so
    // kOptionCount places are enough.
    std::array<Option, kOptionCount> order;  // the inputs given, in the order given: the first givenCount
    std::size_t givenCount = 0;
    QString error;  // the first problem met

    // The span points into this Walk, so it must not outlive it.
    std::span<const Option> Given() const { return std::span(order).first(givenCount); }
};

// "--name" or "--name=VALUE"
bool IsLongOption(QStringView argument) { return argument.size() >= 2 && argument[0] == u'-' && argument[1] == u'-'; }

class Walker {
public:
    Walker(std::span<const QStringView> arguments, Walk &walk, Request &request)
        : arguments_(arguments), walk_(walk), request_(request)
    {
    }

    void Run()
    {
        // The index moves on before Take runs, so that TakeOption finds an option's value at
        // next_. The loop stops at the first error, which leaves the request partly filled.
        while (next_ < arguments_.size() && walk_.error.isEmpty())
            Take(arguments_[next_++]);
    }

private:
    void Take(QStringView argument)
    {
        // Long options are tested first, since they begin with "-" too. A lone "-" is taken as a
        // bare word, while "-x" is an unknown option; a value such as "-10" does not get here,
        // because TakeOption has already consumed it.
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
    // whatever it looks like, so "-10" and "" are values. A flag has none.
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
            walk_.error = QStringLiteral("неизвестный параметр ") + Quoted(name);
            return;
        }
        if (option->kind == OptionKind::Flag) {
            if (inlineValue)
                walk_.error = QStringLiteral("параметр ") + name.toString() + QStringLiteral(" пишется без значения");
            else
                request_.Set(option->option, {});
            return;
        }
        if (!inlineValue && next_ >= arguments_.size()) {
            walk_.error = QStringLiteral("у параметра ") + name.toString() + QStringLiteral(" нет значения");
            return;
        }
        const QStringView value = inlineValue ? *inlineValue : arguments_[next_++];
        if (option->option == Option::Separator)
            TakeSeparator(value);
        else if (option->option == Option::Report)
            TakeReport(value);
        else
            TakeInput(option->option, name, value);
    }

    void TakeInput(Option option, QStringView name, QStringView value)
    {
        // Must come before the store: a repeat would replace the first value and enter the option
        // twice in the order, which has one place per option.
        if (request_.Has(option)) {
            walk_.error = QStringLiteral("параметр ") + name.toString() + QStringLiteral(" задан дважды");
            return;
        }
        request_.Set(option, value);
        walk_.order[walk_.givenCount++] = option;
    }

    void TakeSeparator(QStringView value)
    {
        // The size counts UTF-16 units, so a character that needs a surrogate pair has size 2 and
        // is refused.
        if (walk_.separator)
            walk_.error = QStringLiteral("параметр --separator задан дважды");
        else if (value.size() == 1 && IsReadableSeparator(value.front().unicode()))
            walk_.separator = value.front().unicode();  // any the windows could take from a locale, "٫" too
        else
            walk_.error = QStringLiteral("десятичный разделитель ") + Quoted(value) +
                          QStringLiteral(" не подходит: нужен один знак, не цифра, не «+», «-», «E» и не пробел");
    }

    // Only HTML: the file's suffix says so.
    void TakeReport(QStringView value)
    {
        if (walk_.report)
            walk_.error = QStringLiteral("параметр --report задан дважды");
        else if (!value.endsWith(u".html", Qt::CaseInsensitive) || value.size() <= 5)
            walk_.error = QStringLiteral("файл --report ") + Quoted(value) + QStringLiteral(" — только HTML, с суффиксом .html");
        else
            walk_.report = value;
        request_.Set(Option::Report, value);
    }

    std::span<const QStringView> arguments_;
    std::size_t next_ = 0;
    Walk &walk_;
    Request &request_;
};

// The problems of a command line, in the order they are reported: the first
// one found, or, for a line still being typed, the first that no further
// option could mend (a conflict), whatever is still missing.
class Findings {
public:
    // With conflictsOnly set, Missing drops its messages, so Done() then means that a conflict was
    // found.
    explicit Findings(bool conflictsOnly) : conflictsOnly_(conflictsOnly) {}

    bool Done() const { return !first_.isEmpty(); }
    const QString &First() const { return first_; }

    void Missing(const QString &message)
    {
        if (!conflictsOnly_ && first_.isEmpty())
            first_ = message;
    }
    // Both kinds share first_, so whichever is called first wins. The order of the checks is
    // therefore the order of reporting, and a check may run on after something has been found.
    void Conflict(const QString &message)
    {
        if (first_.isEmpty())
            first_ = message;
    }
    // A missing option, or a conflict when another option given rules it out.
    void MissingUnless(bool ruledOut, const QString &message) { ruledOut ? Conflict(message) : Missing(message); }

private:
    bool conflictsOnly_;
    QString first_;
};

// Takes the command's name instead of its entry, because NoOptionsFor also reports for "materials"
// and "table".
QString NotTaken(QStringView command, Option option)
{
    return QStringLiteral("команда ") + command.toString() + QStringLiteral(" не принимает параметр ") + NameOf(option);
}

QString BothGiven(Option a, Option b)
{
    return QStringLiteral("заданы и ") + NameOf(a) + QStringLiteral(", и ") + NameOf(b) +
           QStringLiteral(": нужен только один из них");
}

// Having neither is no problem here; a command that needs one of the two checks for that itself.
void Excluding(const Request &request, Option a, Option b, Findings &findings)
{
    if (request.Has(a) && request.Has(b))
        findings.Conflict(BothGiven(a, b));
}

QString NotGiven(const Input &input)
{
    // An input has one option, or two that can stand for each other; the message names both when
    // there are two.
    if (!input.second)
        return QStringLiteral("не задан параметр ") + NameOf(input.first);
    return QStringLiteral("не задан ни ") + NameOf(input.first) + QStringLiteral(", ни ") + NameOf(*input.second) +
           QStringLiteral(": нужен один из них");
}

// Exactly one option of each input; none foreign to the command.
void CheckInputs(const CommandEntry &command, const Request &request, std::span<const Option> given, Findings &findings)
{
    // Foreign options are looked for first, in the order typed, so the message names the first one
    // the user wrote.
    for (Option option : given)
        if (!Takes(command, option))
            return findings.Conflict(NotTaken(command.name, option));
    for (const Input &input : command.inputs) {
        const bool hasFirst = request.Has(input.first);
        const bool hasSecond = input.second && request.Has(*input.second);
        if (!hasFirst && !hasSecond)
            findings.Missing(NotGiven(input));
        else if (hasFirst && hasSecond)
            findings.Conflict(BothGiven(input.first, *input.second));
        // When only conflicts count, a missing input does not end the loop, and the inputs after
        // it are still searched for a conflict.
        if (findings.Done())
            return;
    }
}

// gauge: one of --awg, --swg, --metric, --to (with --diameter or --area) and --list.
void CheckGauge(const Request &request, Findings &findings)
{
    using enum Option;
    int modes = 0;
    for (Option mode : {Awg, Swg, Metric, To, List})
        modes += request.Has(mode) ? 1 : 0;
    if (modes != 1)
        findings.MissingUnless(modes > 1, QStringLiteral("нужен ровно один из ") + NamesOf({Awg, Swg, Metric, To, List}));
    if (request.Has(To) && !request.Has(Diameter) && !request.Has(Area))
        findings.Missing(QStringLiteral("с --to нужен --diameter или --area"));
    for (Option wire : {Diameter, Area, Round})
        if (!request.Has(To) && request.Has(wire))
            findings.MissingUnless(modes > 0, NameOf(wire) + QStringLiteral(" задается только с --to"));
    if (request.Has(List) && (request.Has(Material) || request.Has(Resistivity)))
        findings.Conflict(QStringLiteral("--list выводит ряд без материала"));
    if (request.Has(List) && request.Has(Explain))
        findings.Conflict(ExplainAlone());
    if (request.Has(List) && request.Has(Report))
        findings.Conflict(ReportAlone());
    Excluding(request, Diameter, Area, findings);
    Excluding(request, Material, Resistivity, findings);
}

// A material, or both of its coefficients, or neither (the command's default).
void CheckMaterialOrCoefficients(const Request &request, Findings &findings)
{
    using enum Option;
    if (request.Has(Material) && (request.Has(Resistivity) || request.Has(Alpha)))
        findings.Conflict(QStringLiteral("задайте либо --material, либо --resistivity и --alpha"));
    if (request.Has(Resistivity) != request.Has(Alpha))
        findings.Missing(QStringLiteral("--resistivity и --alpha задаются вместе"));
}

// heater: a material, or both of its coefficients, or neither (nichrome).
void CheckHeater(const Request &request, Findings &findings)
{
    using enum Option;
    CheckMaterialOrCoefficients(request, findings);
    if (request.Has(Pitch) && !request.Has(Mandrel))
        findings.Missing(QStringLiteral("--pitch задается только с --mandrel"));
}

// section's fault at the far end: the supply's Ze or Ik0 with the breaker
// and the length; the curve, c and θ only with the supply.
void CheckSectionFault(const Request &request, Findings &findings)
{
    using enum Option;
    if (!request.Has(Ze) && !request.Has(Ik) && !request.Has(Curve) && !request.Has(Cmin) && !request.Has(ConductorTemp))
        return;  // the usual line: nothing of the fault at the far end
    Excluding(request, Ze, Ik, findings);
    const bool supplied = request.Has(Ze) || request.Has(Ik);
    const Option supply = request.Has(Ze) ? Ze : Ik;
    if (supplied && !request.Has(Breaker))
        findings.Missing(QStringLiteral("с ") + NameOf(supply) + QStringLiteral(" нужен --breaker"));
    if (supplied && !request.Has(Length))
        findings.Missing(QStringLiteral("с ") + NameOf(supply) + QStringLiteral(" нужен --length"));
    for (Option option : {Curve, Cmin, ConductorTemp})
        if (request.Has(option) && !supplied)
            findings.Missing(NameOf(option) + QStringLiteral(" задается только с --ze или --ik"));
}

// fault: the line, the supply (Ze or Ik0, an input), the device (a breaker
// with its curve or a trip current, an input), a material or its
// coefficients, and one of a time or an I²t with the insulation.
void CheckFault(const Request &request, Findings &findings)
{
    using enum Option;
    CheckMaterialOrCoefficients(request, findings);
    if (request.Has(Curve) && !request.Has(Breaker))
        findings.MissingUnless(request.Has(TripCurrent), QStringLiteral("--curve задается только с --breaker"));
    Excluding(request, Time, LetThrough, findings);
    if (request.Has(Insulation) && !request.Has(Time) && !request.Has(LetThrough))
        findings.Missing(QStringLiteral("--insulation задается только с --time или --let-through"));
}

// section: a table alone, or a load (a current, or a power with its
// voltage) and a laying with what that laying counts.
void CheckSection(const Request &request, Findings &findings)
{
    using enum Option;
    if (request.Has(Table)) {
        for (Option option : {Current, Power, Voltage, Phases, Cos, Efficiency, Laying, Wires, Cores, Ambient, Length, MaxDrop,
                              Breaker, Curve, Ze, Ik, Cmin, ConductorTemp})
            if (request.Has(option))
                return findings.Conflict(QStringLiteral("--table выводит таблицу: с ним задается только --material"));
        if (request.Has(Explain))
            findings.Conflict(ExplainAlone());
        if (request.Has(Report))
            findings.Conflict(ReportAlone());
        return;
    }
    Excluding(request, Current, Power, findings);
    if (!request.Has(Current) && !request.Has(Power))
        findings.Missing(QStringLiteral("не задан ни --current, ни --power: нужен один из них"));
    if (request.Has(Power) && !request.Has(Voltage))
        findings.Missing(QStringLiteral("с --power нужен --voltage"));
    if (request.Has(Cos) && !request.Has(Power))
        findings.MissingUnless(request.Has(Current), QStringLiteral("--cos задается только с --power"));
    if (request.Has(Efficiency) && !request.Has(Power))
        findings.MissingUnless(request.Has(Current), QStringLiteral("--efficiency задается только с --power"));
    if (request.Has(Length) && !request.Has(Voltage))
        findings.Missing(QStringLiteral("с --length нужен --voltage"));
    if (request.Has(MaxDrop) && !request.Has(Length))
        findings.Missing(QStringLiteral("--max-drop задается только с --length"));
    CheckSectionFault(request, findings);
    Excluding(request, Wires, Cores, findings);
    // The laying, once its word is known: a wrong word is reported with the choices.
    const int laying = request.Has(Laying) ? request.chosen[Index(Laying)] : Request::kNoChoice;
    if (laying != Request::kNoChoice && request.Has(Wires) && laying != static_cast<int>(calc::Laying::Pipe))
        findings.Conflict(QStringLiteral("--wires задается только с --laying pipe"));
    if (laying != Request::kNoChoice && request.Has(Cores) && laying == static_cast<int>(calc::Laying::Open))
        findings.Conflict(QStringLiteral("--cores не задается с --laying open"));
    if (!request.Has(Laying))
        findings.Missing(QStringLiteral("не задан параметр --laying"));
}

void Check(const CommandEntry &command, const Request &request, std::span<const Option> given, Findings &findings)
{
    CheckInputs(command, request, given, findings);
    switch (command.command) {
    case Command::Gauge: return CheckGauge(request, findings);
    case Command::Heater: return CheckHeater(request, findings);
    case Command::Drop: return Excluding(request, Option::Material, Option::Resistivity, findings);
    case Command::Section: return CheckSection(request, findings);
    case Command::Fault: return CheckFault(request, findings);
    default: return;
    }
}

// Each choice given as its value, kNoChoice for another word; the error
// names the choices of the first option given another word.
QString ReadChoices(Request &request, std::span<const Option> given)
{
    QString error;
    for (Option option : given) {
        const OptionEntry &entry = EntryOf(option);
        if (entry.kind != OptionKind::Choice)
            continue;
        const QStringView word = request.Value(option);
        const ChoiceEntry *choice = FindChoice(entry, word);
        // Stored for each choice given, even after a wrong word, since the checks read the rest.
        // It also replaces what an earlier batch line left, as Request::Clear does not reset
        // `chosen`.
        request.chosen[Index(option)] = choice ? choice->value : Request::kNoChoice;
        // Only the first wrong word gets a message; later ones are just marked kNoChoice.
        if (choice || !error.isEmpty())
            continue;
        QStringList words;
        for (const ChoiceEntry &each : entry.choices)
            words << each.word.toString();
        error = QStringLiteral("у параметра ") + entry.name.toString() + QStringLiteral(" нет значения ") + Quoted(word) +
                QStringLiteral(": есть ") + words.join(QStringLiteral(", "));
    }
    return error;
}

// The readings below write what the arguments ask for into an invocation
// whose request holds the options' texts, and return the mistake that
// stops them, if any.

QString Doing(Invocation &invocation, Action action)
{
    // Returns the empty string that means success, so a reading can set its action and finish in
    // one statement.
    invocation.action = action;
    return {};
}

QString NoOptionsFor(QStringView command, const Walk &walk)
{
    // Flags and --separator are not in Given(), so they are not refused here; ReadWalk has dealt
    // with --explain before this is called.
    return walk.Given().empty() ? QString() : NotTaken(command, walk.Given().front());
}

QString ReadTableCommand(const Walk &walk, Invocation &invocation)
{
    // An option that does not belong is reported before a missing or unknown table name.
    if (QString error = NoOptionsFor(u"table", walk); !error.isEmpty())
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

QString ReadCalculation(const Walk &walk, Invocation &invocation)
{
    Request &request = invocation.request;
    // The caller must have made sure that there is a command word; ReadWalk does so before it
    // calls this.
    request.command = FindCommand(*walk.command);
    if (!request.command)
        return UnknownCommand(*walk.command);
    const CommandEntry &command = *request.command;
    // The choices are read first, for the checks; a wrong word is reported after what the checks find.
    const QString choiceError = ReadChoices(request, walk.Given());
    // The line is complete here, so what is missing counts as an error too.
    Findings findings(false);
    Check(command, request, walk.Given(), findings);
    if (findings.Done())
        return findings.First();
    if (!choiceError.isEmpty())
        return choiceError;
    if (request.Has(Option::Material)) {
        const QStringView name = request.Value(Option::Material);
        request.materialRow = FindMaterialRow(command.materials, name);
        // A negative row means the name was not found. It must stop here: the calculation takes a
        // negative row as no material given, and heater and drop would go on with their default
        // one.
        if (request.materialRow < 0)
            return UnknownMaterial(command, name);
    }
    return Doing(invocation, Action::Calculate);
}

QString ReadWalk(const Walk &walk, Invocation &invocation)
{
    const Request &request = invocation.request;
    // A mistake anywhere in the arguments is reported, whatever else they ask for.
    if (!walk.error.isEmpty())
        return walk.error;
    if (request.Has(Option::Help)) {
        if (!walk.command)
            return Doing(invocation, Action::ProgramHelp);
        if (!IsTopic(*walk.command))
            return UnknownCommand(*walk.command);
        invocation.helpTopic = walk.command->toString();
        return Doing(invocation, Action::CommandHelp);
    }
    if (request.Has(Option::Version))
        return Doing(invocation, Action::Version);
    const bool batch = request.Has(Option::Batch);
    if (request.Has(Option::Explain) && (batch || !walk.command || !FindCommand(*walk.command)))
        return ExplainAlone();
    if (walk.report && (batch || !walk.command || !FindCommand(*walk.command)))
        return ReportAlone();
    if (batch) {
        if (walk.command || !walk.Given().empty())
            return QStringLiteral("с --batch расчеты читаются со стандартного ввода, по одному в строке");
        return Doing(invocation, Action::Batch);
    }
    if (!walk.command)
        return QStringLiteral("не указана команда");
    if (*walk.command == u"materials") {
        if (QString error = NoOptionsFor(u"materials", walk); !error.isEmpty())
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
    // The vector may go when this returns, since the request keeps copies of the views. The
    // strings in `arguments` may not: the views point into them.
    const std::vector<QStringView> views(arguments.begin(), arguments.end());
    return ReadArguments(views);
}

void Invocation::Clear()
{
    action = Action::ProgramHelp;
    request.Clear();
    helpTopic.clear();
    table = TableName::Heating;
    separator.reset();
    explain = false;
    report.clear();
    usageError.clear();
}

namespace {

void Read(std::span<const QStringView> arguments, Invocation &invocation)
{
    invocation.Clear();
    Walk walk;
    Walker(arguments, walk, invocation.request).Run();
    const bool explain = invocation.request.Has(Option::Explain);
    if (QString error = ReadWalk(walk, invocation); !error.isEmpty()) {
        invocation.Clear();
        invocation.usageError = error;
    }
    invocation.separator = walk.separator;
    invocation.explain = explain;
    if (invocation.usageError.isEmpty() && walk.report)
        invocation.report = walk.report->toString();
}

void Fail(Invocation &invocation, const QString &message)
{
    // Unlike a failure in Read, this leaves no separator and no explain behind.
    invocation.Clear();
    invocation.usageError = message;
}

}  // namespace

Invocation ReadArguments(std::span<const QStringView> arguments)
{
    Invocation invocation;
    Read(arguments, invocation);
    return invocation;
}

void ReadBatchLine(std::span<const QStringView> words, Invocation &invocation)
{
    Read(words, invocation);
    if (invocation.usageError.isEmpty()
        && (invocation.action != Action::Calculate || invocation.explain || !invocation.report.isEmpty()))
        Fail(invocation, QStringLiteral("в строке пакета допустим только расчет: команда и ее параметры"));
    else if (invocation.request.Has(Option::List))
        Fail(invocation, QStringLiteral("--list в строке пакета не задается"));
    else if (invocation.request.Has(Option::Table))
        Fail(invocation, QStringLiteral("--table в строке пакета не задается"));
}

bool Compatible(const CommandEntry &command, const Request &request, std::span<const Option> given)
{
    // A copy, since ReadChoices writes `chosen` and the caller's request must stay as it is.
    Request read = request;
    // The error is ignored: a wrong word, perhaps half typed, becomes kNoChoice and rules nothing
    // out.
    ReadChoices(read, given);
    Findings findings(true);
    Check(command, read, given, findings);
    return !findings.Done();
}

// The text in guillemets, its control characters written as \xHH so that
// no message carries them to a terminal or into a batch's output.
QString Quoted(QStringView text)
{
    QString quoted = QStringLiteral("«");
    for (QChar c : text) {
        // The ranges are U+0000 to U+001F and U+007F to U+009F; U+00A0 and above are kept. An
        // escape character becomes \x1b and a tab \x09, padded to two digits.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            quoted += c;
    }
    return quoted + u'»';
}

QString UnknownMaterial(const CommandEntry &command, QStringView name)
{
    // The name is the user's own text, so it goes through Quoted; the command's name comes from
    // the grammar and is written as it is.
    return QStringLiteral("материала ") + Quoted(name) + QStringLiteral(" нет в списке команды ") + command.name.toString() + QStringLiteral("; есть: ") +
           MaterialChoices(command.materials);
}

}  // namespace cli
