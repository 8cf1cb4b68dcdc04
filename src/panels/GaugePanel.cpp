/*
 * Lets the user choose a gauge series and either one of its sizes or a wire to be matched, and
 * passes the choice on as texts. The click handlers keep the controls in step with the radio
 * buttons: the series refills the size list, and the way of giving the wire decides which half of
 * the panel is enabled. Calculate reads all of this afresh each time, so no choice is stored
 * outside the controls. An error comes back as an input number, which InputField turns into the
 * control to point at.
 */
#include "panels/GaugePanel.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"
#include "widgets/EnterKey.h"
#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

GaugePanel::GaugePanel(QWidget *parent)
    : DesignPanel(parent, QStringLiteral("Стандартные размеры проводов: AWG, SWG и метрический ряд"))
{
    SeriesAwg = NewRadioButton(GroupBox1, "SeriesAwg", {20, 20, 70, 17}, QStringLiteral("AWG"), true);
    SeriesSwg = NewRadioButton(GroupBox1, "SeriesSwg", {100, 20, 70, 17}, QStringLiteral("SWG"));
    SeriesMetric = NewRadioButton(GroupBox1, "SeriesMetric", {180, 20, 150, 17}, QStringLiteral("Метрический ряд"));
    Note = NewLabel(GroupBox1, "Note", {20, 45, 520, 13},
                    QStringLiteral("Размер ряда с его диаметром и площадью, или размер, подобранный по проводу"));
    GivenSize = NewRadioButton(this, "GivenSize", {10, 80, 165, 17}, QStringLiteral("Размер ряда"));
    SizeCaption = NewLabel(this, "SizeCaption", {30, 102, 121, 13}, QStringLiteral("Размер"));
    SizeList = NewComboBox(this, "SizeList", {30, 117, 121, 21}, true);
    GivenWire = NewRadioButton(this, "GivenWire", {185, 80, 170, 17}, QStringLiteral("Подобрать размер"));
    ByDiameter = NewRadioButton(this, "ByDiameter", {205, 100, 150, 17}, QStringLiteral("По диаметру"));
    ByArea = NewRadioButton(this, "ByArea", {205, 118, 150, 17}, QStringLiteral("По площади"));
    WireCaption = NewLabel(this, "WireCaption", {205, 140, 155, 13}, design::kDiameterCaption);
    WireField = NewEdit(this, "WireField", {205, 155, 121, 21});
    RoundNearest = NewRadioButton(this, "RoundNearest", {205, 183, 150, 17}, QStringLiteral("Ближайший"));
    RoundUp = NewRadioButton(this, "RoundUp", {205, 201, 150, 17}, QStringLiteral("Не тоньше"));
    RoundDown = NewRadioButton(this, "RoundDown", {205, 219, 150, 17}, QStringLiteral("Не толще"));
    WithMaterial = NewCheckBox(this, "WithMaterial", {365, 75, 185, 17}, QStringLiteral("Сопротивление 1 м"), true);
    AddMaterialBox({365, 95, 185, 171}, 0);
    // The captions follow the order in which design::Gauge fills its results; change both
    // together.
    AddLowerPart(272, {QStringLiteral("Размер"), QStringLiteral("Диаметр"), QStringLiteral("Площадь"),
                       QStringLiteral("Сопротивление 1 м")});

    // These seven radio buttons share the panel as parent, and Qt would let just one of them be
    // checked at a time. Three groups keep the input, the measure and the rounding independent.
    NewRadioGroup({GivenSize, GivenWire});
    NewRadioGroup({ByDiameter, ByArea});
    NewRadioGroup({RoundNearest, RoundUp, RoundDown});
    ConnectEnterKey(SizeList->lineEdit());
    // Run once by hand before the handlers are connected: the size list is still empty and both
    // halves of the panel are still enabled.
    SeriesClick();
    GivenClick();
    SetTabOrder({SeriesAwg, SeriesSwg, SeriesMetric, GivenSize, SizeList, GivenWire, ByDiameter, ByArea, WireField,
                 RoundNearest, RoundUp, RoundDown, WithMaterial, Material.controls.list, Material.controls.customField,
                 Material.controls.customButton, BitBtn1, Working});

    for (QRadioButton *series : {SeriesAwg, SeriesSwg, SeriesMetric})
        OnCheck(series, this, &GaugePanel::SeriesClick);
    for (QRadioButton *given : {GivenSize, GivenWire})
        OnCheck(given, this, &GaugePanel::GivenClick);
    for (QRadioButton *measure : {ByDiameter, ByArea})
        OnCheck(measure, this, &GaugePanel::MeasureClick);
    OnClick(WithMaterial, this, &GaugePanel::WithMaterialClick);
}

// The cast is needed because the two branches are different widget classes, and the conditional
// operator finds no common type for them by itself.
QWidget *GaugePanel::FirstField() const
{
    return GivenSize->isChecked() ? static_cast<QWidget *>(SizeList) : WireField;
}

// The list offers the series' sizes; a size typed or chosen before stays
// where the new series has it too.
void GaugePanel::SeriesClick()
{
    // Taken before the list is emptied and refilled, since both change the current text.
    const QString kept = SizeList->currentText();
    SizeList->clear();
    for (std::u16string_view name : calc::GaugeSizeNames(Series()))
        SizeList->addItem(ToQString(WithSeparator(name, DecimalSeparator())));
    // findText gives -1 for a size the new series lacks, and that index leaves nothing selected
    // instead of the first size.
    SizeList->setCurrentIndex(SizeList->findText(kept));
}

// Only the controls of what is given can be used.
void GaugePanel::GivenClick()
{
    // Controls are disabled, not cleared, so a wire entered earlier is still there when the user
    // switches back.
    const bool bySize = GivenSize->isChecked();
    for (QWidget *control : {static_cast<QWidget *>(SizeCaption), static_cast<QWidget *>(SizeList)})
        control->setEnabled(bySize);
    for (QWidget *control : {static_cast<QWidget *>(ByDiameter), static_cast<QWidget *>(ByArea),
                             static_cast<QWidget *>(WireCaption), static_cast<QWidget *>(WireField),
                             static_cast<QWidget *>(RoundNearest), static_cast<QWidget *>(RoundUp),
                             static_cast<QWidget *>(RoundDown)})
        control->setEnabled(!bySize);
}

// Changes the caption and nothing else: a 2 entered as a diameter stays 2 and is then read as an
// area, without conversion.
void GaugePanel::MeasureClick()
{
    WireCaption->setText(ByDiameter->isChecked() ? design::kDiameterCaption : design::kAreaCaption);
}

void GaugePanel::WithMaterialClick() { Material.box->setEnabled(WithMaterial->isChecked()); }

calc::GaugeSeries GaugePanel::Series() const
{
    // Metric is what remains when neither of the other two is checked.
    if (SeriesAwg->isChecked())
        return calc::GaugeSeries::Awg;
    return SeriesSwg->isChecked() ? calc::GaugeSeries::Swg : calc::GaugeSeries::Metric;
}

design::Answer GaugePanel::Calculate() const
{
    design::GaugeTexts in;
    in.series = Series();
    in.bySize = GivenSize->isChecked();
    // Size and wire are both passed on whatever is chosen; bySize decides which of them
    // design::Gauge reads.
    in.size = SizeList->currentText();
    in.measure = ByDiameter->isChecked() ? calc::Measure::Diameter : calc::Measure::Area;
    in.wire = WireField->text();
    in.rounding = RoundUp->isChecked()     ? calc::GaugeRounding::Up
                  : RoundDown->isChecked() ? calc::GaugeRounding::Down
                                           : calc::GaugeRounding::Nearest;
    // Left unset when the box is unchecked, which differs from an empty text: unset means no
    // resistance is asked for, while an empty text is still handed over to be read as a number.
    if (WithMaterial->isChecked())
        in.resistivity = Material.controls.coefficient->text();
    return design::Gauge(in, DecimalSeparator());
}

// By the order of design::GaugeInput.
QWidget *GaugePanel::InputField(int input) const
{
    // Number 1, for example, is GaugeInput::Wire and gives WireField. A new input needs its place
    // here too, as at() throws for a number outside the array.
    const std::array<QWidget *, 3> fields{SizeList, WireField, Material.controls.customField};
    return fields.at(static_cast<std::size_t>(input));
}
