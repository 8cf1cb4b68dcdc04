/*
 * Converts a wire's diameter to its area or back, depending on which of the two the radio buttons
 * name as known. They change the field's caption and the unit beside the result, while the
 * calculation reads RadioButton1 itself when the result button is pressed. The handlers and the
 * reset go through Form1->Frame61, so Form1 and its panel must exist before they run.
 */
#include "panels/DiameterAreaPanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"

#include <QLabel>
#include <QPushButton>

namespace {

TFrame6 &Frame61() { return *Form1->Frame61; }

const QString kDiameterCaption = QStringLiteral("Введите диаметр провода (мм)");
const QString kAreaUnit = QStringLiteral("ММ КВ.");

}  // namespace

TFrame6::TFrame6(QWidget *parent) : QFrame(parent)
{
    Label1 = NewLabel(this, "Label1", {100, 15, 111, 13}, QStringLiteral("Известная величина:"));
    Label2 = NewLabel(this, "Label2", {175, 55, 160, 13}, kDiameterCaption);
    Label3 = NewResultLabel(this, "Label3", {0, 175, 441, 25});
    Label4 = NewLabel(this, "Label4", {445, 175, 76, 25}, kAreaUnit, Bold(19));
    RadioButton1 = NewRadioButton(this, "RadioButton1", {215, 0, 113, 17}, QStringLiteral("Диаметр"), true);
    RadioButton2 = NewRadioButton(this, "RadioButton2", {215, 25, 181, 17}, QStringLiteral("Площадь поперечного сечения"));
    Edit1 = NewEdit(this, "Edit1", {195, 70, 121, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {195, 110, 121, 36}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));

    SetTabOrder({RadioButton1, RadioButton2, Edit1, BitBtn1});
    PressOnEnterInPanel(this, BitBtn1);

    // Connected last, so that creating the controls cannot run a handler before Form1->Frame61 is
    // there.
    OnCheck(RadioButton1, this, &TFrame6::RadioButton1Click);
    OnCheck(RadioButton2, this, &TFrame6::RadioButton2Click);
    OnClick(BitBtn1, this, &TFrame6::BitBtn1Click);
}

// The variant names the known quantity; the unit beside the result names the other.
void TFrame6::RadioButton1Click()
{
    TFrame6 &f = Frame61();
    SetCaption(f.Label2, kDiameterCaption, 175, 160);
    f.Label4->setText(kAreaUnit);
}

void TFrame6::RadioButton2Click()
{
    TFrame6 &f = Frame61();
    SetCaption(f.Label2, QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"), 110, 290);
    f.Label4->setText(QStringLiteral("ММ"));
}

void TFrame6::BitBtn1Click()
{
    TFrame6 &f = Frame61();
    // The measure passed is that of the number entered; the result is the other quantity.
    ShowOutcome(calc::DiameterArea(Utf16(f.Edit1->text()), MeasureChosenBy(f.RadioButton1), DecimalSeparator()),
                f.Label3);
}

void TFrame6::ResetForButton3()
{
    TFrame6 &f = Frame61();
    // This may run RadioButton1Click, but not if the button was checked already, so the caption
    // and unit are set again below.
    f.RadioButton1->setChecked(true);
    SetCaption(f.Label2, kDiameterCaption, 175, 160);
    f.Edit1->clear();
    f.Edit1->setFocus();
    f.Label3->setText(QStringLiteral("0"));
    f.Label4->setText(kAreaUnit);
}
