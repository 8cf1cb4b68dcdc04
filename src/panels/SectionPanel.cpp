/*
 * Collects the inputs of a cable section calculation and shows its results and the table behind
 * them. Texts turns the controls into inputs in one place; Calculate, the table button and
 * TableShown start from it, so they agree on the values. The click handlers enable what the chosen
 * load and laying use, and a new laying refills the cores list, which in turn decides whether
 * wires can be counted. Disabled fields keep their text, and the adapter leaves it out of the
 * request.
 */
#include "panels/SectionPanel.h"

#include "tables/SectionTableWindow.h"
#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <vector>

namespace {

// Eleven results below the button row, in the left column above the warning line.
constexpr int kSectionResultPitch = 24;

// The cores a laying offers: one to four for a cable in air, two to four in
// ground; in a pipe one is single-core wires, two or three one such wire;
// open laying is single-core wires.
std::vector<int> CoresOffered(calc::Laying laying)
{
    // There is no default label, so a compiler with that warning enabled can report a laying added
    // without its cores.
    switch (laying) {
    case calc::Laying::Open: return {1};
    case calc::Laying::Pipe: return {1, 2, 3};
    case calc::Laying::Air: return {1, 2, 3, 4};
    case calc::Laying::Ground: return {2, 3, 4};
    }
    // Reached just by a value outside the four layings; the function must return something there
    // too.
    return {1};
}

}  // namespace

SectionPanel::SectionPanel(QWidget *parent)
    : DesignPanel(parent, QStringLiteral("Расчет сечения провода и кабеля по допустимому длительному току"))
{
    OnePhase = NewRadioButton(GroupBox1, "OnePhase", {20, 20, 230, 17}, QStringLiteral("Одна фаза или постоянный ток"));
    ThreePhases = NewRadioButton(GroupBox1, "ThreePhases", {260, 20, 200, 17}, QStringLiteral("Три фазы"));
    ByCurrent = NewRadioButton(GroupBox1, "ByCurrent", {20, 42, 230, 17}, QStringLiteral("Нагрузка задана током"));
    ByPower = NewRadioButton(GroupBox1, "ByPower", {260, 42, 270, 17}, QStringLiteral("Нагрузка задана мощностью"));
    CurrentCaption = NewLabel(this, "CurrentCaption", {10, 76, 170, 13}, design::kCurrentCaption);
    CurrentField = NewEdit(this, "CurrentField", {10, 90, 121, 21});
    PowerCaption = NewLabel(this, "PowerCaption", {185, 76, 170, 13}, design::kPowerCaption);
    PowerField = NewEdit(this, "PowerField", {185, 90, 121, 21});
    VoltageCaption = NewLabel(this, "VoltageCaption", {10, 114, 170, 13}, design::kVoltageCaption);
    VoltageField = NewEdit(this, "VoltageField", {10, 128, 121, 21});
    CosCaption = NewLabel(this, "CosCaption", {185, 114, 170, 13}, QStringLiteral("cos φ (пусто: 1)"));
    CosField = NewEdit(this, "CosField", {185, 128, 121, 21});
    LengthCaption = NewLabel(this, "LengthCaption", {10, 152, 170, 13}, design::kLineLengthCaption);
    LengthNote = NewLabel(this, "LengthNote", {10, 165, 170, 13}, QStringLiteral("в одну сторону; пусто: без ΔU"));
    LengthField = NewEdit(this, "LengthField", {10, 179, 121, 21});
    MaxDropCaption = NewLabel(this, "MaxDropCaption", {185, 152, 170, 13}, design::kMaxDropCaption);
    // The panel does not fill in the 5 %: a blank field goes on as not given and the calculation
    // applies its own default. The same holds for the other hints that name a default, so they
    // must be kept equal to what the calculation does.
    MaxDropNote = NewLabel(this, "MaxDropNote", {185, 165, 170, 13}, QStringLiteral("пусто: 5 %"));
    MaxDropField = NewEdit(this, "MaxDropField", {185, 179, 121, 21});
    AmbientCaption = NewLabel(this, "AmbientCaption", {10, 203, 170, 13}, design::kAmbientCaption);
    // Created empty because its text depends on the laying; LayingClick writes it.
    AmbientNote = NewLabel(this, "AmbientNote", {10, 216, 170, 13}, QString());
    AmbientField = NewEdit(this, "AmbientField", {10, 230, 121, 21});
    WiresCaption = NewLabel(this, "WiresCaption", {185, 203, 170, 13}, design::kWiresCaption);
    WiresNote = NewLabel(this, "WiresNote", {185, 216, 170, 13}, QStringLiteral("пусто: 2, для трех фаз 3"));
    WiresField = NewEdit(this, "WiresField", {185, 230, 121, 21});
    ZeCaption = NewLabel(this, "ZeCaption", {10, 254, 170, 13}, design::kSupplyLoopCaption);
    ZeNote = NewLabel(this, "ZeNote", {10, 267, 170, 13}, QStringLiteral("в начале линии; пусто: без КЗ"));
    ZeField = NewEdit(this, "ZeField", {10, 281, 121, 21});
    EfficiencyCaption = NewLabel(this, "EfficiencyCaption", {185, 254, 170, 13}, QStringLiteral("КПД (пусто: 1)"));
    EfficiencyNote = NewLabel(this, "EfficiencyNote", {185, 267, 170, 13}, QStringLiteral("с ним P — отдаваемая мощность"));
    EfficiencyField = NewEdit(this, "EfficiencyField", {185, 281, 121, 21});
    ConductorBox = NewGroupBox(this, "ConductorBox", {365, 75, 185, 42}, QStringLiteral("Материал"));
    Copper = NewRadioButton(ConductorBox, "Copper", {10, 18, 80, 17}, QStringLiteral("Медь"), true);
    Aluminium = NewRadioButton(ConductorBox, "Aluminium", {95, 18, 85, 17}, QStringLiteral("Алюминий"));
    LayingBox = NewGroupBox(this, "LayingBox", {365, 120, 185, 92}, QStringLiteral("Прокладка"));
    Open = NewRadioButton(LayingBox, "Open", {10, 18, 170, 17}, QStringLiteral("Открыто"), true);
    InPipe = NewRadioButton(LayingBox, "InPipe", {10, 36, 170, 17}, QStringLiteral("В трубе"));
    InAir = NewRadioButton(LayingBox, "InAir", {10, 54, 170, 17}, QStringLiteral("Кабель в воздухе"));
    InGround = NewRadioButton(LayingBox, "InGround", {10, 72, 170, 17}, QStringLiteral("Кабель в земле"));
    CoresCaption = NewLabel(this, "CoresCaption", {365, 215, 185, 13}, QStringLiteral("Число жил провода, кабеля"));
    CoresList = NewComboBox(this, "CoresList", {365, 229, 121, 21});
    BreakerCaption = NewLabel(this, "BreakerCaption", {365, 253, 88, 13}, design::kBreakerCaption);
    BreakerField = NewEdit(this, "BreakerField", {365, 267, 80, 21});
    CurveCaption = NewLabel(this, "CurveCaption", {455, 253, 60, 13}, design::kCurveCaption);
    CurveList = NewComboBox(this, "CurveList", {455, 267, 50, 21});
    // Eleven captions in the order of design::Section's results. Several stay without a value when
    // the length, or the breaker and the supply loop, are not given.
    AddLowerPart(310,
                 {QStringLiteral("Расчетный ток"), QStringLiteral("Поправочный коэффициент"),
                  QStringLiteral("Сечение по нагреву"), QStringLiteral("Допустимый ток сечения по нагреву"),
                  QStringLiteral("Сечение по потере напряжения"), QStringLiteral("Сечение по отключению КЗ"),
                  QStringLiteral("Сечение"), QStringLiteral("Допустимый ток"), QStringLiteral("Падение напряжения"),
                  QStringLiteral("Падение напряжения в процентах"), QStringLiteral("Ток однофазного КЗ")},
                 kSectionResultPitch);
    FillCurveList(CurveList);
    TableButton = NewButton(this, "TableButton", {365, 310, 121, 31}, QStringLiteral("Таблица"), Bold(16));
    // The phases and the load, both inside the panel's group box, are two
    // choices: Qt would take all four radio buttons into one exclusive group.
    NewRadioGroup({OnePhase, ThreePhases});
    NewRadioGroup({ByCurrent, ByPower});
    // Both handlers are run by hand to set the first state, and need the controls built above.
    // LayingClick also fills the cores list, which is empty until then. The voltage caption was
    // created with its one-phase text.
    LoadClick();
    LayingClick();
    SetTabOrder({OnePhase, ThreePhases, ByCurrent, ByPower, CurrentField, PowerField, VoltageField, CosField, LengthField,
                 MaxDropField, AmbientField, WiresField, ZeField, EfficiencyField, Copper, Aluminium, Open, InPipe,
                 InAir, InGround, CoresList, BreakerField, CurveList, BitBtn1, TableButton, Working});

    // Handlers are connected once the first state is set. Buttons of one choice share a handler,
    // which reads the buttons itself and does not need to know which one was clicked.
    for (QRadioButton *phases : {OnePhase, ThreePhases})
        OnCheck(phases, this, &SectionPanel::PhasesClick);
    for (QRadioButton *load : {ByCurrent, ByPower})
        OnCheck(load, this, &SectionPanel::LoadClick);
    for (QRadioButton *laying : {Open, InPipe, InAir, InGround})
        OnCheck(laying, this, &SectionPanel::LayingClick);
    OnChange(CoresList, this, &SectionPanel::CoresChange);
    OnClick(TableButton, this, &SectionPanel::TableButtonClick);
}

// The table window is created with the top-level window and not with this panel, so the panel
// deletes it itself. If the table was never opened the pointer is null, and delete does nothing.
SectionPanel::~SectionPanel() { delete TableWindow; }

// Follows the choice of load, because LoadClick disables the other field.
QWidget *SectionPanel::FirstField() const { return ByCurrent->isChecked() ? CurrentField : PowerField; }

// For three phases the voltage is the line voltage, and the caption says so.
void SectionPanel::PhasesClick()
{
    // The number entered is not converted: 220 entered for one phase stays 220 for three and is
    // then taken as the line voltage.
    VoltageCaption->setText(ThreePhases->isChecked() ? design::kLineVoltageCaption : design::kVoltageCaption);
}

// Only the fields of the load given can be used.
void SectionPanel::LoadClick()
{
    const bool byPower = ByPower->isChecked();
    for (QWidget *control : {static_cast<QWidget *>(CurrentCaption), static_cast<QWidget *>(CurrentField)})
        control->setEnabled(!byPower);
    // Power factor and efficiency turn a power into a current, so they are switched together with
    // the power field and have no use when the current itself is given.
    for (QWidget *control : {static_cast<QWidget *>(PowerCaption), static_cast<QWidget *>(PowerField),
                             static_cast<QWidget *>(CosCaption), static_cast<QWidget *>(CosField),
                             static_cast<QWidget *>(EfficiencyCaption), static_cast<QWidget *>(EfficiencyNote),
                             static_cast<QWidget *>(EfficiencyField)})
        control->setEnabled(byPower);
}

// The list offers the laying's cores and starts where the command line's
// default stands: single-core wires in a pipe, a cable of as many cores as
// loaded conductors (two, three for three phases). The ambient temperature's
// default is the ground's in ground.
void SectionPanel::LayingClick()
{
    const calc::Laying laying = Laying();
    const bool cable = laying == calc::Laying::Air || laying == calc::Laying::Ground;
    // A cable for three phases starts at 3 cores, which in ground is the second entry of 2, 3 and
    // 4. For wires the start is 1, the first entry.
    const int start = cable ? (ThreePhases->isChecked() ? 3 : 2) : 1;
    CoresList->clear();
    // The count is stored as the item's data because the row does not tell it: row 0 is one core
    // in air but two in ground. The start below is looked up by that data.
    for (int cores : CoresOffered(laying))
        CoresList->addItem(QString::number(cores), cores);
    CoresList->setCurrentIndex(CoresList->findData(start));
    // Open laying offers a single entry, so there is nothing to choose.
    CoresList->setEnabled(laying != calc::Laying::Open);
    CoresCaption->setEnabled(CoresList->isEnabled());
    AmbientNote->setText(laying == calc::Laying::Ground ? QStringLiteral("пусто: 15 °C") : QStringLiteral("пусто: 25 °C"));
    // Called outright because the wire count depends on the laying as well as on the row: open
    // laying and a pipe both start at row 0, yet wires are counted just in the pipe.
    CoresChange();
}

// Only single-core wires in a pipe are counted.
void SectionPanel::CoresChange()
{
    // In a pipe the entries are 1, 2 and 3, so row 0 is the single-core wire.
    const bool counted = Laying() == calc::Laying::Pipe && CoresList->currentIndex() == 0;
    for (QWidget *control : {static_cast<QWidget *>(WiresCaption), static_cast<QWidget *>(WiresNote),
                             static_cast<QWidget *>(WiresField)})
        control->setEnabled(counted);
}

void SectionPanel::TableButtonClick()
{
    // Created at the first click and kept, so later clicks reuse the same window with new marks.
    if (!TableWindow)
        TableWindow = new SectionTableWindow(window(), TableButton);
    // Worked out again at each click, so the table follows the present inputs even if nothing was
    // calculated. The table pointer is set in each case, while column and row may be missing.
    const design::SectionMarks marks = design::SectionTable(Texts(), DecimalSeparator());
    TableWindow->Open(*marks.table, marks.conductor, marks.column, marks.row);
}

calc::Laying SectionPanel::Laying() const
{
    // Open is what remains when none of the other three is checked, and it is also the laying
    // checked at the start.
    if (InPipe->isChecked())
        return calc::Laying::Pipe;
    if (InAir->isChecked())
        return calc::Laying::Air;
    return InGround->isChecked() ? calc::Laying::Ground : calc::Laying::Open;
}

design::SectionTexts SectionPanel::Texts() const
{
    design::SectionTexts in;
    // Both kinds of load are copied whatever is chosen; byPower tells the adapter which one to
    // use.
    in.byPower = ByPower->isChecked();
    in.current = CurrentField->text();
    in.power = PowerField->text();
    in.voltage = VoltageField->text();
    in.cosPhi = CosField->text();
    in.efficiency = EfficiencyField->text();
    in.threePhase = ThreePhases->isChecked();
    in.conductor = Aluminium->isChecked() ? calc::Conductor::Aluminium : calc::Conductor::Copper;
    in.laying = Laying();
    // A 1 chosen in a pipe becomes 0, which lets the count of wires through, while 2 in a pipe
    // stays 2. In air a 1 stays 1, because there it is a real single-core cable.
    const int cores = CoresList->currentData().toInt();
    // Single-core wires are 0 cores to the calculation; open laying reads no count.
    in.cores = in.laying == calc::Laying::Air || in.laying == calc::Laying::Ground || cores > 1 ? cores : 0;
    in.wires = WiresField->text();
    in.ambient = AmbientField->text();
    in.length = LengthField->text();
    in.maxDrop = MaxDropField->text();
    in.breaker = BreakerField->text();
    // The row itself is taken as the curve, so the list must hold the curves in the order of the
    // enumeration.
    in.curve = static_cast<calc::Curve>(CurveList->currentIndex());
    in.ze = ZeField->text();
    return in;
}

design::Answer SectionPanel::Calculate() const { return design::Section(Texts(), DecimalSeparator()); }

// By the order of design::SectionField.
QWidget *SectionPanel::InputField(int input) const
{
    // Twelve controls for twelve inputs, in an order that differs from the tab order. Number 9,
    // for example, is the cores and gives CoresList, the one entry that is not an edit field. A
    // new input needs its control at the same place here.
    const std::array<QWidget *, 12> fields{CurrentField, PowerField,  VoltageField, CosField,  WiresField,      AmbientField,
                                           LengthField,  MaxDropField, BreakerField, CoresList, EfficiencyField, ZeField};
    return fields.at(static_cast<std::size_t>(input));
}

std::optional<report::TableColumn> SectionPanel::TableShown() const
{
    const design::SectionMarks marks = design::SectionTable(Texts(), DecimalSeparator());
    // Without a column there is nothing to report, so the caller gets no table. A missing row is
    // no obstacle: the column is passed on with the row left unset.
    if (!marks.column)
        return std::nullopt;
    return report::SectionColumn(*marks.table, marks.conductor, *marks.column, marks.row, DecimalSeparator());
}
