#pragma once

// The grammar's vocabulary: the eight calculation commands, the options that
// carry their inputs, and which inputs each command takes. Where a window
// offers a choice, an input is a pair of alternatives of which exactly one
// is given.

#include "core/Materials.h"

#include <QStringView>
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

namespace cli {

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
};
constexpr std::size_t kOptionCount = static_cast<std::size_t>(Option::List) + 1;
constexpr std::size_t Index(Option option) { return static_cast<std::size_t>(option); }
using OptionSet = std::bitset<kOptionCount>;

struct OptionEntry {
    Option option;
    QStringView name;         // "--diameter"
    QStringView placeholder;  // "D"
    QStringView meaning;      // for the help
};

enum class Command { Resistance, Temperature, Length, Area, Current, FusingCurrent, Diameter, FusingDiameter, Gauge, Heater, Drop };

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

const std::vector<OptionEntry> &Options();
const OptionEntry *FindOption(QStringView name);
const OptionEntry &EntryOf(Option option);

// Whether the command takes the option in one of its inputs or as an optional one.
inline bool Takes(const CommandEntry &command, Option option) { return command.taken[Index(option)]; }

}  // namespace cli
