/*
 * Holds the material lists as constant rows of text and turns their coefficients into numbers. The
 * public tables are views of the arrays here, so a row's index is its place in the list.
 * CoefficientValue recognises a table by the address of its first row and answers from numbers
 * converted once, or converts the row's text on the spot for a table it does not know.
 */
#include "core/Materials.h"

#include "core/WireFormulas.h"

#include <array>
#include <iterator>
#include <vector>

namespace {

// The blanks after each name align the coefficients in the list.
constexpr MaterialRow kResistivity[] = {
    {u"Медь            p=0,0175", u"0,0175", u"Медь", u"copper"},
    {u"Алюминий   p=0,0281", u"0,0281", u"Алюминий", u"aluminium"},
    {u"Железо       p=0,135", u"0,135", u"Железо", u"iron"},
    {u"Сталь           p=0,176", u"0,176", u"Сталь", u"steel"},
    {u"Никелин      p=0,4", u"0,4", u"Никелин", u"nickeline"},
    {u"Константан p=0,49", u"0,49", u"Константан", u"constantan"},
    {u"Манганин    p=0,43 ", u"0,43", u"Манганин", u"manganin"},
    {u"Нихром        p=1,1", u"1,1", u"Нихром", u"nichrome"},
    {u"Другое...", u"", u"", u""},
};

// Rows must stay in step with kResistivity, material for material.
constexpr MaterialRow kTemperatureCoefficient[] = {
    {u"Медь            a=0,004", u"0,004", u"Медь", u"copper"},
    {u"Алюминий   a=0,004", u"0,004", u"Алюминий", u"aluminium"},
    {u"Железо       a=0,005", u"0,005", u"Железо", u"iron"},
    {u"Сталь           a=0,0052", u"0,0052", u"Сталь", u"steel"},
    {u"Никелин      a=0,00022", u"0,00022", u"Никелин", u"nickeline"},
    {u"Константан a=-0,000005", u"-0,000005", u"Константан", u"constantan"},
    {u"Манганин    a=0,00002", u"0,00002", u"Манганин", u"manganin"},
    {u"Нихром        a=0,00017", u"0,00017", u"Нихром", u"nichrome"},
    {u"Другое...", u"", u"", u""},
};

// A shorter list with its own order: row 1 is nickeline here but aluminium in the two lists above,
// so a row index does not carry over.
constexpr MaterialRow kFusingCoefficient[] = {
    {u"Медь       k=0,034", u"0,034", u"Медь", u"copper"},
    {u"Никелин k=0,07", u"0,07", u"Никелин", u"nickeline"},
    {u"Железо  k=0,127", u"0,127", u"Железо", u"iron"},
    {u"Другое...", u"", u"", u""},
};

// The conductors the installation rules rate, as the resistivity list writes them.
constexpr MaterialRow kConductors[] = {kResistivity[0], kResistivity[1], kResistivity[std::size(kResistivity) - 1]};

}  // namespace

const MaterialTable kResistivityTable{kResistivity};
const MaterialTable kTemperatureCoefficientTable{kTemperatureCoefficient};
const MaterialTable kFusingCoefficientTable{kFusingCoefficient};
// The conductor rows are copies in an array of their own, so this table has its own address and
// its own entry in CoefficientValue.
const MaterialTable kConductorTable{kConductors};

namespace {

// A table's coefficients as numbers, row by row.
struct Coefficients {
    explicit Coefficients(MaterialTable table) : rows(table.data())
    {
        // Leaves out the custom row, whose coefficient is empty, so `values` is one shorter than
        // the table: 8 numbers for the 9 resistivity rows.
        for (const MaterialRow &row : MaterialRows(table))
            values.push_back(wire::DecimalConstant(row.coefficient));
    }
    const MaterialRow *rows;
    std::vector<Extended> values;
};

}  // namespace

Extended CoefficientValue(MaterialTable table, std::size_t row)
{
    // Built on the first call, which the language makes safe across threads, and only read
    // afterwards. A new table needs an entry here to be converted just once.
    static const std::array<Coefficients, 4> known = {Coefficients(kResistivityTable), Coefficients(kTemperatureCoefficientTable),
                                                      Coefficients(kFusingCoefficientTable), Coefficients(kConductorTable)};
    for (const Coefficients &coefficients : known)
        if (coefficients.rows == table.data() && row < coefficients.values.size())
            return coefficients.values[row];
    // The row is not checked against the table's size, so it must lie within it.
    return wire::DecimalConstant(table[row].coefficient);
}
