// The current-from-density panel typed into and clicked, and its two entry
// resets, which leave different captions on the second field.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/CurrentPanel.h"

using namespace testsupport;

namespace {

// Reads Form1 afresh on each call, as the tests may restart the program.
TFrame7 *Panel() { return Form1->Frame71; }

// The two captions differ by a single letter, "повода" against "провода". The tests use that to
// tell which entry reset ran last, so keep both spellings exactly as they are.
const QString kModeCaption = QStringLiteral("Введите диаметр повода (мм)");
const QString kVariantCaption = QStringLiteral("Введите диаметр провода (мм)");

// The second field holds an area when byArea is set and a diameter otherwise. The panel must
// already be entered.
void Calculate(bool byArea, const QString &density, const QString &x)
{
    Click(byArea ? Panel()->RadioButton2 : Panel()->RadioButton1);
    Type(Panel()->Edit1, density);
    Type(Panel()->Edit2, x);
    Click(Panel()->BitBtn1);
}

// A failed check returns from this helper only, not from the calling test, so call it as the last
// step.
void CheckEntered(const QString &caption)
{
    TFrame7 *f = Panel();
    QVERIFY(Form1->RadioButton3->isChecked());
    // Exactly this panel may be visible; every other one in the list must be hidden.
    for (QWidget *panel : Form1->Panels())
        QCOMPARE(Shown(panel), panel == static_cast<QWidget *>(f));
    QVERIFY(f->RadioButton1->isChecked());
    QVERIFY(!f->RadioButton2->isChecked());
    QCOMPARE(f->Label3->text(), caption);
    QCOMPARE(f->Label3->geometry(), QRect(315, 70, 160, 13));
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(f->Edit2->text(), QString());
    QCOMPARE(f->Label4->text(), QStringLiteral("0"));
}

}  // namespace

class CurrentTest : public ProgramTest {
    Q_OBJECT
private slots:
    void calculates_data()
    {
        QTest::addColumn<bool>("byArea");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        const QString bad = QString::fromUtf16(kBadNumber);
        // By diameter the current is density * 0,785 * d * d: 3 * 0,785 * 1 = 2,355, and 2,5 *
        // 0,785 * 2,25 = 4,415625 in the next row.
        QTest::newRow("density 3 diameter 1") << false << "3" << "1" << "2,355" << "";
        QTest::newRow("density 2,5 diameter 1,5") << false << "2,5" << "1,5" << "4,415625" << "";
        // By area it is a plain product, 3 * 2,5 = 7,5.
        QTest::newRow("density 3 area 2,5") << true << "3" << "2,5" << "7,5" << "";
        QTest::newRow("density 0 diameter") << false << "0" << "1" << "0" << "";
        QTest::newRow("density 0 area") << true << "0" << "2,5" << "0" << "";
        // The sign of a diameter vanishes in the square, but a negative density or area carries
        // through to the result.
        QTest::newRow("negative diameter") << false << "3" << "-1" << "2,355" << "";
        QTest::newRow("negative density") << false << "-3" << "1" << "-2,355" << "";
        QTest::newRow("negative area") << true << "3" << "-2,5" << "-7,5" << "";
        // Blanks and tabs around a number are ignored.
        QTest::newRow("blanks around") << true << " 3\t" << " 2,5 " << "7,5" << "";
        QTest::newRow("empty fields") << false << "" << "" << "" << bad;
        QTest::newRow("empty diameter") << false << "3" << "" << "" << bad;
        QTest::newRow("two separators") << true << "3" << "1,2,3" << "" << bad;
        QTest::newRow("point under comma") << false << "3.5" << "1" << "" << bad;
    }
    void calculates()
    {
        QFETCH(bool, byArea);
        QFETCH(QString, density);
        QFETCH(QString, x);
        QFETCH(QString, result);
        QFETCH(QString, message);
        // Entering sets Label4 to "0", which is what the rows with a message expect to find
        // afterwards.
        Click(Form1->Button4);
        Calculate(byArea, density, x);
        QCOMPARE(ShownError(), message);
        QCOMPARE(Panel()->Label4->text(), message.isEmpty() ? result : QStringLiteral("0"));
    }

    // Switching the variant changes only the caption and its place. The result stays until the
    // button is pressed, when 2,5 is read as an area: 14,71875 (3 * 0,785 * 6,25) becomes 7,5.
    void variantKeepsNumbersAndResult()
    {
        Click(Form1->Button4);
        Calculate(false, "3", "2,5");
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("14,71875"));
        Click(Panel()->RadioButton2);
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"));
        // Both caption positions share the centre 395: 250 + 290 / 2 and 315 + 160 / 2.
        QCOMPARE(Panel()->Label3->geometry(), QRect(250, 70, 290, 13));
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("14,71875"));
        Click(Panel()->BitBtn1);
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("7,5"));
        Click(Panel()->RadioButton1);
        // A click on the panel's own radio button gives the variant spelling, even though the
        // panel was entered by the mode button.
        QCOMPARE(Panel()->Label3->text(), kVariantCaption);
        QCOMPARE(Panel()->Edit2->text(), QStringLiteral("2,5"));
    }

    void firstEntry()
    {
        Click(Form1->Button4);
        CheckEntered(kModeCaption);
    }

    // After a calculation in the area variant the panel is left and entered
    // again by the route of main-window clicks. Left in the fusing variant,
    // the mode is entered through its variant reset first and its
    // mode-button reset last.
    void entry_data()
    {
        // Each route lists object names of main-window buttons in click order, and the last reset
        // to run decides the caption.
        QTest::addColumn<QStringList>("route");
        QTest::addColumn<QString>("caption");
        QTest::newRow("mode button") << QStringList{"Button1", "Button4"} << kModeCaption;
        QTest::newRow("variant radio button") << QStringList{"RadioButton4", "RadioButton3"} << kVariantCaption;
        QTest::newRow("mode button after fusing variant") << QStringList{"RadioButton4", "Button1", "Button4"}
                                                          << kModeCaption;
    }
    void entry()
    {
        QFETCH(QStringList, route);
        QFETCH(QString, caption);
        Click(Form1->Button4);
        // Fills both fields and selects the area variant, so the checks after re-entry would
        // notice any reset that did not happen.
        Calculate(true, "3", "2,5");
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("7,5"));
        for (const QString &name : route) {
            // QAbstractButton is the common base of push and radio buttons, so one lookup serves
            // both kinds in a route. An unknown name yields null and fails the test before the
            // click.
            auto *button = Form1->findChild<QAbstractButton *>(name);
            QVERIFY2(button, qPrintable(name));
            Click(button);
        }
        CheckEntered(caption);
    }

    void pointSeparator()
    {
        // The same figures as the comma row, 2.5 * 0.785 * 2.25, now read and written with a
        // point.
        StartProgram(u'.');
        Click(Form1->Button4);
        Calculate(false, "2.5", "1.5");
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("4.415625"));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here
// after the class.
VELTARIN_TEST_MAIN(CurrentTest)
#include "tst_current.moc"
