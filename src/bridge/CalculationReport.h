#pragma once

// A calculation as a document: what a design mode or a command shows (its
// inputs with their captions, the choices made, the results, the warnings,
// the working and, for a section, the table's column used), written once as
// one self-contained HTML page. The design window saves that page as it is
// and renders it into its PDF and onto the printer, and veltarin-calc
// --report writes the same page, so the three never disagree.
//
// The page keeps to what Qt's rich text renders: headings, paragraphs,
// lists, tables with header cells and cell padding, simple style rules, and
// only characters the Liberation fonts hold.

#include "core/PermissibleCurrents.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace report {

// One line of a table: a caption and its value as shown; an input may have a note.
struct Line {
    QString caption;
    QString value;
    QString note = {};
};

// The column of a table of permissible current that a section calculation read.
struct TableColumn {
    QString table;   // the table's caption with the material
    QString column;  // the column's heading
    QList<Line> rows;  // section and current; the chosen row's note marks it
};

struct Calculation {
    QString title;        // the mode or command: "Сечение по току"
    QString description;  // what it computes
    QDateTime made;
    QList<Line> inputs;
    QList<Line> results;
    QStringList warnings;
    QStringList working;
    std::optional<TableColumn> table;
};

// The word that marks the row a calculation chose.
inline const QString kChosenMark = QStringLiteral("выбрано");

// The program's name and version, as the heading names it.
QString ProgramTitle();

// The page.
QString Html(const Calculation &calculation);

// The column `column` of `table` for `conductor`, with `row` marked where given.
TableColumn SectionColumn(const calc::CurrentTable &table, calc::Conductor conductor, int column,
                          std::optional<int> row, char16_t separator);

}  // namespace report
