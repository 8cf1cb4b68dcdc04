/*
 * Computes the length of a wire from its resistance, its diameter or cross-section area, and the
 * resistivity of its material. The selector writes the resistivity into Label3, and the button
 * handler reads it from there together with the typed texts. The radio buttons change the caption
 * of Edit3 and, when the result is asked for, decide how its number is understood. Slots and the
 * reset act on the panel held by Form1.
 */
#include "panels/LengthPanel.h"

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

TFrame5 &Frame51() { return *Form1->Frame51; }

// The variant button writes its caption without the blank before the
// bracket, the entry reset with it.
const QString kDiameterCaption = QStringLiteral("Введите диаметр провода(мм)");
const QString kDiameterCaptionOnEntry = QStringLiteral("Введите диаметр провода (мм)");

}  // namespace

TFrame5::TFrame5(QWidget *parent) : QFrame(parent)
{
    Label8 = NewLabel(this, "Label8", {0, 10, 131, 13}, QStringLiteral("Используемая величина:"));
    RadioButton1 = NewRadioButton(this, "RadioButton1", {130, 0, 171, 17}, QStringLiteral("Диаметр"), true);
    RadioButton2 = NewRadioButton(this, "RadioButton2", {130, 20, 181, 17}, QStringLiteral("Площадь поперечного сечения"));
    Label4 = NewLabel(this, "Label4", {75, 45, 196, 13}, QStringLiteral("Введите сопротивление провода (Ом)"));
    Edit2 = NewEdit(this, "Edit2", {110, 60, 121, 21});
    Label5 = NewLabel(this, "Label5", {90, 90, 156, 13}, kDiameterCaption);
    Edit3 = NewEdit(this, "Edit3", {110, 105, 121, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {110, 135, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));
    GroupBox1 = NewGroupBox(this, "GroupBox1", {365, 0, 185, 171}, QStringLiteral("Материалы"));
    ComboBox1 = NewComboBox(GroupBox1, "ComboBox1", {5, 20, 176, 21}, true);
    Label1 = NewLabel(GroupBox1, "Label1", {15, 65, 161, 13}, QStringLiteral("Введите собственное значение"));
    Edit1 = NewEdit(GroupBox1, "Edit1", {5, 80, 176, 21});
    Button1 = NewButton(GroupBox1, "Button1", {55, 115, 75, 25}, QStringLiteral("OK"), Bold(11));
    Label2 = NewLabel(GroupBox1, "Label2", {5, 145, 21, 21}, QStringLiteral("P="), Bold(16));
    Label3 = NewLabel(GroupBox1, "Label3", {30, 145, 151, 21}, QStringLiteral("0"), Bold(16));
    Label6 = NewResultLabel(this, "Label6", {0, 175, 476, 25});
    Label7 = NewLabel(this, "Label7", {480, 175, 66, 25}, QStringLiteral("Метров"), Bold(16));

    // Built once its controls exist, since it is handed their pointers. Label6 is not among them,
    // so choosing a material leaves an earlier result on show.
    Selector = MaterialSelector(kResistivityTable, {ComboBox1, Label3, Label1, nullptr, Edit1, Button1},
                                CustomRowFill::PutZero);
    // As designed the custom-value button stays visible; every entry reset hides it.
    Label1->hide();
    Edit1->hide();
    SetTabOrder({ComboBox1, Edit1, Button1, Edit2, Edit3, BitBtn1, RadioButton1, RadioButton2});
    PressOnEnterInPanel(this, BitBtn1);

    OnCheck(RadioButton1, this, &TFrame5::RadioButton1Click);
    OnCheck(RadioButton2, this, &TFrame5::RadioButton2Click);
    OnChange(ComboBox1, this, &TFrame5::ComboBox1Change);
    OnClick(Button1, this, &TFrame5::Button1Click);
    OnClick(BitBtn1, this, &TFrame5::BitBtn1Click);
}

void TFrame5::RadioButton1Click()
{
    SetCaption(Frame51().Label5, kDiameterCaption, 90, 160);
}

void TFrame5::RadioButton2Click()
{
    // The two numbers place the caption: 25 + 290 / 2 = 170 is the same centre as 90 + 160 / 2 for
    // the short one, and lies over Edit3 at 110 + 121 / 2 = 170.5. A longer text needs both
    // numbers changed.
    SetCaption(Frame51().Label5, QStringLiteral("Введите площадь поперечного сечения провода(мм кв.)"), 25, 290);
}

void TFrame5::ComboBox1Change() { Frame51().Selector.Change(); }

void TFrame5::Button1Click() { Frame51().Selector.ConfirmCustom(); }

void TFrame5::BitBtn1Click()
{
    TFrame5 &f = Frame51();
    // The order is resistance, size, resistivity, unlike calc::Resistance, which takes the
    // resistivity first. For a diameter of 1, R = 2 and p = 0.0157 the panel's formula gives 1 ·
    // 0.785 · 2 / 0.0157 = 100 m. One radio button is enough to tell the measure, as the two
    // exclude each other.
    ShowOutcome(calc::Length(Utf16(f.Edit2->text()), Utf16(f.Edit3->text()), Utf16(f.Label3->text()),
                             MeasureChosenBy(f.RadioButton1), DecimalSeparator()),
                f.Label6);
}

void TFrame5::ResetForButton2()
{
    TFrame5 &f = Frame51();
    // Checking the button can run RadioButton1Click, which writes the other spelling of the
    // caption, so the entry caption is set after it. If the button was checked already no signal
    // comes, and the caption still has to be set here.
    f.RadioButton1->setChecked(true);
    SetCaption(f.Label5, kDiameterCaptionOnEntry, 90, 160);
    f.Edit2->clear();
    f.Edit3->clear();
    f.Label6->setText(QStringLiteral("0"));
    f.Selector.ResetToFirstMaterial();
}
