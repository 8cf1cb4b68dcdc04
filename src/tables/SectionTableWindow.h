#pragma once

// The table of permissible continuous current a section calculation reads,
// shown in a window of its own in the look of the main window's reference
// tables: sections down, the layings' columns across, for one conductor, with
// the column used and the section chosen marked. It stands in for the design
// window until its "OK", which brings that back with the focus on the
// button that opened it.

#include "core/PermissibleCurrents.h"

#include <QList>
#include <QWidget>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

class SectionTableWindow : public QWidget {
    Q_OBJECT
public:
    // The window for `designWindow`, opened by `opener`.
    SectionTableWindow(QWidget *designWindow, QPushButton *opener);

    QGroupBox *GroupBox1 = nullptr;  // the table, built anew at each opening
    QLabel *Marks;                   // what is marked, in words
    QPushButton *Button1;            // "OK"
    QLabel *SectionHeading = nullptr;
    QList<QLabel *> ColumnHeadings;
    QList<QLabel *> RowHeadings;  // the sections
    QList<QList<QLabel *>> Cells;  // row by row

    // Shows `table` for `conductor` in place of the design window, with
    // `column` and `row` marked where given.
    void Open(const calc::CurrentTable &table, calc::Conductor conductor, std::optional<int> column,
              std::optional<int> row);

public slots:
    void Button1Click();

private:
    void BuildTable(const calc::CurrentTable &table, calc::Conductor conductor, std::optional<int> column,
                    std::optional<int> row);

    QWidget *designWindow_;
    QPushButton *opener_;
};
