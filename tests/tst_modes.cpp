// Mode buttons and variant radio buttons: the final state after each mode
// button from every mode and variant, the chains through a mode left in its
// second variant, and the resets of the resistance panel.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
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
#include "app/AboutWindow.h"

using namespace testsupport;

namespace {

const char *const kModeNames[] = {"R", "L", "S", "I", "D", "Tables"};

struct Mode {
    QPushButton *button;
    QGroupBox *box;
    QRadioButton *first;  // none in a mode without variants
    QRadioButton *second;
    QWidget *firstPanel;
    QWidget *secondPanel;
};

Mode ModeAt(int index)
{
    TForm1 *f = Form1;
    switch (index) {
    case 0: return {f->Button1, f->GroupBox1, f->RadioButton1, f->RadioButton2, f->Frame21, f->Frame31};
    case 1: return {f->Button2, f->GroupBox2, nullptr, nullptr, f->Frame51, nullptr};
    case 2: return {f->Button3, f->GroupBox3, nullptr, nullptr, f->Frame61, nullptr};
    case 3: return {f->Button4, f->GroupBox4, f->RadioButton3, f->RadioButton4, f->Frame71, f->Frame81};
    case 4: return {f->Button5, f->GroupBox5, f->RadioButton5, f->RadioButton6, f->Frame91, f->Frame101};
    default: return {f->Button6, f->GroupBox6, f->RadioButton7, f->RadioButton8, f->Frame111, f->Frame121};
    }
}

// "L-длина" and "S-площадь" have one panel each.
bool HasVariants(int mode) { return mode != 1 && mode != 2; }

// A panel's own variant radio button, where the panel has one.
QRadioButton *OwnRadioButton(QWidget *panel, const char *name)
{
    return panel->findChild<QRadioButton *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QWidget *VisiblePanel()
{
    for (QWidget *panel : Form1->Panels())
        if (Shown(panel))
            return panel;
    return nullptr;
}

// Reaches a mode and variant by clicks, and puts the panel shown into its
// own second variant where it has one, so a later reset has work to do.
void Enter(int mode, bool secondVariant)
{
    const Mode m = ModeAt(mode);
    if (m.button->isEnabled())
        Click(m.button);
    QRadioButton *variant = secondVariant ? m.second : m.first;
    if (variant && !variant->isChecked())
        Click(variant);
    if (QRadioButton *own = OwnRadioButton(VisiblePanel(), "RadioButton2"))
        Click(own);
}

}  // namespace

class ModesTest : public ProgramTest {
    Q_OBJECT
private slots:
    void finalState_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("startInSecond");
        QTest::addColumn<bool>("othersInSecond");
        QTest::addColumn<int>("target");
        for (bool others : {false, true}) {
            for (int start = 0; start < 6; ++start) {
                for (bool second : {false, true}) {
                    if (second && !HasVariants(start))
                        continue;
                    for (int target = 0; target < 6; ++target) {
                        if (target == start)
                            continue;
                        QTest::addRow("%s%s -> %s%s", kModeNames[start], second ? "/2" : "", kModeNames[target],
                                      others ? ", every mode left in its second variant" : "")
                            << start << second << others << target;
                    }
                }
            }
        }
    }
    void finalState()
    {
        QFETCH(int, start);
        QFETCH(bool, startInSecond);
        QFETCH(bool, othersInSecond);
        QFETCH(int, target);
        if (othersInSecond) {
            for (int mode = 0; mode < 6; ++mode) {
                Enter(mode, false);
                if (HasVariants(mode))
                    Enter(mode, true);
            }
        }
        Enter(start, startInSecond);

        Click(ModeAt(target).button);

        const Mode t = ModeAt(target);
        for (QPushButton *button : Form1->ModeButtons())
            QCOMPARE(button->isEnabled(), button != t.button);
        for (QGroupBox *box : Form1->GroupBoxes())
            QCOMPARE(Shown(box), box == t.box);
        for (QWidget *panel : Form1->Panels())
            QCOMPARE(Shown(panel), panel == t.firstPanel);
        if (t.first) {
            QVERIFY(t.first->isChecked());
            QVERIFY(!t.second->isChecked());
        }
        if (QRadioButton *own = OwnRadioButton(t.firstPanel, "RadioButton1")) {
            QVERIFY(own->isChecked());
            QVERIFY(!OwnRadioButton(t.firstPanel, "RadioButton2")->isChecked());
        }
        // The mode left keeps its variant while hidden.
        if (HasVariants(start))
            QCOMPARE(ModeAt(start).second->isChecked(), startInSecond);
    }

    void resistanceResets_data()
    {
        QTest::addColumn<QStringList>("path");  // buttons of the main window clicked in turn
        QTest::addColumn<int>("left");
        QTest::newRow("variant radio alone") << QStringList{"RadioButton2", "RadioButton1"} << 95;
        QTest::newRow("mode button") << QStringList{"Button2", "Button1"} << 90;
        QTest::newRow("mode button after the temperature variant")
            << QStringList{"RadioButton2", "Button2", "Button1"} << 90;
    }
    void resistanceResets()
    {
        QFETCH(QStringList, path);
        QFETCH(int, left);
        TFrame2 *f = Form1->Frame21;
        Type(f->Edit2, QStringLiteral("0,5"));
        Type(f->Edit3, QStringLiteral("10"));
        Click(f->BitBtn1);
        QCOMPARE(f->Label7->text(), QStringLiteral("0,889"));
        Choose(f->ComboBox1, 8);
        Type(f->Edit1, QStringLiteral("7"));
        Click(f->Button1);
        Click(f->RadioButton2);

        for (const QString &name : path)
            Click(Form1->findChild<QAbstractButton *>(name));

        QVERIFY(Shown(f));
        QVERIFY(!Shown(Form1->Frame31));
        QVERIFY(Form1->RadioButton1->isChecked());
        QVERIFY(f->RadioButton1->isChecked() && !f->RadioButton2->isChecked());
        QCOMPARE(f->Label5->text(), QStringLiteral("Введите диаметр провода (мм)"));
        QCOMPARE(f->Label5->geometry(), QRect(left, 45, 160, 13));
        QCOMPARE(f->Edit2->text(), QString());
        QCOMPARE(f->Edit3->text(), QString());
        QCOMPARE(f->Label7->text(), QStringLiteral("0"));
        QCOMPARE(f->ComboBox1->currentIndex(), 0);
        QCOMPARE(f->Label3->text(), QStringLiteral("0,0175"));
        QVERIFY(!Shown(f->Label1) && !Shown(f->Edit1) && !Shown(f->Button1));
        QCOMPARE(f->Edit1->text(), QStringLiteral("7"));
    }

    // A click anywhere in a radio button's rectangle checks it, right of its
    // caption and at its corners too.
    void radioButtonTakesTheClickInItsWholeRectangle_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownPanel");
        QTest::newRow("temperature variant") << "GroupBox1" << "RadioButton2" << "Frame31";
        QTest::newRow("area of the resistance panel") << "Frame21" << "RadioButton2" << "Frame21";
    }
    void radioButtonTakesTheClickInItsWholeRectangle()
    {
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, shownPanel);
        auto *radio = Form1->findChild<QWidget *>(holder)->findChild<QRadioButton *>(name);
        for (const QPoint spot : {QPoint(radio->width() - 1, radio->height() / 2), QPoint(radio->width() - 1, 0),
                                  QPoint(0, radio->height() - 1)}) {
            Click(Form1->Button2);
            Click(Form1->Button1);
            QVERIFY(!radio->isChecked());
            QTest::mouseClick(radio, Qt::LeftButton, {}, spot);
            QVERIFY2(radio->isChecked(), qPrintable(QStringLiteral("click at %1,%2").arg(spot.x()).arg(spot.y())));
            QVERIFY(Shown(Form1->findChild<QWidget *>(shownPanel)));
        }
    }

    // A mode button clicked with the mouse leaves the keyboard focus where
    // Space presses nothing: not on another mode button, not on "О программе",
    // but in the mode's first input control.
    void modeClickLeavesNothingToPress_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 1; mode < 6; ++mode)
            QTest::newRow(kModeNames[mode]) << mode;
        QTest::newRow("R after L") << 0;
    }
    void modeClickLeavesNothingToPress()
    {
        QFETCH(int, mode);
        if (mode == 0)
            Click(Form1->Button2);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Click(ModeAt(mode).button);

        // The focus is in the mode's first input control (which one: tst_desktop).
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(!qobject_cast<QPushButton *>(focus), qPrintable(focus ? focus->objectName() : QString()));
        for (Qt::Key key : {Qt::Key_Space}) {
            QTest::keyClick(focus ? focus : Form1, key);
            QVERIFY(Form1->isVisible() && !Form13->isVisible() && ShownError().isEmpty());
            for (QPushButton *button : Form1->ModeButtons())
                QCOMPARE(button->isEnabled(), button != ModeAt(mode).button);
        }
    }

    // A click on the checked variant or on the current mode's button changes nothing.
    void currentChoiceClickedAgain()
    {
        TFrame2 *f = Form1->Frame21;
        Type(f->Edit2, QStringLiteral("0,5"));
        Type(f->Edit3, QStringLiteral("10"));
        Click(f->BitBtn1);
        Click(Form1->RadioButton1);
        Click(f->RadioButton1);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(f->Edit2->text(), QStringLiteral("0,5"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("10"));
        QCOMPARE(f->Label7->text(), QStringLiteral("0,889"));
        QCOMPARE(f->Label5->geometry(), QRect(85, 45, 181, 13));
        QVERIFY(!Form1->Button1->isEnabled());
    }
};

VELTARIN_TEST_MAIN(ModesTest)
#include "tst_modes.moc"
