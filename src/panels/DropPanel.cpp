#include "panels/DropPanel.h"

#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

DropPanel::DropPanel(QWidget *parent)
    : DesignPanel(parent, QStringLiteral("Расчет падения напряжения и потерь в линии"))
{
    OnePhase = NewRadioButton(GroupBox1, "OnePhase", {20, 20, 300, 17}, QStringLiteral("Одна фаза или постоянный ток"), true);
    ThreePhases = NewRadioButton(GroupBox1, "ThreePhases", {20, 40, 300, 17}, QStringLiteral("Три фазы"));
    CurrentCaption = NewLabel(this, "CurrentCaption", {10, 93, 170, 13}, design::kCurrentCaption);
    CurrentField = NewEdit(this, "CurrentField", {10, 108, 121, 21});
    LengthCaption = NewLabel(this, "LengthCaption", {185, 80, 170, 13}, design::kLineLengthCaption);
    LengthNote = NewLabel(this, "LengthNote", {185, 93, 170, 13}, QStringLiteral("в одну сторону"));
    LengthField = NewEdit(this, "LengthField", {185, 108, 121, 21});
    // Cables are sold by their section in mm²: the mode opens on the area.
    ByArea = NewRadioButton(this, "ByArea", {10, 138, 165, 17}, QStringLiteral("По площади"), true);
    ByDiameter = NewRadioButton(this, "ByDiameter", {10, 156, 165, 17}, QStringLiteral("По диаметру"));
    WireCaption = NewLabel(this, "WireCaption", {10, 180, 170, 13}, design::kAreaCaption);
    WireField = NewEdit(this, "WireField", {10, 195, 121, 21});
    VoltageCaption = NewLabel(this, "VoltageCaption", {185, 167, 170, 13}, design::kVoltageCaption);
    VoltageNote = NewLabel(this, "VoltageNote", {185, 180, 170, 13}, QStringLiteral("пусто: без процентов"));
    VoltageField = NewEdit(this, "VoltageField", {185, 195, 121, 21});
    AddMaterialBox({365, 75, 185, 171}, 0);
    AddLowerPart(252, {QStringLiteral("Падение напряжения"), QStringLiteral("Потери мощности"),
                       QStringLiteral("Падение напряжения в процентах")});
    // Qt would take the phase radio buttons, inside the panel's group box,
    // into the same exclusive group.
    NewRadioGroup({ByArea, ByDiameter});
    SetTabOrder({OnePhase, ThreePhases, CurrentField, LengthField, ByArea, ByDiameter, WireField, VoltageField,
                 Material.controls.list, Material.controls.customField, Material.controls.customButton, BitBtn1, Working});

    for (QRadioButton *phases : {OnePhase, ThreePhases})
        OnCheck(phases, this, &DropPanel::PhasesClick);
    for (QRadioButton *measure : {ByDiameter, ByArea})
        OnCheck(measure, this, &DropPanel::MeasureClick);
}

QWidget *DropPanel::FirstField() const { return CurrentField; }

// For three phases the voltage is the line voltage, and the caption says so.
void DropPanel::PhasesClick()
{
    VoltageCaption->setText(ThreePhases->isChecked() ? design::kLineVoltageCaption : design::kVoltageCaption);
}

// A number typed as an area is not a diameter, nor the other way round: the
// field is emptied with its caption changed.
void DropPanel::MeasureClick()
{
    WireCaption->setText(ByDiameter->isChecked() ? design::kDiameterCaption : design::kAreaCaption);
    WireField->clear();
}

design::Answer DropPanel::Calculate() const
{
    design::DropTexts in;
    in.current = CurrentField->text();
    in.length = LengthField->text();
    in.wire = WireField->text();
    in.measure = ByDiameter->isChecked() ? calc::Measure::Diameter : calc::Measure::Area;
    // The resistivity is the coefficient shown in the material box, not the text of the custom
    // field, so a custom value counts only once it has reached that label.
    in.resistivity = Material.controls.coefficient->text();
    in.threePhase = ThreePhases->isChecked();
    // An empty voltage is a valid entry, passed on as it is; VoltageNote tells the user that the
    // percentage is then left out.
    in.voltage = VoltageField->text();
    return design::Drop(in, DecimalSeparator());
}

// By the order of design::DropInput.
QWidget *DropPanel::InputField(int input) const
{
    const std::array<QWidget *, 5> fields{CurrentField, LengthField, WireField, Material.controls.customField, VoltageField};
    return fields.at(static_cast<std::size_t>(input));
}
