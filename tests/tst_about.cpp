// The about window: its round trip from the main window, its fixed contents,
// and the program's pictures; what the desktop does with the error and the
// about window.

#include "support/TestSupport.h"

#include "app/AboutWindow.h"
#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "panels/ResistancePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>

using namespace testsupport;

namespace {

// Everything the user can see of the main window: its place and, for each
// control, its visibility, enabled and checked state and its text. The
// screen reader's announcement objects draw nothing and are left out.
QStringList MainWindowState()
{
    QStringList state{QStringLiteral("pos %1,%2").arg(Form1->x()).arg(Form1->y())};
    for (QWidget *control : Form1->findChildren<QWidget *>()) {
        if (control->objectName() == QStringLiteral("Announcement"))
            continue;
        QString line = control->parentWidget()->objectName() + u'/' + control->objectName()
            + (control->isVisibleTo(Form1) ? " shown" : " hidden") + (control->isEnabled() ? "" : " disabled");
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            line += (button->isChecked() ? " checked " : " ") + button->text();
        else if (auto *label = qobject_cast<QLabel *>(control))
            line += u' ' + label->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            line += u' ' + edit->text();
        state << line;
    }
    return state;
}

// Opens the about window, or reports an error after typing into the
// resistance panel; answers the window shown.
QWidget *OpenSecondary(bool about)
{
    if (about) {
        Click(Form1->BitBtn1);
        return Form13;
    }
    TFrame2 *f = Form1->Frame21;
    Type(f->Edit2, QStringLiteral("0"));
    Type(f->Edit3, QStringLiteral("10"));
    Click(f->BitBtn1);
    return Form4;
}

void OpenAbout()
{
    Click(Form1->BitBtn1);
    QVERIFY(Form13->isVisible());
    QVERIFY(!Form1->isVisible());
    QVERIFY(!Form4->isVisible());
}

}  // namespace

class AboutTest : public ProgramTest {
    Q_OBJECT
private slots:
    void roundTripLeavesMainWindowUnchanged_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("closedByPlatform");
        QTest::newRow("resistance with typed fields, OK") << 0 << false;
        QTest::newRow("area variant with a result, OK") << 1 << false;
        QTest::newRow("second table, OK") << 2 << false;
        QTest::newRow("resistance, closed by the platform") << 0 << true;
    }
    void roundTripLeavesMainWindowUnchanged()
    {
        QFETCH(int, mode);
        QFETCH(bool, closedByPlatform);
        TFrame2 *f = Form1->Frame21;
        switch (mode) {
        case 0:
            Type(f->Edit2, "0,5");
            Type(f->Edit3, "abc");
            break;
        case 1:
            Click(f->RadioButton2);
            Type(f->Edit2, "0,5");
            Type(f->Edit3, "10");
            Click(f->BitBtn1);
            QCOMPARE(f->Label7->text(), QStringLiteral("0,35"));
            break;
        case 2:
            Click(Form1->Button6);
            Click(Form1->RadioButton8);
            break;
        }
        const QStringList before = MainWindowState();

        OpenAbout();
        if (closedByPlatform)
            Form13->close();
        else
            Click(Form13->BitBtn1);

        QVERIFY(Form1->isVisible());
        QVERIFY(!Form13->isVisible());
        QCOMPARE(ShownError(), QString());
        QCOMPARE(MainWindowState(), before);
    }

    // Minimising the error or the about window acts as its "OK"; shown
    // again, the window is not minimised.
    void minimisingActsAsOk_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("error window") << false;
        QTest::newRow("about window") << true;
    }
    void minimisingActsAsOk()
    {
        QFETCH(bool, about);
        // An interval that slow machines (an emulator) cannot outrun between
        // two steps of the test; the shield reads it at each click.
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(3000);
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
        QWidget *window = OpenSecondary(about);
        const QStringList before = MainWindowState();
        window->setWindowState(Qt::WindowMinimized);  // as the desktop reports it
        QVERIFY(Form1->isVisible());
        QVERIFY(!window->isVisible());
        QCOMPARE(MainWindowState(), before);

        OpenSecondary(about);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
    }

    // The second click of a double click on "OK" reaches the main window
    // beneath: within the double-click interval it does nothing there, later
    // clicks work as always.
    void clickRightAfterOkDoesNothing_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("error window") << false;
        QTest::newRow("about window") << true;
    }
    void clickRightAfterOkDoesNothing()
    {
        QFETCH(bool, about);
        // An interval that slow machines (an emulator) cannot outrun between
        // two steps of the test; the shield reads it at each click.
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(3000);
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
        QWidget *window = OpenSecondary(about);
        const QStringList before = MainWindowState();
        auto *ok = window->findChild<QAbstractButton *>();
        QRadioButton *beneath = Form1->RadioButton2;
        const QPoint spot = beneath->mapTo(Form1, beneath->rect().center());

        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, ok->geometry().center());
        QVERIFY(Form1->isVisible() && !window->isVisible());
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, spot);
        QTest::mouseDClick(Form1->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(MainWindowState(), before);

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, spot);
        QVERIFY(beneath->isChecked());
    }

    // The same picture of the window on every visit, with the texts and
    // controls it was designed with.
    void showsTheSameContentsEachTime()
    {
        OpenAbout();
        QCOMPARE(Form13->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(Form13->size(), QSize(292, 316));
        QCOMPARE(Form13->Label2->text(), QStringLiteral("Вельтарин"));
        QCOMPARE(Form13->Label1->text(), QStringLiteral("Версия: 1.3"));
        QCOMPARE(Form13->Label3->text(), QStringLiteral("Дата создания: 15.10.2001"));
        QCOMPARE(Form13->Image1->geometry(), QRect(110, 240, 76, 41));
        QCOMPARE(Form13->Image1->pixmap().deviceIndependentSize(), QSizeF(75, 40));
        QCOMPARE(Form13->Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
        for (QWidget *control : Form13->findChildren<QWidget *>())
            QCOMPARE(control->focusPolicy() != Qt::NoFocus, control == Form13->BitBtn1);
        const QImage first = Form13->grab().toImage();
        Click(Form13->BitBtn1);

        Click(Form1->Button2);
        OpenAbout();
        QCOMPARE(Form13->grab().toImage(), first);
    }

    // Both pictures come at one and at twice the scale; the about window
    // shows the one drawn for its screen (this test also runs at scale 2).
    void picturesHaveTheirSizes()
    {
        for (QIcon icon : {Form1->windowIcon(), QApplication::windowIcon()})
            QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));

        const qreal scale = Form13->devicePixelRatioF();
        const QPixmap shown = Form13->Image1->pixmap();
        QCOMPARE(shown.devicePixelRatio(), scale);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(75, 40));
        for (qreal ratio : {1.0, 2.0}) {
            const QImage picture = AboutPicture(ratio).toImage();
            QCOMPARE(picture.size(), QSize(75, 40) * ratio);
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    colours.insert(picture.pixel(x, y));
            QVERIFY(colours.size() <= 16);
        }
    }
};

VELTARIN_TEST_MAIN(AboutTest)
#include "tst_about.moc"
