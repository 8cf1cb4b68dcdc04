#pragma once

// The grammar's vocabulary, written once for the parser, the help and the
// completion: every option with its kind (a flag, a value, or a choice of
// words that the parser reads into an enum's value once), the calculation
// commands, and which inputs each command takes. Where a window offers a
// choice, an input is a pair of alternatives of which exactly one is given.

#include "core/Materials.h"

#include <QString>
#include <QStringView>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace cli {

// In the order of the option table.
enum class Option {
    Material,
    Resistivity,
    Alpha,
    FusingCoefficient,
    Resistance,
    Temperature,
    Diameter,
    Area,
    Length,
    Density,
    Current,
    Power,
    Voltage,
    Phases,
    Awg,
    Swg,
    Metric,
    To,
    Round,
    List,
    Mandrel,
    Pitch,
    Cos,
    Laying,
    Wires,
    Cores,
    Ambient,
    MaxDrop,
    Breaker,
    PeArea,
    ConductorTemp,
    Ze,
    Ik,
    TripCurrent,
    Curve,
    Cmin,
    Time,
    LetThrough,
    Insulation,
    Efficiency,
    Table,
    // Taken by every command line, not an input of a command.
    Separator,
    Explain,
    Report,
    Batch,
    Help,
    Version,
};
constexpr std::size_t kOptionCount = static_cast<std::size_t>(Option::Version) + 1;
constexpr std::size_t Index(Option option) { return static_cast<std::size_t>(option); }
using OptionSet = std::bitset<kOptionCount>;

enum class OptionKind { Flag, Value, Choice };

// A word a choice takes, and the value the calculation reads for it.
struct ChoiceEntry {
    QStringView word;
    int value;
    QStringView meaning = {};  // for the help, where the word needs one
};

struct OptionEntry {
    Option option;
    QStringView name;         // "--diameter"
    OptionKind kind;
    QStringView placeholder;  // a value's: "D"
    QStringView meaning;      // for the help
    std::span<const ChoiceEntry> choices = {};
};

enum class Command { Resistance, Temperature, Length, Area, Current, FusingCurrent, Diameter, FusingDiameter, Gauge, Heater, Drop, Section, Fault };

// One input: an option, or a choice of exactly one of two.
struct Input {
    Option first;
    std::optional<Option> second;
};

struct CommandEntry {
    Command command;
    QStringView name;
    QStringView title;   // what it computes, for the help
    QStringView result;  // what the result is, with its unit
    std::vector<Input> inputs;
    MaterialTable materials;  // the window's list; empty where there is none
    QStringView example;      // the options of a worked example, valid in any locale
    std::vector<Option> optional = {};  // options it may take besides its inputs
    OptionSet taken = {};               // the options of both, set when the table is built
};

const std::vector<CommandEntry> &Commands();
const CommandEntry *FindCommand(QStringView name);

std::span<const OptionEntry> Options();
const OptionEntry *FindOption(QStringView name);
const OptionEntry &EntryOf(Option option);

// The choice called `word`, null when the option has none.
const ChoiceEntry *FindChoice(const OptionEntry &option, QStringView word);

// How the option is written in a usage line: "--diameter D", "--to awg|swg|metric", "--help".
QString Usage(Option option);
// The option's name, for a message.
QString NameOf(Option option);
// The names joined for a message: "--awg, --swg и --to".
QString NamesOf(std::initializer_list<Option> options);

// Whether the command takes the option in one of its inputs or as an optional one.
inline bool Takes(const CommandEntry &command, Option option) { return command.taken[Index(option)]; }

}  // namespace cli
