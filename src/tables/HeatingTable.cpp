/*
 * Lays out the heating-element table as fixed labels: five heading lines and a grid of three rows
 * by seven columns. A value cell's last two arguments choose the data row and column, while its
 * rectangle places it, so the two must be changed together.
 */
#include "tables/HeatingTable.h"

#include "tables/TableGrid.h"

#include <QGroupBox>
#include <QLabel>

// Rows: current at top 20, diameter at 40, area at 75; value columns 35 wide
// from left 190 in steps of 40; the texts come from the table data.
TFrame11::TFrame11(QWidget *parent) : QFrame(parent)
{
    const TableTexts texts(kHeatingElementTable);
    GroupBox1 = NewTableBox(this, "GroupBox1", {35, 40, 476, 116}, texts.Caption());
    QGroupBox *box = GroupBox1;
    // The second line of the diameter heading; its first line is Label7, 15 higher.
    Label1 = NewCell(box, "Label1", {10, 55, 176, 15}, texts.Heading(1, 1));
    Label2 = NewValueCell(box, "Label2", {190, 20, 35, 15}, texts, 0, 0);
    Label3 = NewValueCell(box, "Label3", {230, 20, 35, 15}, texts, 0, 1);
    // Left edge is 190 + 40 · 2 = 270 for column 2. The cell is 30 high to match the two heading
    // lines of 15 beside it; the current row has one line and cells of 15.
    Label4 = NewValueCell(box, "Label4", {270, 40, 35, 30}, texts, 1, 2);
    Label5 = NewValueCell(box, "Label5", {310, 40, 35, 30}, texts, 1, 3);
    Label6 = NewValueCell(box, "Label6", {310, 20, 35, 15}, texts, 0, 3);
    Label7 = NewCell(box, "Label7", {10, 40, 176, 15}, texts.Heading(1, 0));
    Label8 = NewCell(box, "Label8", {10, 20, 176, 15}, texts.Heading(0, 0));
    Label9 = NewValueCell(box, "Label9", {270, 20, 35, 15}, texts, 0, 2);
    Label10 = NewCell(box, "Label10", {10, 75, 176, 15}, texts.Heading(2, 0));
    // Column 6 is the last: it starts at 430 and ends at 465, inside the box's width of 476.
    Label11 = NewValueCell(box, "Label11", {430, 40, 35, 30}, texts, 1, 6);
    Label12 = NewValueCell(box, "Label12", {390, 40, 35, 30}, texts, 1, 5);
    Label13 = NewValueCell(box, "Label13", {270, 75, 35, 30}, texts, 2, 2);
    Label14 = NewValueCell(box, "Label14", {230, 75, 35, 30}, texts, 2, 1);
    Label15 = NewValueCell(box, "Label15", {230, 40, 35, 30}, texts, 1, 1);
    Label16 = NewValueCell(box, "Label16", {190, 40, 35, 30}, texts, 1, 0);
    Label17 = NewValueCell(box, "Label17", {390, 20, 35, 15}, texts, 0, 5);
    Label18 = NewValueCell(box, "Label18", {350, 20, 35, 15}, texts, 0, 4);
    Label19 = NewValueCell(box, "Label19", {430, 20, 35, 15}, texts, 0, 6);
    Label20 = NewValueCell(box, "Label20", {350, 40, 35, 30}, texts, 1, 4);
    Label21 = NewValueCell(box, "Label21", {310, 75, 35, 30}, texts, 2, 3);
    Label22 = NewValueCell(box, "Label22", {390, 75, 35, 30}, texts, 2, 5);
    Label23 = NewValueCell(box, "Label23", {430, 75, 35, 30}, texts, 2, 6);
    // Continues the area heading begun in Label10, so both lines stand beside the cells at top 75.
    Label24 = NewCell(box, "Label24", {10, 90, 176, 15}, texts.Heading(2, 1));
    Label25 = NewValueCell(box, "Label25", {190, 75, 35, 30}, texts, 2, 0);
    Label26 = NewValueCell(box, "Label26", {350, 75, 35, 30}, texts, 2, 4);
}
