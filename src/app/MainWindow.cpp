/*
 * Runs the main window as a set of modes: a mode button picks a group box and a panel, and in some
 * modes a radio button in the box swaps that panel for its partner. The state lives in the
 * widgets: the disabled button, the visible box, the checked radio button and the visible panel. A
 * click on a mode button runs three handlers in the order of connection: the first parks the focus
 * on the window, the slot switches the mode, and the last announces the panel and places the
 * focus. The slots work through the global Form1.
 */
#include "app/MainWindow.h"

#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/ScreenPlace.h"
#include "widgets/SecondaryWindow.h"
#include "app/Pictures.h"
#include "app/AboutWindow.h"
#include "widgets/SeparatorSetting.h"
#include "panels/FusingDiameterPanel.h"
#include "panels/ResistancePanel.h"
#include "panels/TemperaturePanel.h"
#include "panels/LengthPanel.h"
#include "panels/DiameterAreaPanel.h"
#include "panels/CurrentPanel.h"
#include "panels/FusingCurrentPanel.h"
#include "panels/DiameterForCurrentPanel.h"
#include "tables/HeatingTable.h"
#include "tables/CopperLoadTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Starts null and is not set by the constructor. The slots and FormCreate dereference it without a
// test, so it must hold the window before any of them runs.
TForm1 *Form1 = nullptr;

namespace {

// All group boxes share one rectangle and all panels another, so two shown at once would cover
// each other. The boxes start under the 25 pixel high buttons and end at 25 + 71 = 96; the panels
// fill 100 to 300, above the credit lines at 315.
constexpr QRect kGroupBoxPlace{0, 25, 551, 71};
constexpr QRect kPanelPlace{0, 100, 550, 200};

// Creates a panel as a child of `parent`, which then owns and deletes it. The panel is not hidden
// here; CreateControls sets the visibility once all ten exist.
template <class Panel>
Panel *NewPanel(QWidget *parent, const char *name)
{
    auto *panel = new Panel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(kPanelPlace);
    return panel;
}

QGroupBox *NewModeGroupBox(QWidget *parent, const char *name, const QString &caption)
{
    QGroupBox *box = NewGroupBox(parent, name, kGroupBoxPlace, caption);
    // Hidden from the start, so CreateControls has to show only the box of the start mode.
    box->hide();
    return box;
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Вельтарин (v1.3 Beta)"));
    setFixedSize(551, 357);
    MoveOntoScreen(this, {120, 109});
    setWindowIcon(ProgramIcon());
    SetBackground(this, palette().color(QPalette::Button));
    // The controls come first because ConnectHandlers uses the pointers set here. It also means
    // that no state set during creation can run a slot while Form1 is still null.
    CreateControls();
    ConnectHandlers();
}

void TForm1::CreateControls()
{
    Label4 = NewLabel(this, "Label4", {5, 315, 166, 13}, QStringLiteral("Программа проекта Вельтарин"), Regular(11, colors::Yellow));
    Label5 = NewLabel(this, "Label5", {5, 330, 166, 13}, QStringLiteral("Отзывы: в трекер проекта"), Regular(11, colors::Yellow));
    // The mode buttons overlap by one pixel, as Button1 covers 0 to 110 and Button2 starts at 110.
    // Button6, created further down, closes the row at 470 + 81 = 551.
    Button1 = NewButton(this, "Button1", {0, 0, 111, 25}, QStringLiteral("R-сопротивление"), Bold(11, colors::Blue));
    Button2 = NewButton(this, "Button2", {110, 0, 96, 25}, QStringLiteral("L-длина"), Bold(11));
    Button3 = NewButton(this, "Button3", {205, 0, 91, 25}, QStringLiteral("S-площадь"), Bold(11));
    Button4 = NewButton(this, "Button4", {295, 0, 86, 25}, QStringLiteral("I-сила тока"), Bold(11));
    Button5 = NewButton(this, "Button5", {380, 0, 91, 25}, QStringLiteral("D-диаметр"), Bold(11));
    GroupBox1 = NewModeGroupBox(this, "GroupBox1", QStringLiteral("Расчет сопротивления провода"));
    // The radio buttons are children of their group box. Qt makes radio buttons with the same
    // parent exclusive, so a choice in one box leaves the other boxes as they were.
    RadioButton1 = NewRadioButton(GroupBox1, "RadioButton1", {10, 15, 251, 17}, QStringLiteral("Расчет сопротивления провода"), true);
    RadioButton2 = NewRadioButton(GroupBox1, "RadioButton2", {10, 35, 491, 17}, QStringLiteral("Расчет сопротивления провода при нестандартной температуре"));
    Label1 = NewLabel(GroupBox1, "Label1", {25, 55, 321, 13}, QStringLiteral("Стандартная температура считается равной 18 градусам по С"));
    // Panels are children of the window, not of the group box, so each mode has to switch the box
    // and the panel separately.
    Frame21 = NewPanel<TFrame2>(this, "Frame21");
    Frame31 = NewPanel<TFrame3>(this, "Frame31");
    Frame51 = NewPanel<TFrame5>(this, "Frame51");
    GroupBox2 = NewModeGroupBox(this, "GroupBox2", QStringLiteral("Расчет длины провода"));
    Label2 = NewLabel(GroupBox2, "Label2", {115, 30, 336, 13}, QStringLiteral("Расчет длины провода при известном сопротивлении и диаметре"));
    Frame61 = NewPanel<TFrame6>(this, "Frame61");
    GroupBox3 = NewModeGroupBox(this, "GroupBox3", QStringLiteral("Расчет площади или диаметра"));
    Label3 = NewLabel(GroupBox3, "Label3", {90, 30, 371, 13}, QStringLiteral("Перевод диаметра провода в площадь поперечного сечения и наоборот"));
    Frame71 = NewPanel<TFrame7>(this, "Frame71");
    GroupBox4 = NewModeGroupBox(this, "GroupBox4", QStringLiteral("Расчет силы тока"));
    RadioButton3 = NewRadioButton(GroupBox4, "RadioButton3", {20, 15, 301, 17}, QStringLiteral("Расчет силы тока при заданной норме плотности тока"), true);
    RadioButton4 = NewRadioButton(GroupBox4, "RadioButton4", {20, 40, 306, 17}, QStringLiteral("Рассчет тока плавления тонких проволочек (до 0,2 мм)"));
    Frame81 = NewPanel<TFrame8>(this, "Frame81");
    GroupBox5 = NewModeGroupBox(this, "GroupBox5", QStringLiteral("Расчет диаметра провода"));
    RadioButton5 = NewRadioButton(GroupBox5, "RadioButton5", {20, 20, 276, 17}, QStringLiteral("Расчет диаметра провода при заданной силе тока"), true);
    RadioButton6 = NewRadioButton(GroupBox5, "RadioButton6", {20, 40, 341, 17}, QStringLiteral("Расчет диаметра провода при известной силе тока плавления"));
    Button6 = NewButton(this, "Button6", {470, 0, 81, 25}, QStringLiteral("Таблицы"), Bold(11));
    Frame91 = NewPanel<TFrame9>(this, "Frame91");
    Frame101 = NewPanel<TFrame10>(this, "Frame101");
    Frame111 = NewPanel<TFrame11>(this, "Frame111");
    Frame121 = NewPanel<TFrame12>(this, "Frame121");
    GroupBox6 = NewModeGroupBox(this, "GroupBox6", QStringLiteral("Таблицы"));
    RadioButton7 = NewRadioButton(GroupBox6, "RadioButton7", {10, 15, 276, 17}, QStringLiteral("Таблица для расчета нагревательных элементов"), true);
    RadioButton8 = NewRadioButton(GroupBox6, "RadioButton8", {10, 40, 271, 17}, QStringLiteral("Таблица допустимых нагрузок медных проводов"));
    BitBtn1 = NewButton(this, "BitBtn1", {425, 315, 120, 31}, QStringLiteral("О программе"), Bold(16, colors::Blue));

    // Start state: the resistance mode with its first panel; the override of
    // Frame21's coefficient label.
    Button1->setEnabled(false);
    GroupBox1->show();
    for (QWidget *panel : Panels())
        panel->setVisible(panel == Frame21);
    Frame21->Label3->setText(WithDecimalSeparator(u"0,0175"));

    // Button6 is not in this list and keeps the default cursor.
    for (QPushButton *button : {Button1, Button2, Button3, Button4, Button5})
        button->setCursor(Qt::PointingHandCursor);
    // A screen reader names each panel after the variant or mode that shows it.
    const std::array<QString, 10> panelNames{RadioButton1->text(), RadioButton2->text(), Label2->text(),
                                             Label3->text(),       RadioButton3->text(), RadioButton4->text(),
                                             RadioButton5->text(), RadioButton6->text(), RadioButton7->text(),
                                             RadioButton8->text()};
    // The names are paired with the panels by index, so both arrays must keep the same order:
    // index 2 gives Frame51 the text of Label2, and index 4 gives Frame71 the text of
    // RadioButton3. A new panel needs an entry in both.
    for (std::size_t i = 0; i < panelNames.size(); ++i)
        Panels()[i]->setAccessibleName(panelNames[i]);
    // FirstInputControl walks the focus chain, so a change of order here can also change which
    // field a mode starts in.
    SetTabOrder({Button1, Button2, Button3, Button4, Button5, RadioButton1, RadioButton2, Frame21, Frame31, Frame51,
                 Frame61, RadioButton3, RadioButton4, Frame71, Frame81, RadioButton5, RadioButton6, Button6, Frame91,
                 Frame101, Frame111, Frame121, RadioButton7, RadioButton8, BitBtn1});
}

void TForm1::ConnectHandlers()
{
    // A mode button disables itself, and Qt would pass its keyboard focus on
    // to the next control, where Space or Enter would press it by surprise.
    // The window takes the focus before the handler runs; after it, the
    // first input control of the mode takes it, so the next key types.
    for (QPushButton *button : ModeButtons())
        connect(button, &QAbstractButton::clicked, this, [this] { setFocus(Qt::OtherFocusReason); });
    // These connections have to stay between the two loops over the mode buttons, because Qt runs
    // slots in the order of connection.
    OnClick(Button1, this, &TForm1::Button1Click);
    OnClick(Button2, this, &TForm1::Button2Click);
    OnClick(Button3, this, &TForm1::Button3Click);
    OnClick(Button4, this, &TForm1::Button4Click);
    OnClick(Button5, this, &TForm1::Button5Click);
    OnClick(Button6, this, &TForm1::Button6Click);
    // By the time this runs the slot has switched the mode, so the panel found is the new one.
    for (QPushButton *button : ModeButtons())
        connect(button, &QAbstractButton::clicked, this, [this] {
            AnnounceShownPanel();
            FirstInputControl()->setFocus(Qt::OtherFocusReason);
        });
    // Qt emits clicked for a press by the user but not for setChecked. A mode handler that checks
    // a radio button therefore does not cause a second announcement.
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                                 RadioButton7, RadioButton8})
        connect(button, &QAbstractButton::clicked, this, [this] { AnnounceShownPanel(); });
    OnCheck(RadioButton1, this, &TForm1::RadioButton1Click);
    OnCheck(RadioButton2, this, &TForm1::RadioButton2Click);
    OnCheck(RadioButton3, this, &TForm1::RadioButton3Click);
    OnCheck(RadioButton4, this, &TForm1::RadioButton4Click);
    OnCheck(RadioButton5, this, &TForm1::RadioButton5Click);
    OnCheck(RadioButton6, this, &TForm1::RadioButton6Click);
    OnCheck(RadioButton7, this, &TForm1::RadioButton7Click);
    OnCheck(RadioButton8, this, &TForm1::RadioButton8Click);
    OnClick(BitBtn1, this, &TForm1::BitBtn1Click);
}

std::array<QPushButton *, 6> TForm1::ModeButtons() const { return {Button1, Button2, Button3, Button4, Button5, Button6}; }

std::array<QGroupBox *, 6> TForm1::GroupBoxes() const
{
    return {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5, GroupBox6};
}

// The order matters: CreateControls assigns the accessible names by index.
std::array<QWidget *, 10> TForm1::Panels() const
{
    return {Frame21, Frame31, Frame51, Frame61, Frame71, Frame81, Frame91, Frame101, Frame111, Frame121};
}

QWidget *TForm1::ShownPanel() const
{
    // isVisibleTo asks whether the panel would be visible if this window were. Unlike isVisible,
    // it gives the right answer while the window itself is hidden, for instance before it is first
    // shown.
    for (QWidget *panel : Panels())
        if (panel->isVisibleTo(this))
            return panel;
    return nullptr;
}

void TForm1::AnnounceShownPanel()
{
    if (QWidget *panel = ShownPanel())
        Announce(this, panel->accessibleName());
}

QWidget *TForm1::FirstInputControl() const
{
    // The tables mode starts at its radio button, not in a field. Button6Click has just checked
    // RadioButton7, so the focus lands on the checked one.
    if (GroupBox6->isVisibleTo(this))
        return RadioButton7;
    // Used below without a null test: the mode handler that ran before has shown a panel.
    QWidget *panel = ShownPanel();
    // The focus chain is a ring through the widgets of the window, so coming back to the window
    // itself means that every one has been looked at.
    for (QWidget *control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        // Takes the first line edit that lies in the shown panel and can accept typing. The inner
        // line edit of an editable combo box has the combo box as its parent and is passed over.
        auto *field = qobject_cast<QLineEdit *>(control);
        if (field && panel->isAncestorOf(field) && field->isVisibleTo(this) && field->isEnabled()
            && !qobject_cast<QComboBox *>(field->parentWidget()))
            return field;
    }
    // Without such a field the panel itself is returned, so the caller always has a widget to
    // focus.
    return panel;
}

// Needs Form1 to be assigned already, so it has to be called after the constructor has returned.
void TForm1::FormCreate() { Form1->Frame21->Selector.SelectRow(0); }

void TForm1::EnableModeButtonsBut(QPushButton *current) const
{
    // Enables the button of the mode being left in the same pass, so no handler needs to know the
    // previous mode.
    for (QPushButton *button : ModeButtons())
        button->setEnabled(button != current);
}

void TForm1::ShowOnlyGroupBox(QGroupBox *shown) const
{
    for (QGroupBox *box : GroupBoxes())
        box->setVisible(box == shown);
}

void TForm1::ShowOnlyPanel(QWidget *shown) const
{
    // Goes through all ten panels, so the result does not depend on which variant was open before.
    for (QWidget *panel : Panels())
        panel->setVisible(panel == shown);
}

// Mode handlers: E(nable), G(roup box), P(anel), C(heck), R(eset), each in its own order.

void TForm1::Button1Click()
{
    // The program has one main window, so `f` is the same object as `this`.
    TForm1 &f = *Form1;
    f.EnableModeButtonsBut(f.Button1);
    // If the mode was left with RadioButton2 checked, this alone makes sure that Frame31 does not
    // stay in view when the mode is entered again.
    f.ShowOnlyPanel(f.Frame21);
    f.ShowOnlyGroupBox(f.GroupBox1);
    f.RadioButton1->setChecked(true);
    // Called explicitly because setChecked changes nothing when RadioButton1 is already checked,
    // and so cannot be counted on to start a reset.
    f.Frame21->ResetForButton1();
}

void TForm1::Button2Click()
{
    TForm1 &f = *Form1;
    f.EnableModeButtonsBut(f.Button2);
    f.ShowOnlyPanel(f.Frame51);
    f.ShowOnlyGroupBox(f.GroupBox2);
    // This mode has one panel and no radio buttons, so there is no variant to check first.
    f.Frame51->ResetForButton2();
}

void TForm1::Button3Click()
{
    TForm1 &f = *Form1;
    f.EnableModeButtonsBut(f.Button3);
    f.ShowOnlyGroupBox(f.GroupBox3);
    f.ShowOnlyPanel(f.Frame61);
    f.Frame61->ResetForButton3();
}

void TForm1::Button4Click()
{
    TForm1 &f = *Form1;
    f.EnableModeButtonsBut(f.Button4);
    f.ShowOnlyGroupBox(f.GroupBox4);
    f.RadioButton3->setChecked(true);
    // Placed after the check, so this call has the last word on the visible panel, whatever a
    // variant handler did on the way.
    f.ShowOnlyPanel(f.Frame71);
    f.Frame71->ResetForButton4();
}

void TForm1::Button5Click()
{
    TForm1 &f = *Form1;
    f.EnableModeButtonsBut(f.Button5);
    f.ShowOnlyGroupBox(f.GroupBox5);
    f.RadioButton5->setChecked(true);
    f.ShowOnlyPanel(f.Frame91);
    f.Frame91->ResetForButton5();
}

void TForm1::Button6Click()
{
    TForm1 &f = *Form1;
    f.EnableModeButtonsBut(f.Button6);
    f.ShowOnlyGroupBox(f.GroupBox6);
    f.RadioButton7->setChecked(true);
    // Ends without a reset call, unlike the other five modes; the first table is only brought into
    // view.
    f.ShowOnlyPanel(f.Frame111);
}

// Variant handlers: show the variant's panel, hide its partner, reset the panel entered.

void TForm1::RadioButton1Click()
{
    // Hiding the partner is enough: these radio buttons can be clicked only while their own group
    // box is shown, and then the panels of the other modes are already hidden.
    Form1->Frame21->show();
    Form1->Frame31->hide();
    // A change of variant has its own reset method, separate from the one Button1Click calls, so a
    // change to one entry path does not reach the other.
    Form1->Frame21->ResetForRadioButton1();
}

void TForm1::RadioButton2Click()
{
    Form1->Frame21->hide();
    Form1->Frame31->show();
    Form1->Frame31->ResetForRadioButton2();
}

void TForm1::RadioButton3Click()
{
    Form1->Frame71->show();
    Form1->Frame81->hide();
    Form1->Frame71->ResetForRadioButton3();
}

void TForm1::RadioButton4Click()
{
    Form1->Frame81->show();
    Form1->Frame71->hide();
    Form1->Frame81->ResetForRadioButton4();
}

void TForm1::RadioButton5Click()
{
    Form1->Frame101->hide();
    Form1->Frame91->show();
    Form1->Frame91->ResetForRadioButton5();
}

void TForm1::RadioButton6Click()
{
    Form1->Frame91->hide();
    Form1->Frame101->show();
    Form1->Frame101->ResetForRadioButton6();
}

void TForm1::RadioButton7Click()
{
    // The two table variants only swap panels and reset nothing.
    Form1->Frame121->hide();
    Form1->Frame111->show();
}

void TForm1::RadioButton8Click()
{
    Form1->Frame121->show();
    Form1->Frame111->hide();
}

void TForm1::BitBtn1Click()
{
    // The two windows take turns: the button handler of Form13 hides that window and brings this
    // one back. Form13 must be set by now.
    Form1->hide();
    ShowInFront(Form13);
    // A screen reader speaks the window's title as it opens, not its lines.
    Announce(Form13, WindowText(Form13));
}
