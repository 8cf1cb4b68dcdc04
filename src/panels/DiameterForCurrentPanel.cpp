/*
 * Reads a current and a current density as text, has calc::DiameterForCurrent work out the wire
 * diameter and shows the outcome in Label3. The button handler and both entry resets reach the
 * panel through Form1 rather than `this`, so Form1 and its Frame91 must be set before they run.
 */
#include "panels/DiameterForCurrentPanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"

#include <QLabel>
#include <QPushButton>

namespace {

TFrame9 &Frame91() { return *Form1->Frame91; }

}  // namespace

TFrame9::TFrame9(QWidget *parent) : QFrame(parent)
{
    Label1 = NewLabel(this, "Label1", {215, 0, 111, 13}, QStringLiteral("Введите силу тока (А)"));
    Label2 = NewLabel(this, "Label2", {190, 50, 161, 13}, QStringLiteral("Введите плотность тока (А/мм)"));
    Label3 = NewResultLabel(this, "Label3", {0, 175, 506, 25});
    Label4 = NewLabel(this, "Label4", {510, 175, 37, 21}, QStringLiteral("ММ"), Bold(19));
    Edit1 = NewEdit(this, "Edit1", {210, 15, 121, 21});
    Edit2 = NewEdit(this, "Edit2", {210, 65, 121, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {210, 115, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));

    SetTabOrder({Edit1, Edit2, BitBtn1});
    PressOnEnterInPanel(this, BitBtn1);

    OnClick(BitBtn1, this, &TFrame9::BitBtn1Click);
}

void TFrame9::BitBtn1Click()
{
    TFrame9 &f = Frame91();
    // Both texts go over unparsed, current first and density second. By the panel's formula a
    // current of 100 at density 5 gives √(1.27 · 100 / 5) = √25.4, about 5.04.
    ShowOutcome(calc::DiameterForCurrent(Utf16(f.Edit1->text()), Utf16(f.Edit2->text()), DecimalSeparator()),
                f.Label3);
}

void TFrame9::ResetForButton5() { EmptyEntries(); }

void TFrame9::ResetForRadioButton5() { EmptyEntries(); }

void TFrame9::EmptyEntries()
{
    // A static method has no `this`, so the panel comes from Frame91().
    TFrame9 &f = Frame91();
    f.Edit1->clear();
    f.Edit2->clear();
    f.Label3->setText(QStringLiteral("0"));
}
