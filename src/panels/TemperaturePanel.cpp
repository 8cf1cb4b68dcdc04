/*
 * Builds the form that converts a wire's resistance to another temperature, and runs its slots.
 * The slots and the entry reset act on the panel held by the main form, not on the object they are
 * called on. The coefficient passes through the text of Label3: the selector or the reset sets it,
 * and BitBtn1Click() reads it back for the calculation.
 */
#include "panels/TemperaturePanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"
#include "panels/ResistancePanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Looked up on each call, so Form1 and its Frame31 must exist before a slot or the reset runs. The
// constructor uses its own members instead.
TFrame3 &Frame31() { return *Form1->Frame31; }

}  // namespace

TFrame3::TFrame3(QWidget *parent) : QFrame(parent)
{
    Label7 = NewLabel(this, "Label7", {80, 15, 196, 13}, QStringLiteral("Введите сопротивление провода (Ом)"));
    Edit2 = NewEdit(this, "Edit2", {115, 30, 121, 21});
    Label8 = NewLabel(this, "Label8", {65, 60, 216, 13}, QStringLiteral("Введите температуру провода (град. по С)"));
    Edit3 = NewEdit(this, "Edit3", {115, 75, 121, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {115, 120, 120, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));
    GroupBox1 = NewGroupBox(this, "GroupBox1", {365, 0, 185, 171}, QStringLiteral("Материалы"));
    ComboBox1 = NewComboBox(GroupBox1, "ComboBox1", {5, 20, 176, 21});
    Label1 = NewLabel(GroupBox1, "Label1", {10, 50, 161, 13}, QStringLiteral("Введите собственное значение"));
    Label6 = NewLabel(GroupBox1, "Label6", {50, 65, 86, 13}, QStringLiteral("(с учетом знака)"));
    Edit1 = NewEdit(GroupBox1, "Edit1", {5, 80, 176, 21});
    Button1 = NewButton(GroupBox1, "Button1", {55, 110, 75, 25}, QStringLiteral("OK"), Bold(11));
    Label2 = NewLabel(GroupBox1, "Label2", {5, 145, 26, 21}, QStringLiteral("A="), Bold(16));
    // More than a display: BitBtn1Click() parses this text as the coefficient, so even the initial
    // value must carry the current decimal separator.
    Label3 = NewLabel(GroupBox1, "Label3", {30, 145, 136, 21}, WithDecimalSeparator(u"0,004"), Bold(16));
    Label4 = NewResultLabel(this, "Label4", {0, 175, 511, 25});
    Label5 = NewLabel(this, "Label5", {515, 175, 31, 21}, QStringLiteral("Ом"), Bold(16));

    // The selector receives pointers to these widgets, so it can be set up only after they have
    // been created.
    Selector = MaterialSelector(kTemperatureCoefficientTable, {ComboBox1, Label3, Label1, Label6, Edit1, Button1},
                                CustomRowFill::PutZero);
    Selector.HideCustomControls();
    SetTabOrder({ComboBox1, Edit1, Button1, Edit2, Edit3, BitBtn1});
    PressOnEnterInPanel(this, BitBtn1);

    OnChange(ComboBox1, this, &TFrame3::ComboBox1Change);
    OnClick(Button1, this, &TFrame3::Button1Click);
    OnClick(BitBtn1, this, &TFrame3::BitBtn1Click);
}

void TFrame3::ComboBox1Change() { Frame31().Selector.Change(); }

void TFrame3::Button1Click() { Frame31().Selector.ConfirmCustom(); }

// The three inputs go over as text with the separator, and ShowOutcome() gets Label4 as the place
// for the result.
void TFrame3::BitBtn1Click()
{
    TFrame3 &f = Frame31();
    ShowOutcome(calc::ResistanceAtTemperature(Utf16(f.Label3->text()), Utf16(f.Edit2->text()),
                                              Utf16(f.Edit3->text()), DecimalSeparator()),
                f.Label4);
}

void TFrame3::ResetForRadioButton2()
{
    TFrame3 &f = Frame31();
    const TFrame2 &resistance = *Form1->Frame21;
    // The text is copied as shown, without parsing, and becomes the resistance input here.
    f.Edit2->setText(resistance.Label7->text());
    f.Edit3->clear();
    f.Label4->setText(QStringLiteral("0"));
    // Hidden first, so that controls left over from an earlier custom choice don't remain; the
    // custom branch below brings them back.
    f.Selector.HideCustomControls();
    // The rows of both lists name the same materials in the same order.
    const int row = resistance.ComboBox1->currentIndex();
    f.Selector.SelectRow(row);
    // The custom row gets an empty coefficient and its entry controls. With nothing selected the
    // row is -1, and neither branch touches the coefficient.
    if (row == f.Selector.CustomRow()) {
        f.Label3->clear();
        f.Selector.ShowCustomControls();
    } else if (row >= 0) {
        f.Selector.ShowCoefficientOf(row);
    }
    f.Edit1->clear();
}
