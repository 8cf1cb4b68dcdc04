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
// of the words it was read from. A material's name is checked against the
// command's list and kept as its row.
struct Request {
    const CommandEntry *command = nullptr;
    std::array<std::optional<QStringView>, kOptionCount> values;
    int materialRow = -1;

    bool Has(Option option) const { return values[Index(option)].has_value(); }
    QStringView Value(Option option) const { return *values[Index(option)]; }
    void Set(Option option, QStringView value) { values[Index(option)] = value; }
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
    QString usageError;         // not empty: nothing is done, the status is 2
};

// Reads the arguments after the program's name; the request refers to them.
Invocation ReadArguments(const QStringList &arguments);
Invocation ReadArguments(std::span<const QStringView> arguments);

// Reads one line of a batch: a calculation and, optionally, its separator.
Invocation ReadBatchLine(std::span<const QStringView> words);

// The text in guillemets for a message, its control characters written as \xHH.
QString Quoted(QStringView text);

// The usage error for a material name the command's list lacks, naming the valid ones.
QString UnknownMaterial(const CommandEntry &command, QStringView name);

}  // namespace cli
