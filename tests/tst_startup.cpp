// Start-up: the three windows, the start state of the main window, and every
// caption fitting its control.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/AboutWindow.h"
#include "app/DesignWindow.h"
#include "app/Startup.h"
#include "app/ErrorWindow.h"
#include "panels/ResistancePanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

// Checks the state the program is in right after start-up, before any user action. The tests read
// the global forms, which the ProgramTest base has ready for them, and compare exact texts, sizes
// and row numbers for the main window and its first panel. The caption test goes wider: it walks
// the widget tree of four windows and measures each control through CaptionWidth, collecting all
// misfits before it fails.
class StartupTest : public ProgramTest {
    Q_OBJECT
private slots:
    void onlyMainWindowVisible()
    {
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form4->isVisible());
        QVERIFY(!Form13->isVisible());
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Вельтарин (v1.3 Beta)"));
        QCOMPARE(Form1->size(), QSize(551, 357));
        QCOMPARE(Form4->size(), QSize(536, 75));
    }

    void startState()
    {
        // Comparing with Button1 inside the loop demands both halves at once: Button1 is disabled
        // and the other mode buttons are enabled. The two loops below work the same way for the
        // one visible group box and panel.
        for (QPushButton *button : Form1->ModeButtons())
            QCOMPARE(button->isEnabled(), button != Form1->Button1);
        for (QGroupBox *box : Form1->GroupBoxes())
            QCOMPARE(Shown(box), box == Form1->GroupBox1);
        for (QWidget *panel : Form1->Panels())
            QCOMPARE(Shown(panel), panel == static_cast<QWidget *>(Form1->Frame21));
        // The first variant is preset in the groups of modes not opened yet as well.
        for (QRadioButton *first : {Form1->RadioButton1, Form1->RadioButton3, Form1->RadioButton5, Form1->RadioButton7})
            QVERIFY(first->isChecked());

        TFrame2 *f = Form1->Frame21;
        QVERIFY(f->RadioButton1->isChecked());
        QCOMPARE(f->Label5->text(), QStringLiteral("Введите диаметр провода (мм)"));
        QCOMPARE(f->Label5->geometry(), QRect(85, 45, 181, 13));
        QCOMPARE(f->ComboBox1->currentIndex(), 0);
        // The rows run from 0 to 8, the last being the custom one. Row 0 is current, hence its
        // 0,0175 and the hidden custom controls below.
        QCOMPARE(f->ComboBox1->count(), 9);
        QCOMPARE(f->Label3->text(), QStringLiteral("0,0175"));
        QCOMPARE(f->Label7->text(), QStringLiteral("0"));
        QVERIFY(f->Edit2->text().isEmpty() && f->Edit3->text().isEmpty());
        for (QWidget *custom : {static_cast<QWidget *>(f->Label1), static_cast<QWidget *>(f->Edit1),
                                static_cast<QWidget *>(f->Button1)})
            QVERIFY(!Shown(custom));
    }

    // The object name must lead to the same control as the member pointer, since lookups by name
    // and failure messages rely on it.
    void controlsCarryTheirNames()
    {
        QCOMPARE(Form1->findChild<QWidget *>(QStringLiteral("Frame21")), static_cast<QWidget *>(Form1->Frame21));
        QCOMPARE(Form1->Frame21->findChild<QLabel *>(QStringLiteral("Label7")), Form1->Frame21->Label7);
        QCOMPARE(Form4->findChild<QLabel *>(QStringLiteral("Label2")), Form4->Label2);
    }

    // A label's text, a button's or radio button's caption and a group box's
    // title must be fully visible within the control, in every window.
    void everyCaptionFits()
    {
        // Has to come before the list below, which reads FormDesign.
        CreateDesignWindow();
        QStringList clipped;
        for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form4),
                                static_cast<QWidget *>(Form13), static_cast<QWidget *>(FormDesign)}) {
            // The search goes through all levels and includes hidden widgets, so panels that were
            // never opened are measured too.
            for (QWidget *control : window->findChildren<QWidget *>()) {
                const int needed = CaptionWidth(control);
                if (needed > control->width())
                    clipped << QStringLiteral("%1/%2: needs %3, has %4")
                                   .arg(control->parentWidget()->objectName(), control->objectName())
                                   .arg(needed)
                                   .arg(control->width());
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

private:
    // Returns the width a caption needs in the control's own font, plus the room its kind of
    // control takes. A push button text 70 pixels wide needs 76, so a button of 75 counts as
    // clipped. Controls of other kinds need 0 and always pass.
    static int CaptionWidth(QWidget *control)
    {
        const QFontMetrics metrics = control->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(control))
            return metrics.horizontalAdvance(label->text());
        // Checkable buttons are measured as radio buttons, with indicator and spacing; a push
        // button that is not checkable falls through to its own case.
        if (auto *radio = qobject_cast<QAbstractButton *>(control); radio && radio->isCheckable()) {
            const QStyle *style = radio->style();
            return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio)
                + metrics.horizontalAdvance(radio->text());
        }
        if (auto *button = qobject_cast<QPushButton *>(control))
            return metrics.horizontalAdvance(button->text()) + 6;
        if (auto *box = qobject_cast<QGroupBox *>(control))
            return metrics.horizontalAdvance(box->title()) + 14;
        return 0;
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output is included after it.
VELTARIN_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
