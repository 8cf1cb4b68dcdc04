#pragma once

// The three coefficient tables of the material lists. Texts are written with
// a comma as decimal separator; the last row of each is the custom row.

#include "core/Extended.h"

#include <cstddef>
#include <span>

struct MaterialRow {
    const char16_t *listText;
    const char16_t *coefficient;  // empty for the custom row
    // The material alone, for looking it up by name; empty for the custom row.
    const char16_t *name;
    const char16_t *englishName;
};

using MaterialTable = std::span<const MaterialRow>;

// The materials of a table: every row but the last, the custom row.
inline MaterialTable MaterialRows(MaterialTable table) { return table.first(table.size() - 1); }

// Specific resistance p in Ohm·mm²/m.
extern const MaterialTable kResistivityTable;
// Temperature coefficient of resistance a in 1/°C, the same materials in the same order.
extern const MaterialTable kTemperatureCoefficientTable;
// Fusing coefficient k in mm/A.
extern const MaterialTable kFusingCoefficientTable;
// Copper and aluminium with their resistivity, the rows of kResistivityTable:
// the conductors the installation rules give permissible currents for.
extern const MaterialTable kConductorTable;

// The coefficient of row `row` (not the custom row) of `table` as a number:
// for the tables above read once for the process, for any other when asked.
Extended CoefficientValue(MaterialTable table, std::size_t row);
