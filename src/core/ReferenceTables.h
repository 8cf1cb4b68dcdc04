#pragma once

// The two reference tables as fixed texts, written with a comma whatever the
// locale: the values are data, not computed from each other.

#include <array>
#include <span>
#include <string_view>

struct ReferenceRow {
    // The row's heading on one or two lines; the second is empty for one.
    std::array<std::u16string_view, 2> heading;
    std::span<const std::u16string_view> values;
};

struct ReferenceTable {
    std::u16string_view caption;
    // The heading over all value columns; empty when the table has none.
    std::u16string_view columnHeading;
    std::span<const ReferenceRow> rows;
};

// For each permissible current from 1 A to 7 A, the diameter of nichrome wire
// at 700 °C and its cross-section area.
extern const ReferenceTable kHeatingElementTable;
// The greatest permissible current of copper mounting wire for fifteen
// cross-sections.
extern const ReferenceTable kCopperLoadTable;
