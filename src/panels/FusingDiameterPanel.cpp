/*
 * Computes the diameter of a wire that melts at a given current, the reverse of the fusing current
 * calculation and with the same coefficient table. The chosen material's k is kept as the text of
 * Label7, which the selector writes and the button handler reads. Slots and the reset reach the
 * panel through Form1, which must hold it by then.
 */
#include "panels/FusingDiameterPanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"

#include <QLabel>
#include <QPushButton>

namespace {

TFrame10 &Frame101() { return *Form1->Frame101; }

}  // namespace

TFrame10::TFrame10(QWidget *parent) : QFrame(parent)
{
    Label1 = NewLabel(this, "Label1", {185, 0, 181, 13}, QStringLiteral("Введите ток плавления провода (А)"));
    Label2 = NewLabel(this, "Label2", {200, 40, 151, 13}, QStringLiteral("Выберите материал провода"));
    Label3 = NewResultLabel(this, "Label3", {0, 175, 506, 25});
    Label4 = NewLabel(this, "Label4", {510, 175, 36, 25}, QStringLiteral("ММ"), Bold(19));
    Label5 = NewLabel(this, "Label5", {195, 80, 161, 13}, QStringLiteral("Введите собственное значение"));
    Label6 = NewLabel(this, "Label6", {365, 95, 26, 21}, QStringLiteral("k="), Bold(19));
    Label7 = NewLabel(this, "Label7", {390, 95, 51, 21}, WithDecimalSeparator(u"0,034"), Bold(19));
    Edit1 = NewEdit(this, "Edit1", {210, 15, 121, 21});
    ComboBox1 = NewComboBox(this, "ComboBox1", {200, 55, 151, 21}, true);
    Edit2 = NewEdit(this, "Edit2", {200, 95, 121, 21});
    Button1 = NewButton(this, "Button1", {325, 95, 26, 21}, QStringLiteral("OK"));
    BitBtn1 = NewButton(this, "BitBtn1", {200, 130, 151, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));

    // The order of the controls gives them their roles: here Label7 shows the coefficient and
    // Label5 is the caption of the custom field. The fusing current panel uses other label numbers
    // for the same roles, so this list can't be copied between the two.
    Selector = MaterialSelector(kFusingCoefficientTable, {ComboBox1, Label7, Label5, nullptr, Edit2, Button1},
                                CustomRowFill::KeepText);
    Selector.HideCustomControls();
    SetTabOrder({Edit1, ComboBox1, Edit2, Button1, BitBtn1});
    PressOnEnterInPanel(this, BitBtn1);

    OnChange(ComboBox1, this, &TFrame10::ComboBox1Change);
    OnClick(Button1, this, &TFrame10::Button1Click);
    OnClick(BitBtn1, this, &TFrame10::BitBtn1Click);
}

void TFrame10::ComboBox1Change() { Frame101().Selector.Change(); }

void TFrame10::Button1Click() { Frame101().Selector.ConfirmCustom(); }

void TFrame10::BitBtn1Click()
{
    TFrame10 &f = Frame101();
    // The coefficient goes first and the current second. With k = 0.034 a current of 10 A gives
    // 0.034 · 10 + 0.005 = 0.345 mm.
    ShowOutcome(calc::FusingDiameter(Utf16(f.Label7->text()), Utf16(f.Edit1->text()), DecimalSeparator()), f.Label3);
}

void TFrame10::ResetForRadioButton6()
{
    TFrame10 &f = Frame101();
    f.Edit1->clear();
    f.Selector.ResetToFirstMaterial();
    // Changing the material does not touch Label3, so the reset has to put the result back to 0
    // itself.
    f.Label3->setText(QStringLiteral("0"));
}
