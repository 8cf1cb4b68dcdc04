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
    Label1 = NewCell(box, "Label1", {10, 55, 176, 15}, texts.Heading(1, 1));
    Label2 = NewCell(box, "Label2", {190, 20, 35, 15}, texts.Value(0, 0));
    Label3 = NewCell(box, "Label3", {230, 20, 35, 15}, texts.Value(0, 1));
    Label4 = NewCell(box, "Label4", {270, 40, 35, 30}, texts.Value(1, 2));
    Label5 = NewCell(box, "Label5", {310, 40, 35, 30}, texts.Value(1, 3));
    Label6 = NewCell(box, "Label6", {310, 20, 35, 15}, texts.Value(0, 3));
    Label7 = NewCell(box, "Label7", {10, 40, 176, 15}, texts.Heading(1, 0));
    Label8 = NewCell(box, "Label8", {10, 20, 176, 15}, texts.Heading(0, 0));
    Label9 = NewCell(box, "Label9", {270, 20, 35, 15}, texts.Value(0, 2));
    Label10 = NewCell(box, "Label10", {10, 75, 176, 15}, texts.Heading(2, 0));
    Label11 = NewCell(box, "Label11", {430, 40, 35, 30}, texts.Value(1, 6));
    Label12 = NewCell(box, "Label12", {390, 40, 35, 30}, texts.Value(1, 5));
    Label13 = NewCell(box, "Label13", {270, 75, 35, 30}, texts.Value(2, 2));
    Label14 = NewCell(box, "Label14", {230, 75, 35, 30}, texts.Value(2, 1));
    Label15 = NewCell(box, "Label15", {230, 40, 35, 30}, texts.Value(1, 1));
    Label16 = NewCell(box, "Label16", {190, 40, 35, 30}, texts.Value(1, 0));
    Label17 = NewCell(box, "Label17", {390, 20, 35, 15}, texts.Value(0, 5));
    Label18 = NewCell(box, "Label18", {350, 20, 35, 15}, texts.Value(0, 4));
    Label19 = NewCell(box, "Label19", {430, 20, 35, 15}, texts.Value(0, 6));
    Label20 = NewCell(box, "Label20", {350, 40, 35, 30}, texts.Value(1, 4));
    Label21 = NewCell(box, "Label21", {310, 75, 35, 30}, texts.Value(2, 3));
    Label22 = NewCell(box, "Label22", {390, 75, 35, 30}, texts.Value(2, 5));
    Label23 = NewCell(box, "Label23", {430, 75, 35, 30}, texts.Value(2, 6));
    Label24 = NewCell(box, "Label24", {10, 90, 176, 15}, texts.Heading(2, 1));
    Label25 = NewCell(box, "Label25", {190, 75, 35, 30}, texts.Value(2, 0));
    Label26 = NewCell(box, "Label26", {350, 75, 35, 30}, texts.Value(2, 4));
}
