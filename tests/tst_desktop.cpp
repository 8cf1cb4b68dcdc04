// The keyboard, other desktops and small screens: where a mode button puts
// the focus, Enter on a focused button, the focus frame after the about
// window, the palette under a dark desktop theme, and where the windows open.

#include "support/TestSupport.h"

#include "app/AboutWindow.h"
#include "app/DesignWindow.h"
#include "app/Startup.h"
#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "panels/CurrentPanel.h"
#include "panels/DiameterAreaPanel.h"
#include "panels/DiameterForCurrentPanel.h"
#include "panels/LengthPanel.h"
#include "panels/ResistancePanel.h"
#include "widgets/ScreenPlace.h"
#include "widgets/Style.h"

#include <QScreen>
#include <QStyleFactory>
#include <memory>

using namespace testsupport;

namespace {

// Presses a button by keyboard: it takes the focus, then the key.
void PressWithKey(QAbstractButton *button, Qt::Key key)
{
    button->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(button->window()));
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, key);
}

QImage Look(QWidget *window) { return window->grab().toImage(); }

}  // namespace

class DesktopTest : public ProgramTest {
    Q_OBJECT
private slots:
    // Each mode button puts the focus into its mode's first input control,
    // so the next key types; the table mode focuses its first radio button.
    void modeButtonFocusesFirstInput_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("focus");
        QTest::newRow("R-сопротивление") << "Button1" << "Frame21/Edit2";
        QTest::newRow("L-длина") << "Button2" << "Frame51/Edit2";
        QTest::newRow("S-площадь") << "Button3" << "Frame61/Edit1";
        QTest::newRow("I-сила тока") << "Button4" << "Frame71/Edit1";
        QTest::newRow("D-диаметр") << "Button5" << "Frame91/Edit1";
        QTest::newRow("Таблицы") << "Button6" << "GroupBox6/RadioButton7";
    }
    void modeButtonFocusesFirstInput()
    {
        QFETCH(QString, button);
        QFETCH(QString, focus);
        if (button == QStringLiteral("Button1"))
            Click(Form1->Button2);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            if (key == Qt::Key_Return)
                Click(button == QStringLiteral("Button1") ? Form1->Button2 : Form1->Button1);
            PressWithKey(Form1->findChild<QPushButton *>(button), key);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->parentWidget()->objectName() + u'/' + focused->objectName(), focus);
        }
        if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            QTest::keyClicks(field, QStringLiteral("2"));
            QCOMPARE(field->text(), QStringLiteral("2"));
        }
    }

    // Enter and the keypad's Enter press a focused push button, as Space does.
    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterPressesFocusedButton()
    {
        QFETCH(int, key);
        TFrame2 *f = Form1->Frame21;
        Type(f->Edit2, QStringLiteral("0,5"));
        Type(f->Edit3, QStringLiteral("10"));
        PressWithKey(f->BitBtn1, Qt::Key(key));
        QCOMPARE(f->Label7->text(), QStringLiteral("0,889"));

        PressWithKey(Form1->Button2, Qt::Key(key));
        QVERIFY(Form1->Frame51->isVisible());

        PressWithKey(Form1->BitBtn1, Qt::Key(key));
        QVERIFY(Form13->isVisible() && !Form1->isVisible());
        PressWithKey(Form13->BitBtn1, Qt::Key(key));
        QVERIFY(Form1->isVisible() && !Form13->isVisible());

        Type(Form1->Frame51->Edit2, QStringLiteral("x"));
        Click(Form1->Frame51->BitBtn1);
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
        PressWithKey(Form4->Button1, Qt::Key(key));
        QCOMPARE(ShownError(), QString());
    }

    // A keyboard user who reached "О программе" by Tab finds its focus frame
    // again after the about window closes.
    void focusFrameAfterAboutWindow()
    {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Button5->setFocus();
        while (QApplication::focusWidget() != Form1->BitBtn1)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(Form1->testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::keyClick(Form1->BitBtn1, Qt::Key_Space);
        QVERIFY(Form13->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form13));
        QTest::keyClick(Form13->BitBtn1, Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->BitBtn1));
        QVERIFY(Form1->testAttribute(Qt::WA_KeyboardFocusChange));
    }

    // Under a dark desktop palette every window looks as under the light one.
    void lightPaletteOnDarkDesktop()
    {
        Click(Form1->Button4);
        const QImage main = Look(Form1), error = Look(Form4), about = Look(Form13);

        QPalette dark(QColor(53, 53, 53), QColor(35, 35, 35));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
        StartProgram();
        Click(Form1->Button4);
        QCOMPARE(Look(Form1), main);
        QCOMPARE(Look(Form4), error);
        QCOMPARE(Look(Form13), about);
        QCOMPARE(Form1->BitBtn1->palette().color(QPalette::Button).lightness() > 200, true);
    }

    // The palette the windows are drawn with is Fusion's light one, role by
    // role in every colour group, as on a desktop without a theme (the
    // offscreen platform's): set whole, so no platform theme changes it
    // (tests/desktop/check-themes renders under each real one).
    void designedPaletteIsFusionsLight()
    {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette light = fusion->standardPalette();
        const QPalette designed = DesignedPalette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colour = [group, role](const QPalette &palette) {
                    return palette.color(group, QPalette::ColorRole(role));
                };
                if (role != QPalette::NoRole && colour(designed) != colour(light))
                    QFAIL(qPrintable(QStringLiteral("group %1, role %2: %3, Fusion's %4")
                                         .arg(group).arg(role).arg(colour(designed).name(), colour(light).name())));
            }
        }
    }

    // A window opens where it was designed to when it fits there, otherwise
    // moved the least distance onto the screen's available area.
    void placeWithin_data()
    {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        const QRect main(120, 109, 551, 357), error(121, 109, 536, 75), about(244, 112, 292, 316);
        const QRect halfOf1280x1024(0, 0, 640, 512);  // 1280 x 1024 at a scale of 2
        QTest::newRow("main, fits") << main << QRect(0, 0, 1280, 1024) << QPoint(120, 109);
        QTest::newRow("main, scale 2") << main << halfOf1280x1024 << QPoint(89, 109);
        QTest::newRow("error, scale 2") << error << halfOf1280x1024 << QPoint(104, 109);
        QTest::newRow("about, scale 2") << about << halfOf1280x1024 << QPoint(244, 112);
        QTest::newRow("design, 1024 x 768 less a task bar") << QRect(36, 20, 951, 680) << QRect(0, 0, 1024, 728)
                                                            << QPoint(36, 20);
        QTest::newRow("design, scale 2") << QRect(36, 20, 951, 680) << halfOf1280x1024 << QPoint(0, 0);
        QTest::newRow("panel above") << main << QRect(0, 200, 1280, 260) << QPoint(120, 200);
        QTest::newRow("screen to the left") << main << QRect(-1280, 0, 1280, 1024) << QPoint(-551, 109);
        QTest::newRow("smaller than the window") << main << QRect(0, 0, 400, 300) << QPoint(0, 0);
    }
    void placeWithin()
    {
        QFETCH(QRect, designed);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceWithin(designed, available), place);
    }

    // On the test's own screen (smaller than the main window at a scale of
    // 2): each window lies on the available area, or starts at its corner
    // where it is larger.
    void windowsOnScreen()
    {
        CreateDesignWindow();
        for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form4),
                                static_cast<QWidget *>(Form13), static_cast<QWidget *>(FormDesign)}) {
            const QRect available = window->screen()->availableGeometry();
            const QRect place(window->pos(), window->size());
            for (auto [start, end, areaStart, areaEnd] :
                 {std::array{place.left(), place.right(), available.left(), available.right()},
                  std::array{place.top(), place.bottom(), available.top(), available.bottom()}}) {
                const bool fits = end - start <= areaEnd - areaStart;
                QVERIFY2(fits ? start >= areaStart && end <= areaEnd : start == areaStart,
                         qPrintable(window->objectName()));
            }
        }
    }
};

VELTARIN_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
