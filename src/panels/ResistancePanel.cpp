/*
 * Computes the resistance of a wire from its length, its diameter or cross-section area, and the
 * resistivity of its material. Label3 carries the resistivity between the selector, which writes
 * it, and the button handler, which reads it as text. There are two entry resets, one for each way
 * into the panel, and both bring back the diameter choice, empty fields and the first material.
 * Like the slots they find the panel through Form1.
 */
#include "panels/ResistancePanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

TFrame2 &Frame21() { return *Form1->Frame21; }

const QString kDiameterCaption = QStringLiteral("Введите диаметр провода (мм)");

}  // namespace

TFrame2::TFrame2(QWidget *parent) : QFrame(parent)
{
    Label4 = NewLabel(this, "Label4", {0, 10, 131, 13}, QStringLiteral("Используемая величина:"));
    Label5 = NewLabel(this, "Label5", {85, 45, 181, 13}, kDiameterCaption);
    Label6 = NewLabel(this, "Label6", {110, 90, 136, 13}, QStringLiteral("Введите длину провода (м)"));
    Label7 = NewResultLabel(this, "Label7", {0, 175, 501, 25});
    Label8 = NewLabel(this, "Label8", {510, 175, 32, 21}, QStringLiteral("Ом"), Bold(19));
    GroupBox1 = NewGroupBox(this, "GroupBox1", {365, 0, 185, 171}, QStringLiteral("Материалы"));
    Label1 = NewLabel(GroupBox1, "Label1", {13, 60, 161, 13}, QStringLiteral("Введите собственное значение"));
    Label2 = NewLabel(GroupBox1, "Label2", {5, 145, 26, 21}, QStringLiteral("P="), Bold(16));
    Label3 = NewLabel(GroupBox1, "Label3", {30, 145, 151, 20}, QStringLiteral("0"), Bold(16));
    ComboBox1 = NewComboBox(GroupBox1, "ComboBox1", {5, 20, 176, 21});
    Edit1 = NewEdit(GroupBox1, "Edit1", {5, 75, 176, 21});
    Button1 = NewButton(GroupBox1, "Button1", {55, 110, 75, 25}, QStringLiteral("OK"), Bold(11));
    RadioButton1 = NewRadioButton(this, "RadioButton1", {130, 0, 176, 17}, QStringLiteral("Диаметр"), true);
    RadioButton2 = NewRadioButton(this, "RadioButton2", {130, 20, 181, 17}, QStringLiteral("Площадь поперечного сечения"));
    Edit2 = NewEdit(this, "Edit2", {115, 60, 121, 21});
    Edit3 = NewEdit(this, "Edit3", {115, 105, 121, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {115, 135, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));

    // The selector knows only the controls listed here, so they must all be created before this
    // line. The result label is left out, which is why the handler and the resets write it
    // themselves.
    Selector = MaterialSelector(kResistivityTable, {ComboBox1, Label3, Label1, nullptr, Edit1, Button1},
                                CustomRowFill::PutZero);
    Selector.HideCustomControls();
    SetTabOrder({ComboBox1, Edit1, Button1, RadioButton1, RadioButton2, Edit2, Edit3, BitBtn1});
    PressOnEnterInPanel(this, BitBtn1);

    // The slots go through Form1->Frame21, which need not be set while the constructor runs, so
    // nothing is connected until the setup is done.
    OnCheck(RadioButton1, this, &TFrame2::RadioButton1Click);
    OnCheck(RadioButton2, this, &TFrame2::RadioButton2Click);
    OnChange(ComboBox1, this, &TFrame2::ComboBox1Change);
    OnClick(Button1, this, &TFrame2::Button1Click);
    OnClick(BitBtn1, this, &TFrame2::BitBtn1Click);
}

void TFrame2::RadioButton1Click()
{
    SetCaption(Frame21().Label5, kDiameterCaption, 95, 160);
}

void TFrame2::RadioButton2Click()
{
    // With 35 and 290 the long caption is centred at 35 + 145 = 180, close to the short one at 95
    // + 80 = 175 and to Edit2 at 115 + 60.5 = 175.5.
    SetCaption(Frame21().Label5, QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"), 35, 290);
}

void TFrame2::ComboBox1Change() { Frame21().Selector.Change(); }

void TFrame2::Button1Click() { Frame21().Selector.ConfirmCustom(); }

void TFrame2::BitBtn1Click()
{
    TFrame2 &f = Frame21();
    // Label3 is read rather than Edit1, so a custom resistivity has to be confirmed with Button1
    // before it counts. Edit2 holds the diameter or the area, as RadioButton1 tells, and Edit3 the
    // length.
    ShowOutcome(calc::Resistance(Utf16(f.Label3->text()), Utf16(f.Edit2->text()), Utf16(f.Edit3->text()),
                                 MeasureChosenBy(f.RadioButton1), DecimalSeparator()),
                f.Label7);
}

void TFrame2::ResetForButton1()
{
    TFrame2 &f = Frame21();
    f.RadioButton1->setChecked(true);
    // This entry puts the caption at 90, while the other reset and RadioButton1Click use 95. It
    // comes after setChecked, whose signal can run that slot, so that 90 is what remains.
    SetCaption(f.Label5, kDiameterCaption, 90, 160);
    f.Edit2->clear();
    f.Edit3->clear();
    f.Label7->setText(QStringLiteral("0"));
    f.Selector.ResetToFirstMaterial();
}

void TFrame2::ResetForRadioButton1()
{
    TFrame2 &f = Frame21();
    f.RadioButton1->setChecked(true);
    // Set even though RadioButton1Click writes the same caption, because a button that is already
    // checked sends no signal.
    SetCaption(f.Label5, kDiameterCaption, 95, 160);
    f.Edit2->clear();
    f.Edit3->clear();
    // The material and the result are reset in the opposite order to ResetForButton1, with the
    // same outcome, since the selector does not write to Label7.
    f.Selector.ResetToFirstMaterial();
    f.Label7->setText(QStringLiteral("0"));
}
