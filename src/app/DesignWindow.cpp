/*
 * Builds a top-level window of five mode buttons over five calculation panels and shows one panel
 * at a time. Buttons and panels are paired by position in two parallel arrays, and the disabled
 * button marks the current mode. The constructor creates every panel up front and sets the first
 * mode by hand. Later clicks go through one shared routine that switches buttons and panels,
 * announces the new panel and moves the focus into it.
 */
#include "app/DesignWindow.h"

#include "app/Pictures.h"
#include "panels/DropPanel.h"
#include "panels/FaultPanel.h"
#include "panels/GaugePanel.h"
#include "panels/HeaterPanel.h"
#include "panels/SectionPanel.h"
#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/ScreenPlace.h"

#include <QPushButton>

// Starts null, and the constructor below does not set it.
DesignWindow *FormDesign = nullptr;

DesignWindow::DesignWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormDesign"));
    setWindowTitle(QStringLiteral("Вельтарин: проектирование"));
    // It opens at its designed size, which fits a screen of 1024 × 768 with
    // its frame, and grows as the user wants; smaller, it would cut the inputs.
    setMinimumSize(951, 680);
    resize(minimumSize());
    MoveOntoScreen(this, {36, 20});
    setWindowIcon(ProgramIcon());
    SetBackground(this, palette().color(QPalette::Button));

    // The five buttons fill the minimum width exactly: four of 190 and a last one of 191 starting
    // at 760 end at 951.
    Button1 = NewButton(this, "Button1", {0, 0, 190, 25}, QStringLiteral("Калибр провода"), Bold(11, colors::Blue));
    Button2 = NewButton(this, "Button2", {190, 0, 190, 25}, QStringLiteral("Нагреватель"), Bold(11));
    Button3 = NewButton(this, "Button3", {380, 0, 190, 25}, QStringLiteral("Падение напряжения"), Bold(11));
    Button4 = NewButton(this, "Button4", {570, 0, 190, 25}, QStringLiteral("Сечение по току"), Bold(11));
    Button5 = NewButton(this, "Button5", {760, 0, 191, 25}, QStringLiteral("Отключение при КЗ"), Bold(11));
    Frame1 = new GaugePanel(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new HeaterPanel(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame3 = new DropPanel(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame4 = new SectionPanel(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame5 = new FaultPanel(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    for (QPushButton *button : ModeButtons())
        button->setCursor(Qt::PointingHandCursor);
    // Needs both sets created, since each panel takes its button's caption by index: index 2 gives
    // Frame3 the text of Button3.
    for (std::size_t i = 0; i < Panels().size(); ++i)
        Panels()[i]->SetMode(ModeButtons()[i]->text());

    // The start mode, as a mode button leaves it but for the focus.
    Button1->setEnabled(false);
    // Frame1 is left unhidden, so it appears with the window and matches the disabled Button1.
    Frame2->hide();
    Frame3->hide();
    Frame4->hide();
    Frame5->hide();
    SetTabOrder({Button1, Button2, Button3, Button4, Button5, Frame1, Frame2, Frame3, Frame4, Frame5});

    // As in the main window: the window takes the focus from the button that
    // disables itself, then the mode's first field takes it.
    for (QPushButton *button : ModeButtons())
        connect(button, &QAbstractButton::clicked, this, [this] { setFocus(Qt::OtherFocusReason); });
    OnClick(Button1, this, &DesignWindow::Button1Click);
    OnClick(Button2, this, &DesignWindow::Button2Click);
    OnClick(Button3, this, &DesignWindow::Button3Click);
    OnClick(Button4, this, &DesignWindow::Button4Click);
    OnClick(Button5, this, &DesignWindow::Button5Click);
}

// Must keep the same order as Panels(), because the constructor pairs the two by index.
std::array<QPushButton *, 5> DesignWindow::ModeButtons() const { return {Button1, Button2, Button3, Button4, Button5}; }

std::array<DesignPanel *, 5> DesignWindow::Panels() const { return {Frame1, Frame2, Frame3, Frame4, Frame5}; }

void DesignWindow::Button1Click() { EnterMode(Button1, Frame1); }

void DesignWindow::Button2Click() { EnterMode(Button2, Frame2); }

void DesignWindow::Button3Click() { EnterMode(Button3, Frame3); }

void DesignWindow::Button4Click() { EnterMode(Button4, Frame4); }

void DesignWindow::Button5Click() { EnterMode(Button5, Frame5); }

// The button and panel must belong together; nothing here checks it. With Button3 and Frame3, only
// Button3 ends up disabled and only Frame3 visible.
void DesignWindow::EnterMode(QPushButton *button, DesignPanel *panel)
{
    for (QPushButton *each : ModeButtons())
        each->setEnabled(each != button);
    for (DesignPanel *each : Panels())
        each->setVisible(each == panel);
    Announce(this, panel->accessibleName());
    // Comes after the visibility loop because a field in a hidden panel could not take the focus
    // at once.
    panel->FirstField()->setFocus(Qt::OtherFocusReason);
}
