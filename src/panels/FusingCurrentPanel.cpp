/*
 * Computes the current at which a wire melts from its diameter and a material coefficient k. The
 * coefficient travels through Label6: the selector writes it there for the chosen material, and
 * the button handler reads it back as text. Slots and the reset work on Form1's panel, not on
 * `this`.
 */
#include "panels/FusingCurrentPanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"

#include <QLabel>
#include <QPushButton>

namespace {

TFrame8 &Frame81() { return *Form1->Frame81; }

}  // namespace

TFrame8::TFrame8(QWidget *parent) : QFrame(parent)
{
    Label1 = NewLabel(this, "Label1", {195, 0, 161, 13}, QStringLiteral("Введите диаметр провода (мм)"));
    Label3 = NewResultLabel(this, "Label3", {0, 175, 476, 25});
    Label4 = NewLabel(this, "Label4", {480, 175, 66, 25}, QStringLiteral("Ампер"), Bold(19));
    Label2 = NewLabel(this, "Label2", {195, 45, 151, 13}, QStringLiteral("Выберите материал провода"));
    Label5 = NewLabel(this, "Label5", {370, 105, 26, 21}, QStringLiteral("k="), Bold(19));
    // The label's text is an input of the calculation, so it must be written with the separator
    // that BitBtn1Click later passes on.
    Label6 = NewLabel(this, "Label6", {395, 105, 61, 21}, WithDecimalSeparator(u"0,034"), Bold(19));
    Label7 = NewLabel(this, "Label7", {195, 90, 161, 13}, QStringLiteral("Введите собственное значение"));
    Edit1 = NewEdit(this, "Edit1", {195, 15, 161, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {215, 135, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));
    ComboBox1 = NewComboBox(this, "ComboBox1", {195, 60, 161, 21});
    Edit2 = NewEdit(this, "Edit2", {195, 105, 121, 21});
    Button1 = NewButton(this, "Button1", {320, 105, 36, 21}, QStringLiteral("OK"));

    // The selector takes the control pointers as they are now, so it has to be built after the
    // controls.
    Selector = MaterialSelector(kFusingCoefficientTable, {ComboBox1, Label6, Label7, nullptr, Edit2, Button1},
                                CustomRowFill::KeepText);
    Selector.HideCustomControls();
    SetTabOrder({Edit1, BitBtn1, ComboBox1, Edit2, Button1});
    PressOnEnterInPanel(this, BitBtn1);

    // Connected last, because these slots go through Form1->Frame81, which need not point to this
    // panel while it is still being constructed.
    OnChange(ComboBox1, this, &TFrame8::ComboBox1Change);
    OnClick(Button1, this, &TFrame8::Button1Click);
    OnClick(BitBtn1, this, &TFrame8::BitBtn1Click);
}

void TFrame8::ComboBox1Change() { Frame81().Selector.Change(); }

void TFrame8::Button1Click() { Frame81().Selector.ConfirmCustom(); }

void TFrame8::BitBtn1Click()
{
    TFrame8 &f = Frame81();
    // With k = 0.034 a wire of 0.345 mm gives (0.345 − 0.005) / 0.034 = 10 A.
    ShowOutcome(calc::FusingCurrent(Utf16(f.Label6->text()), Utf16(f.Edit1->text()), DecimalSeparator()), f.Label3);
}

void TFrame8::ResetForRadioButton4()
{
    TFrame8 &f = Frame81();
    f.Edit1->clear();
    f.Selector.ResetToFirstMaterial();
    // The selector was given no pointer to Label3, so its reset cannot clear the old result.
    f.Label3->setText(QStringLiteral("0"));
}
