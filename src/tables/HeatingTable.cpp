#include "tables/HeatingTable.h"

#include "tables/TableGrid.h"

#include <QGroupBox>
#include <QLabel>

// Rows: current at top 20, diameter at 40, area at 75; value columns 35 wide
// from left 190 in steps of 40. The area under "0,17" is 0.785 · 0.17² ≈ 0.0227.
TFrame11::TFrame11(QWidget *parent) : QFrame(parent)
{
    GroupBox1 = NewTableBox(this, "GroupBox1", {35, 40, 476, 116}, QStringLiteral("Таблица для расчета нагревательных элементов"));
    QGroupBox *box = GroupBox1;
    Label1 = NewCell(box, "Label1", {10, 55, 176, 15}, QStringLiteral("при температуре 700 С (мм)"));
    Label2 = NewCell(box, "Label2", {190, 20, 35, 15}, QStringLiteral("1"));
    Label3 = NewCell(box, "Label3", {230, 20, 35, 15}, QStringLiteral("2"));
    Label4 = NewCell(box, "Label4", {270, 40, 35, 30}, QStringLiteral("0,45"));
    Label5 = NewCell(box, "Label5", {310, 40, 35, 30}, QStringLiteral("0,55"));
    Label6 = NewCell(box, "Label6", {310, 20, 35, 15}, QStringLiteral("4"));
    Label7 = NewCell(box, "Label7", {10, 40, 176, 15}, QStringLiteral("Диаметр нихромовой проволоки"));
    Label8 = NewCell(box, "Label8", {10, 20, 176, 15}, QStringLiteral("Допустимая сила тока (А)"));
    Label9 = NewCell(box, "Label9", {270, 20, 35, 15}, QStringLiteral("3"));
    Label10 = NewCell(box, "Label10", {10, 75, 176, 15}, QStringLiteral("Площадь поперечного сечения"));
    Label11 = NewCell(box, "Label11", {430, 40, 35, 30}, QStringLiteral("0,85"));
    Label12 = NewCell(box, "Label12", {390, 40, 35, 30}, QStringLiteral("0,75"));
    Label13 = NewCell(box, "Label13", {270, 75, 35, 30}, QStringLiteral("0,159"));
    Label14 = NewCell(box, "Label14", {230, 75, 35, 30}, QStringLiteral("0,0707"));
    Label15 = NewCell(box, "Label15", {230, 40, 35, 30}, QStringLiteral("0,3"));
    Label16 = NewCell(box, "Label16", {190, 40, 35, 30}, QStringLiteral("0,17"));
    Label17 = NewCell(box, "Label17", {390, 20, 35, 15}, QStringLiteral("6"));
    Label18 = NewCell(box, "Label18", {350, 20, 35, 15}, QStringLiteral("5"));
    Label19 = NewCell(box, "Label19", {430, 20, 35, 15}, QStringLiteral("7"));
    Label20 = NewCell(box, "Label20", {350, 40, 35, 30}, QStringLiteral("0,65"));
    Label21 = NewCell(box, "Label21", {310, 75, 35, 30}, QStringLiteral("0,238"));
    Label22 = NewCell(box, "Label22", {390, 75, 35, 30}, QStringLiteral("0,442"));
    Label23 = NewCell(box, "Label23", {430, 75, 35, 30}, QStringLiteral("0,57"));
    Label24 = NewCell(box, "Label24", {10, 90, 176, 15}, QStringLiteral("проволоки (мм кв.)"));
    Label25 = NewCell(box, "Label25", {190, 75, 35, 30}, QStringLiteral("0,0227"));
    Label26 = NewCell(box, "Label26", {350, 75, 35, 30}, QStringLiteral("0,332"));
}
