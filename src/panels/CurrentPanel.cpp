/*
 * Builds the panel that finds a current from a current density and a wire's diameter or area, and
 * handles its controls. The radio buttons change the caption of the wire field; the choice itself
 * is read from RadioButton1 when the result button is pressed. The handlers and resets reach the
 * controls through Form1->Frame71 rather than through this object, so Form1 and its panel must
 * exist before one of them runs.
 */
#include "panels/CurrentPanel.h"

#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "app/MainWindow.h"
#include "panels/CalculationView.h"
#include "bridge/CoreText.h"
#include "widgets/SeparatorSetting.h"

#include <QLabel>
#include <QPushButton>

namespace {

TFrame7 &Frame71() { return *Form1->Frame71; }

const QString kDiameterCaption = QStringLiteral("Введите диаметр провода (мм)");

}  // namespace

TFrame7::TFrame7(QWidget *parent) : QFrame(parent)
{
    Label1 = NewLabel(this, "Label1", {110, 15, 131, 13}, QStringLiteral("Используемая величина:"));
    Label2 = NewLabel(this, "Label2", {35, 70, 161, 13}, QStringLiteral("Введите плотность тока (А/мм)"));
    Label3 = NewLabel(this, "Label3", {315, 70, 160, 13}, kDiameterCaption);
    Label4 = NewResultLabel(this, "Label4", {0, 175, 476, 25});
    Label5 = NewLabel(this, "Label5", {480, 175, 66, 25}, QStringLiteral("Ампер"), Bold(19));
    RadioButton1 = NewRadioButton(this, "RadioButton1", {255, 0, 71, 17}, QStringLiteral("Диаметр"), true);
    RadioButton2 = NewRadioButton(this, "RadioButton2", {255, 25, 181, 17}, QStringLiteral("Площадь поперечного сечения"));
    Edit1 = NewEdit(this, "Edit1", {55, 85, 121, 21});
    Edit2 = NewEdit(this, "Edit2", {335, 85, 121, 21});
    BitBtn1 = NewButton(this, "BitBtn1", {200, 125, 111, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(13, colors::Red));

    SetTabOrder({RadioButton1, RadioButton2, Edit1, Edit2, BitBtn1});
    PressOnEnterInPanel(this, BitBtn1);

    // Connected last, so that setting up the controls above cannot run a handler, which would go
    // through Form1->Frame71 while this panel is still being built.
    OnCheck(RadioButton1, this, &TFrame7::RadioButton1Click);
    OnCheck(RadioButton2, this, &TFrame7::RadioButton2Click);
    OnClick(BitBtn1, this, &TFrame7::BitBtn1Click);
}

void TFrame7::RadioButton1Click()
{
    SetCaption(Frame71().Label3, kDiameterCaption, 315, 160);
}

void TFrame7::RadioButton2Click()
{
    // The longer caption starts further left: it spans 250 to 540 instead of 315 to 475.
    SetCaption(Frame71().Label3, QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"), 250, 290);
}

void TFrame7::BitBtn1Click()
{
    TFrame7 &f = Frame71();
    // The density goes first, then the wire's size, which counts as a diameter or an area by the
    // radio button.
    ShowOutcome(calc::CurrentFromDensity(Utf16(f.Edit1->text()), Utf16(f.Edit2->text()),
                                         MeasureChosenBy(f.RadioButton1), DecimalSeparator()),
                f.Label4);
}

// The mode button leaves the caption as "повода", the variant radio button as "провода".
void TFrame7::ResetForButton4() { ResetWithCaption(QStringLiteral("Введите диаметр повода (мм)")); }

void TFrame7::ResetForRadioButton3() { ResetWithCaption(kDiameterCaption); }

void TFrame7::ResetWithCaption(const QString &diameterCaption)
{
    TFrame7 &f = Frame71();
    // Checking the button can run RadioButton1Click, which writes the usual caption, so the
    // caller's caption has to be set after it.
    f.RadioButton1->setChecked(true);
    SetCaption(f.Label3, diameterCaption, 315, 160);
    f.Edit1->clear();
    f.Edit2->clear();
    f.Label4->setText(QStringLiteral("0"));
}
