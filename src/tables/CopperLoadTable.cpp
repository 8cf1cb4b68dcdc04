/*
 * Lays out the copper load table as fixed labels in a group box, with all the work done in the
 * constructor. The texts come from kCopperLoadTable; the code supplies the positions. The last two
 * arguments of a value cell are the data row and column, and they must agree with its rectangle.
 */
#include "tables/CopperLoadTable.h"

#include "tables/TableGrid.h"

#include <QGroupBox>
#include <QLabel>

// Cross-sections at top 36 (14 high), currents below them at top 55 (30 high),
// both in the same fifteen columns from left 115.
TFrame12::TFrame12(QWidget *parent) : QFrame(parent)
{
    const TableTexts texts(kCopperLoadTable);
    GroupBox1 = NewTableBox(this, "GroupBox1", {5, 50, 541, 96}, texts.Caption());
    QGroupBox *box = GroupBox1;
    // The second line of the lower heading, placed 15 under the first line, which is Label2.
    Label1 = NewCell(box, "Label1", {10, 70, 101, 15}, texts.Heading(1, 1));
    Label2 = NewCell(box, "Label2", {10, 55, 101, 15}, texts.Heading(1, 0));
    Label3 = NewCell(box, "Label3", {10, 20, 101, 30}, texts.Heading(0, 0));
    // Spans the value columns, from 115 to 536, where Label34 ends.
    Label4 = NewCell(box, "Label4", {115, 20, 421, 14}, texts.ColumnHeading());
    Label5 = NewValueCell(box, "Label5", {115, 36, 25, 14}, texts, 0, 0);
    Label6 = NewValueCell(box, "Label6", {145, 36, 25, 14}, texts, 0, 1);
    Label7 = NewValueCell(box, "Label7", {175, 36, 25, 14}, texts, 0, 2);
    Label8 = NewValueCell(box, "Label8", {205, 36, 25, 14}, texts, 0, 3);
    Label9 = NewValueCell(box, "Label9", {265, 36, 25, 14}, texts, 0, 5);
    Label10 = NewValueCell(box, "Label10", {295, 36, 25, 14}, texts, 0, 6);
    // Label numbers don't follow the columns: Label11 is column 10, Label12 column 9, Label13
    // column 8. Go by the last argument.
    Label11 = NewValueCell(box, "Label11", {405, 36, 25, 14}, texts, 0, 10);
    Label12 = NewValueCell(box, "Label12", {375, 36, 25, 14}, texts, 0, 9);
    // The even step of 30 ends here. Columns 8 and 12 are 16 wide and column 13 is 21, so later
    // left edges can't be worked out as 115 + 30 · column.
    Label13 = NewValueCell(box, "Label13", {355, 36, 16, 14}, texts, 0, 8);
    Label14 = NewValueCell(box, "Label14", {435, 36, 25, 14}, texts, 0, 11);
    Label15 = NewValueCell(box, "Label15", {465, 36, 16, 14}, texts, 0, 12);
    Label16 = NewValueCell(box, "Label16", {485, 36, 21, 14}, texts, 0, 13);
    Label17 = NewValueCell(box, "Label17", {510, 36, 25, 14}, texts, 0, 14);
    Label18 = NewValueCell(box, "Label18", {325, 36, 25, 14}, texts, 0, 7);
    Label19 = NewValueCell(box, "Label19", {235, 36, 25, 14}, texts, 0, 4);
    // The second data row repeats the left edges of the first, so each current stands under its
    // cross-section.
    Label20 = NewValueCell(box, "Label20", {115, 55, 25, 30}, texts, 1, 0);
    Label21 = NewValueCell(box, "Label21", {145, 55, 25, 30}, texts, 1, 1);
    Label22 = NewValueCell(box, "Label22", {175, 55, 25, 30}, texts, 1, 2);
    Label23 = NewValueCell(box, "Label23", {205, 55, 25, 30}, texts, 1, 3);
    Label24 = NewValueCell(box, "Label24", {355, 55, 16, 30}, texts, 1, 8);
    Label25 = NewValueCell(box, "Label25", {375, 55, 25, 30}, texts, 1, 9);
    Label26 = NewValueCell(box, "Label26", {435, 55, 25, 30}, texts, 1, 11);
    Label27 = NewValueCell(box, "Label27", {235, 55, 25, 30}, texts, 1, 4);
    Label28 = NewValueCell(box, "Label28", {265, 55, 25, 30}, texts, 1, 5);
    Label29 = NewValueCell(box, "Label29", {295, 55, 25, 30}, texts, 1, 6);
    Label30 = NewValueCell(box, "Label30", {325, 55, 25, 30}, texts, 1, 7);
    Label31 = NewValueCell(box, "Label31", {485, 55, 21, 30}, texts, 1, 13);
    Label32 = NewValueCell(box, "Label32", {405, 55, 25, 30}, texts, 1, 10);
    Label33 = NewValueCell(box, "Label33", {465, 55, 16, 30}, texts, 1, 12);
    Label34 = NewValueCell(box, "Label34", {510, 55, 26, 30}, texts, 1, 14);
}
