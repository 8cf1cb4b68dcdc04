#pragma once

// The installation rules' tables of permissible continuous current (chapter
// 1.3): wires with rubber or PVC insulation (tables 1.3.4 copper, 1.3.5
// aluminium) and cables with rubber or plastic insulation (1.3.6 copper,
// 1.3.7 aluminium), for a conductor at +65 °C, air at +25 °C and ground at
// +15 °C. Sections are kept in hundredths of mm² and currents in whole
// amperes, so a lookup is integer work; 0 is a cell with no rating.

#include <span>
#include <string_view>

namespace calc {

enum class Conductor { Copper, Aluminium };

// The columns of the wires' table, in its order.
enum class WireColumn { Open, Pipe2x1, Pipe3x1, Pipe4x1, Pipe1x2, Pipe1x3 };
// The columns of the cables' table, in its order.
enum class CableColumn { Air1, Air2, Ground2, Air3, Ground3 };

struct CurrentTable {
    std::u16string_view caption;                    // what the table rates, without the material
    std::span<const int> sections;                  // hundredths of mm², ascending
    std::span<const std::u16string_view> columns;   // the columns' headings
    std::span<const int> copper;                    // row by row, columns.size() a row
    std::span<const int> aluminium;

    int Rows() const { return static_cast<int>(sections.size()); }
    int Columns() const { return static_cast<int>(columns.size()); }
    // The permissible current of a cell, A; 0 where the column has no rating for the section.
    int Current(Conductor conductor, int row, int column) const
    {
        return (conductor == Conductor::Copper ? copper : aluminium)[static_cast<std::size_t>(row * Columns() + column)];
    }
};

extern const CurrentTable kWireCurrents;   // 1.3.4, 1.3.5
extern const CurrentTable kCableCurrents;  // 1.3.6, 1.3.7

}  // namespace calc
