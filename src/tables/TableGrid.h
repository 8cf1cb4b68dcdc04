#pragma once

// The pieces of a reference table: a navy group box whose background shows
// in the gaps between the cells as grid lines, and black cells of fixed text
// in its white font. Table texts are fixed: they are written with a comma
// under every locale.

#include "core/ReferenceTables.h"

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// How a cell stands out: in the marked column (yellow), in the marked row
// (lime), or in both (black on lime).
enum class CellMark { None, Column, Row, Both };

QGroupBox *NewTableBox(QWidget *parent, const char *name, QRect place, const QString &caption);
QLabel *NewCell(QGroupBox *box, const char *name, QRect place, const QString &text, CellMark mark = CellMark::None);
// A heading cell whose text wraps onto the lines its height holds.
QLabel *NewHeadingCell(QGroupBox *box, const char *name, QRect place, const QString &text,
                       CellMark mark = CellMark::None);

// The texts of a table's data, as its cells show them.
class TableTexts;

// A cell of the table's value `row`, `column`. A screen reader hears it with
// its row's title and, below the first row, with the head of its column (the
// first row's value): "Диаметр … (мм): 0,45", described "Допустимая сила тока (А): 3".
QLabel *NewValueCell(QGroupBox *box, const char *name, QRect place, const TableTexts &texts, std::size_t row,
                     std::size_t column);
// The same for a value `text` whose screen reader's name is `spoken` after
// `rowTitle`, described by `description` (its column) where that is not empty.
QLabel *NewValueCell(QGroupBox *box, const char *name, QRect place, const QString &text, const QString &rowTitle,
                     const QString &spoken, const QString &description, CellMark mark = CellMark::None);

class TableTexts {
public:
    explicit TableTexts(const ReferenceTable &table) : table_(table) {}
    QString Caption() const;
    QString ColumnHeading() const;
    QString Heading(std::size_t row, std::size_t line) const;
    QString Value(std::size_t row, std::size_t column) const;
    // What a row gives: its heading's lines, or for the first row the heading
    // over the value columns where the table has one.
    QString RowTitle(std::size_t row) const;

private:
    const ReferenceTable &table_;
};
