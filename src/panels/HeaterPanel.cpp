/*
 * Gathers power, voltage, material and the optional wire and coil inputs for the heater
 * calculation. The material list drives the rest: its row decides whether the temperature
 * coefficient comes from the built-in table or from a field shown just for an own material, and
 * whether the material counts as nichrome. Blank optional fields are passed on blank, and the
 * calculation supplies what they stand for.
 */
#include "panels/HeaterPanel.h"

#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {

// A position in the material list, counted from 0. If a material is added above it or the list is
// reordered, this number must follow, or another material will be taken for nichrome.
constexpr int kNichromeRow = 7;

}  // namespace

HeaterPanel::HeaterPanel(QWidget *parent)
    : DesignPanel(parent, QStringLiteral("Расчет нагревательного элемента по мощности и напряжению"))
{
    Note1 = NewLabel(GroupBox1, "Note1", {20, 20, 520, 13},
                     QStringLiteral("Диаметр провода берется из таблицы нагревательных элементов для тока, если он не задан;"));
    Note2 = NewLabel(GroupBox1, "Note2", {20, 40, 520, 13},
                     QStringLiteral("длина провода считается по его сопротивлению при 18 °C."));
    PowerCaption = NewLabel(this, "PowerCaption", {10, 93, 170, 13}, design::kPowerCaption);
    PowerField = NewEdit(this, "PowerField", {10, 108, 121, 21});
    VoltageCaption = NewLabel(this, "VoltageCaption", {185, 93, 170, 13}, design::kVoltageCaption);
    VoltageField = NewEdit(this, "VoltageField", {185, 108, 121, 21});
    DiameterCaption = NewLabel(this, "DiameterCaption", {10, 145, 170, 13}, design::kDiameterCaption);
    DiameterNote = NewLabel(this, "DiameterNote", {10, 158, 170, 13}, QStringLiteral("пусто: по таблице"));
    DiameterField = NewEdit(this, "DiameterField", {10, 173, 121, 21});
    AlphaCaption = NewLabel(this, "AlphaCaption", {185, 145, 175, 13}, QStringLiteral("Температурный коэффициент"));
    AlphaNote = NewLabel(this, "AlphaNote", {185, 158, 175, 13}, QStringLiteral("(1/°C, с учетом знака)"));
    AlphaField = NewEdit(this, "AlphaField", {185, 173, 121, 21});
    MandrelCaption = NewLabel(this, "MandrelCaption", {10, 207, 170, 13}, design::kMandrelCaption);
    MandrelNote = NewLabel(this, "MandrelNote", {10, 220, 170, 13}, QStringLiteral("пусто: без спирали"));
    MandrelField = NewEdit(this, "MandrelField", {10, 235, 121, 21});
    PitchCaption = NewLabel(this, "PitchCaption", {185, 207, 170, 13}, design::kPitchCaption);
    PitchNote = NewLabel(this, "PitchNote", {185, 220, 170, 13}, QStringLiteral("пусто: 2 × диаметр"));
    PitchField = NewEdit(this, "PitchField", {185, 235, 121, 21});
    AddMaterialBox({365, 75, 185, 171}, kNichromeRow);
    // Nine captions in the order of design::Heater's results. The last three belong to the coil
    // and have no result when the mandrel is blank.
    AddLowerPart(262, {QStringLiteral("Ток"), QStringLiteral("Сопротивление в нагретом состоянии"),
                       QStringLiteral("Сопротивление при 18 °C"), QStringLiteral("Диаметр"), QStringLiteral("Длина"),
                       QStringLiteral("Поверхностная нагрузка"), QStringLiteral("Средний диаметр спирали"),
                       QStringLiteral("Число витков"), QStringLiteral("Длина спирали")});
    // Sets the first state of the coefficient controls by hand, as the list is connected to the
    // handler further down.
    MaterialChange();
    SetTabOrder({PowerField, VoltageField, DiameterField, AlphaField, MandrelField, PitchField, Material.controls.list, Material.controls.customField,
                 Material.controls.customButton, BitBtn1, Working});
    OnChange(Material.controls.list, this, &HeaterPanel::MaterialChange);
}

QWidget *HeaterPanel::FirstField() const { return PowerField; }

void HeaterPanel::MaterialChange()
{
    // Hiding leaves the text in the field, so a coefficient entered for an own material is there
    // again when that row is chosen once more.
    const bool own = Material.controls.list->currentIndex() == Material.selector.CustomRow();
    for (QWidget *control : {static_cast<QWidget *>(AlphaCaption), static_cast<QWidget *>(AlphaNote),
                             static_cast<QWidget *>(AlphaField)})
        control->setVisible(own);
}

design::Answer HeaterPanel::Calculate() const
{
    const int row = Material.controls.list->currentIndex();
    // The own row is tested first because its coefficient comes from the user and not from the
    // table. For the other rows the list and the table must keep the same order, since the row is
    // used directly as the index.
    const QString alpha = row == Material.selector.CustomRow()
                              ? AlphaField->text()
                              : WithDecimalSeparator(kTemperatureCoefficientTable[static_cast<std::size_t>(row)].coefficient);
    // The values are matched to HeaterTexts by position. Seven of the eight are strings, so two in
    // the wrong order would still compile.
    return design::Heater({PowerField->text(), VoltageField->text(), Material.controls.coefficient->text(), alpha,
                           DiameterField->text(), row == kNichromeRow, MandrelField->text(), PitchField->text()},
                          DecimalSeparator());
}

// By the order of design::HeaterInput.
QWidget *HeaterPanel::InputField(int input) const
{
    // Number 2, the resistivity, leads to the field for an own value, though Calculate reads the
    // text from the coefficient control.
    const std::array<QWidget *, 7> fields{PowerField, VoltageField, Material.controls.customField, AlphaField, DiameterField, MandrelField, PitchField};
    return fields.at(static_cast<std::size_t>(input));
}
