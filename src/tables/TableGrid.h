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

QGroupBox *NewTableBox(QWidget *parent, const char *name, QRect place, const QString &caption);
QLabel *NewCell(QGroupBox *box, const char *name, QRect place, const QString &text);

// The texts of a table's data, as its cells show them.
class TableTexts {
public:
    explicit TableTexts(const ReferenceTable &table) : table_(table) {}
    QString Caption() const;
    QString ColumnHeading() const;
    QString Heading(std::size_t row, std::size_t line) const;
    QString Value(std::size_t row, std::size_t column) const;

private:
    const ReferenceTable &table_;
};
