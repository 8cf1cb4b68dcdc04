/*
 * Builds the tab-separated texts of the material list and of one reference table. The materials
 * are first merged from three coefficient tables into one line per English name, then written as
 * cells; a reference table is written row by row as it stands. Both put `separator` into the
 * values through WithSeparator and return the whole text, leaving its output to the caller.
 */
#include "frontends/cli/Listings.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"
#include "core/Materials.h"
#include "core/ReferenceTables.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cli {
namespace {

struct MaterialLine {
    const char16_t *name;
    const char16_t *englishName;
    // Indexed by the table's place in `tables`; an entry left unset prints as an empty cell, so
    // later coefficients keep their column.
    std::array<QString, 3> coefficients;  // p, a, k
};

// Every material of the three lists once, in the order they first appear.
std::vector<MaterialLine> MaterialLines(char16_t separator)
{
    const std::array<MaterialTable, 3> tables = {kResistivityTable, kTemperatureCoefficientTable,
                                                 kFusingCoefficientTable};
    std::vector<MaterialLine> lines;
    for (std::size_t column = 0; column < tables.size(); ++column) {
        for (const MaterialRow &row : MaterialRows(tables[column])) {
            // The English name is the key, compared by its characters, not by its pointer.
            auto line = std::find_if(lines.begin(), lines.end(), [&row](const MaterialLine &l) {
                return std::u16string_view(l.englishName) == row.englishName;
            });
            // Inserting may move the vector's storage, so `line` is taken anew from the result.
            if (line == lines.end())
                line = lines.insert(lines.end(), {row.name, row.englishName, {}});
            line->coefficients[column] = ToQString(WithSeparator(row.coefficient, separator));
        }
    }
    return lines;
}

}  // namespace

QString MaterialsListing(char16_t separator)
{
    QString listing = QStringLiteral("Материал\tEnglish\tp (Ом·мм кв./м)\ta (1/град. по С)\tk (мм/А)\n");
    for (const MaterialLine &line : MaterialLines(separator)) {
        QStringList cells = {QString::fromUtf16(line.name), QString::fromUtf16(line.englishName)};
        cells.append(QStringList(line.coefficients.begin(), line.coefficients.end()));
        listing += cells.join(u'\t') + u'\n';
    }
    return listing;
}

QString TableListing(TableName name, char16_t separator)
{
    const ReferenceTable &table = name == TableName::Heating ? kHeatingElementTable : kCopperLoadTable;
    QString listing = ToQString(table.caption) + u'\n';
    // The leading tab leaves the column of row headings blank.
    if (!table.columnHeading.empty())
        listing += u'\t' + ToQString(table.columnHeading) + u'\n';
    for (const ReferenceRow &row : table.rows) {
        QString heading = ToQString(row.heading[0]);
        // Both parts of a heading share one cell, joined by a space.
        if (!row.heading[1].empty())
            heading += u' ' + ToQString(row.heading[1]);
        QStringList cells = {heading};
        for (std::u16string_view value : row.values)
            cells << ToQString(WithSeparator(value, separator));
        listing += cells.join(u'\t') + u'\n';
    }
    return listing;
}

}  // namespace cli
