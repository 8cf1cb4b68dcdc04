#pragma once

// The command line read by the grammar: what to do, with which inputs, or
// the usage error that names what is wrong.

#include "frontends/cli/Commands.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace cli {

// One calculation: the command and the text of each option given, a part
// of the words it was read from (a flag given has an empty text). A
// material's name is checked against the command's list and kept as its
// row; a choice is kept as its value. Only the options in `given` hold a
// text and a value, so a batch clears a request by clearing that set.
struct Request {
    const CommandEntry *command = nullptr;
    OptionSet given;
    std::array<QStringView, kOptionCount> values;
    std::array<int, kOptionCount> chosen{};
    int materialRow = -1;

    bool Has(Option option) const { return given[Index(option)]; }
    QStringView Value(Option option) const { return values[Index(option)]; }
    void Set(Option option, QStringView value)
    {
        given.set(Index(option));
        values[Index(option)] = value;
    }
    // What `chosen` holds for a choice given a word that is none of its choices.
    static constexpr int kNoChoice = -1;

    // The value of the choice given for `option`.
    template <typename Enum>
    Enum Chosen(Option option) const
    {
        return static_cast<Enum>(chosen[Index(option)]);
    }
    void Clear()
    {
        command = nullptr;
        given.reset();
        materialRow = -1;
    }
};

enum class TableName { Heating, Copper };

struct Invocation {
    enum class Action { Calculate, Batch, ProgramHelp, CommandHelp, Version, Materials, Table };
    Action action = Action::ProgramHelp;
    Request request;            // Calculate; CommandHelp names request.command
    QString helpTopic;          // CommandHelp: the command's name
    TableName table = TableName::Heating;
    std::optional<char16_t> separator;
    bool explain = false;       // show the working before the result
    QString report;             // not empty: the HTML file the calculation is written to as well
    QString usageError;         // not empty: nothing is done, the status is 2

    // As a new one, keeping its buffers.
    void Clear();
};

// Reads the arguments after the program's name; the request refers to them.
Invocation ReadArguments(const QStringList &arguments);
Invocation ReadArguments(std::span<const QStringView> arguments);

// Reads one line of a batch, a calculation and, optionally, its separator,
// into `invocation`: a batch keeps one for all its lines.
void ReadBatchLine(std::span<const QStringView> words, Invocation &invocation);

// Whether the command's options given (`given`, in the order given, and the
// flags set in `request`) could still be part of a command line the grammar
// accepts: none of them rules out another, though some may be missing.
bool Compatible(const CommandEntry &command, const Request &request, std::span<const Option> given);

// The text in guillemets for a message, its control characters written as \xHH.
QString Quoted(QStringView text);

// The usage error for a material name the command's list lacks, naming the valid ones.
QString UnknownMaterial(const CommandEntry &command, QStringView name);

}  // namespace cli
