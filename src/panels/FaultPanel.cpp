/*
 * Builds the form for checking a line's single-phase fault and gathers its fields into the texts
 * that design::Fault calculates from. Three pairs of radio buttons and the material list steer the
 * form: their slots change captions, clear the supply field, and enable or show the fields that
 * apply. No inputs are stored beside the widgets, so Calculate reads them afresh at each call. An
 * error comes back as a number, which InputField turns into the field to correct. Several lists
 * here are matched to enums or to other lists by position alone.
 */
#include "panels/FaultPanel.h"

#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {

// The rows of the material list whose protective conductor the k table rates.
constexpr int kCopperRow = 0;
// Calculate compares the list's current row with these two numbers, so they must follow the order
// of the material list. Otherwise the wrong conductor, or none, would be passed on.
constexpr int kAluminiumRow = 1;

const QString kSupplyCurrentCaption = QStringLiteral("Ik0 (А)");

}  // namespace

// The order of the steps matters. The slots called near the end use the device fields, the
// material box and the a field, and the tab order names the result button and the working, which
// AddLowerPart creates.
FaultPanel::FaultPanel(QWidget *parent)
    : DesignPanel(parent, QStringLiteral("Проверка отключения однофазного КЗ в конце линии"))
{
    OnePhase = NewRadioButton(GroupBox1, "OnePhase", {20, 20, 165, 17}, QStringLiteral("Одна фаза"));
    ThreePhases = NewRadioButton(GroupBox1, "ThreePhases", {20, 42, 165, 17}, QStringLiteral("Три фазы"));
    ByLoop = NewRadioButton(GroupBox1, "ByLoop", {195, 20, 165, 17}, QStringLiteral("Задано Ze"));
    ByCurrent = NewRadioButton(GroupBox1, "ByCurrent", {195, 42, 165, 17}, QStringLiteral("Задан ток Ik0"));
    ByBreaker = NewRadioButton(GroupBox1, "ByBreaker", {370, 20, 170, 17}, QStringLiteral("Автомат"));
    ByOther = NewRadioButton(GroupBox1, "ByOther", {370, 42, 170, 17}, QStringLiteral("Другой аппарат"));
    // The fields of a row share one top, and a note takes its place between caption and field. The
    // length's caption thus starts 13 pixels above the voltage's, at 76 instead of 89, with its
    // note at 89, while both fields start at 103.
    VoltageCaption = NewLabel(this, "VoltageCaption", {10, 89, 170, 13}, design::kVoltageCaption);
    VoltageField = NewEdit(this, "VoltageField", {10, 103, 121, 21});
    LengthCaption = NewLabel(this, "LengthCaption", {185, 76, 170, 13}, design::kLineLengthCaption);
    LengthNote = NewLabel(this, "LengthNote", {185, 89, 170, 13}, QStringLiteral("в одну сторону"));
    LengthField = NewEdit(this, "LengthField", {185, 103, 121, 21});
    AreaCaption = NewLabel(this, "AreaCaption", {10, 140, 170, 13}, QStringLiteral("Сечение фазы (мм кв.)"));
    AreaField = NewEdit(this, "AreaField", {10, 154, 121, 21});
    PeCaption = NewLabel(this, "PeCaption", {185, 127, 170, 13}, QStringLiteral("Сечение PE, PEN (мм кв.)"));
    PeNote = NewLabel(this, "PeNote", {185, 140, 170, 13}, QStringLiteral("пусто: как у фазы"));
    PeField = NewEdit(this, "PeField", {185, 154, 121, 21});
    SupplyCaption = NewLabel(this, "SupplyCaption", {10, 178, 170, 13}, design::kSupplyLoopCaption);
    SupplyNote = NewLabel(this, "SupplyNote", {10, 191, 170, 13}, QStringLiteral("в начале линии"));
    SupplyField = NewEdit(this, "SupplyField", {10, 205, 121, 21});
    TempCaption = NewLabel(this, "TempCaption", {185, 178, 170, 13}, QStringLiteral("Температура жилы (°C)"));
    TempNote = NewLabel(this, "TempNote", {185, 191, 170, 13}, QStringLiteral("пусто: 65 °C"));
    TempField = NewEdit(this, "TempField", {185, 205, 121, 21});
    BreakerCaption = NewLabel(this, "BreakerCaption", {10, 229, 88, 13}, design::kBreakerCaption);
    BreakerField = NewEdit(this, "BreakerField", {10, 243, 80, 21});
    CurveCaption = NewLabel(this, "CurveCaption", {100, 229, 75, 13}, design::kCurveCaption);
    CurveList = NewComboBox(this, "CurveList", {100, 243, 50, 21});
    TripCaption = NewLabel(this, "TripCaption", {185, 229, 170, 13}, QStringLiteral("Ток срабатывания Ia (А)"));
    TripField = NewEdit(this, "TripField", {185, 243, 121, 21});
    CminCaption = NewLabel(this, "CminCaption", {10, 267, 170, 13}, QStringLiteral("Коэффициент c"));
    CminNote = NewLabel(this, "CminNote", {10, 280, 170, 13}, QStringLiteral("пусто: 1 (по МЭК 0,95)"));
    CminField = NewEdit(this, "CminField", {10, 294, 121, 21});
    InsulationCaption = NewLabel(this, "InsulationCaption", {185, 267, 170, 13}, QStringLiteral("Изоляция жилы PE"));
    InsulationNote = NewLabel(this, "InsulationNote", {185, 280, 170, 13}, QStringLiteral("для стойкости PE по t или I²t"));
    InsulationList = NewComboBox(this, "InsulationList", {185, 294, 150, 21});
    AddMaterialBox({365, 75, 185, 171}, kCopperRow);
    TimeCaption = NewLabel(this, "TimeCaption", {365, 249, 80, 13}, QStringLiteral("Время t (с)"));
    TimeField = NewEdit(this, "TimeField", {365, 263, 80, 21});
    LetThroughCaption = NewLabel(this, "LetThroughCaption", {450, 249, 100, 13}, QStringLiteral("I²t (А²·с)"));
    LetThroughField = NewEdit(this, "LetThroughField", {450, 263, 80, 21});
    AlphaCaption = NewLabel(this, "AlphaCaption", {365, 288, 185, 13}, QStringLiteral("Коэффициент a (1/°C)"));
    AlphaField = NewEdit(this, "AlphaField", {365, 302, 121, 21});
    // The captions stand in the order of the results from design::Fault, so the two lists must be
    // changed together. The top of 330 clears the lowest field above, the a field, which ends at
    // 302 + 21 = 323.
    AddLowerPart(330, {QStringLiteral("Сопротивление петли линии"), QStringLiteral("Сопротивление петли"),
                       QStringLiteral("Ток однофазного КЗ"), QStringLiteral("Ток срабатывания защиты"),
                       QStringLiteral("Отключение"), QStringLiteral("Наибольшее сопротивление петли"),
                       QStringLiteral("Наибольшая длина линии"), QStringLiteral("Наименьшее сечение PE"),
                       QStringLiteral("Термическая стойкость PE")});
    FillCurveList(CurveList);
    // Calculate casts the chosen row to calc::PeInsulation, so these names must stay in the order
    // of that enum. Qt selects the first one when it is added to the empty list.
    for (const char *insulation : {"ПВХ", "сшитый полиэтилен", "резина"})
        InsulationList->addItem(QString::fromUtf8(insulation));
    // The three choices, all inside the panel's group box: Qt would take all
    // six radio buttons into one exclusive group.
    NewRadioGroup({OnePhase, ThreePhases});
    NewRadioGroup({ByLoop, ByCurrent});
    NewRadioGroup({ByBreaker, ByOther});
    // Called directly because the signals are connected only below; this brings the enabled and
    // visible fields in line with the choices. The phase and supply captions need no such call,
    // being built with the one-phase and Ze texts.
    DeviceClick();
    MaterialChange();
    SetTabOrder({OnePhase, ThreePhases, ByLoop, ByCurrent, ByBreaker, ByOther, VoltageField, LengthField, AreaField,
                 PeField, SupplyField, TempField, BreakerField, CurveList, TripField, CminField, InsulationList,
                 Material.controls.list, Material.controls.customField, Material.controls.customButton, TimeField,
                 LetThroughField, AlphaField, BitBtn1, Working});

    for (QRadioButton *phases : {OnePhase, ThreePhases})
        OnCheck(phases, this, &FaultPanel::PhasesClick);
    for (QRadioButton *supply : {ByLoop, ByCurrent})
        OnCheck(supply, this, &FaultPanel::SupplyClick);
    for (QRadioButton *device : {ByBreaker, ByOther})
        OnCheck(device, this, &FaultPanel::DeviceClick);
    OnChange(Material.controls.list, this, &FaultPanel::MaterialChange);
}

QWidget *FaultPanel::FirstField() const { return VoltageField; }

// For three phases the voltage is the line voltage, and the caption says so.
void FaultPanel::PhasesClick()
{
    VoltageCaption->setText(ThreePhases->isChecked() ? design::kLineVoltageCaption : design::kVoltageCaption);
}

// One field takes the supply as given; the switch clears it, since a loop
// typed is no current.
void FaultPanel::SupplyClick()
{
    SupplyCaption->setText(ByCurrent->isChecked() ? kSupplyCurrentCaption : design::kSupplyLoopCaption);
    SupplyField->clear();
}

// Only the fields of the device chosen can be used.
void FaultPanel::DeviceClick()
{
    // A disabled field keeps its text, so going to the other device and back loses nothing typed.
    // The casts give each braced list a single element type, without which the loop would not
    // compile.
    const bool breaker = ByBreaker->isChecked();
    for (QWidget *control : {static_cast<QWidget *>(BreakerCaption), static_cast<QWidget *>(BreakerField),
                             static_cast<QWidget *>(CurveCaption), static_cast<QWidget *>(CurveList)})
        control->setEnabled(breaker);
    for (QWidget *control : {static_cast<QWidget *>(TripCaption), static_cast<QWidget *>(TripField)})
        control->setEnabled(!breaker);
}

// A material of the list brings its a; an own value needs one typed.
void FaultPanel::MaterialChange()
{
    // The a field is hidden for a listed material but not cleared: a value typed for an own
    // material is there again when that row is chosen once more.
    const bool own = Material.controls.list->currentIndex() == Material.selector.CustomRow();
    for (QWidget *control : {static_cast<QWidget *>(AlphaCaption), static_cast<QWidget *>(AlphaField)})
        control->setVisible(own);
}

design::Answer FaultPanel::Calculate() const
{
    const int row = Material.controls.list->currentIndex();
    const bool own = row == Material.selector.CustomRow();
    design::FaultTexts in;
    in.voltage = VoltageField->text();
    in.threePhase = ThreePhases->isChecked();
    in.length = LengthField->text();
    in.area = AreaField->text();
    in.peArea = PeField->text();
    in.resistivity = Material.controls.coefficient->text();
    // A listed material takes its a from the table by row number, so the list and the table must
    // have the same order. The row is not checked here and must exist in the table. The number is
    // given the current decimal separator, as it is read like typed text.
    in.alpha = own ? AlphaField->text()
                   : WithDecimalSeparator(kTemperatureCoefficientTable[static_cast<std::size_t>(row)].coefficient);
    // Rows other than copper and aluminium give no conductor: row 2, for example, gives nullopt,
    // for which there is no k.
    in.conductor = row == kCopperRow       ? std::optional(calc::Conductor::Copper)
                   : row == kAluminiumRow ? std::optional(calc::Conductor::Aluminium)
                                          : std::nullopt;
    in.conductorTemp = TempField->text();
    in.bySupplyCurrent = ByCurrent->isChecked();
    // The same field holds ohms or amperes; the flag set just before tells design::Fault which.
    in.supply = SupplyField->text();
    in.byBreaker = ByBreaker->isChecked();
    in.breaker = BreakerField->text();
    // The row number itself becomes the enum value, so the rows B, C, D must run in the same order
    // as calc::Curve.
    in.curve = static_cast<calc::Curve>(CurveList->currentIndex());
    in.tripCurrent = TripField->text();
    in.cmin = CminField->text();
    in.time = TimeField->text();
    in.letThrough = LetThroughField->text();
    in.insulation = static_cast<calc::PeInsulation>(InsulationList->currentIndex());
    // The separator is asked for at each calculation, so a changed setting applies from the next
    // one.
    return design::Fault(in, DecimalSeparator());
}

// By the order of design::FaultField; an own resistivity is put right in the material box.
QWidget *FaultPanel::InputField(int input) const
{
    // The position in the array is the number of the input: Supply is 7, and entry 7 is
    // SupplyField. A new input needs its entry here at the same place as in the enum, and a larger
    // array size.
    const std::array<QWidget *, 13> fields{VoltageField, LengthField,  AreaField,  PeField,   Material.controls.customField,
                                           AlphaField,   TempField,    SupplyField, BreakerField, TripField,
                                           CminField,    TimeField,    LetThroughField};
    // `at` throws for a number outside 0 to 12. A negative one becomes a huge index in the cast
    // and throws as well.
    return fields.at(static_cast<std::size_t>(input));
}
