// The diameter-for-current panel typed into and clicked, its uncaught
// division by zero, and its entry resets.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/DiameterForCurrentPanel.h"

using namespace testsupport;

namespace {

// Goes through Form1 on each call instead of keeping a pointer, so the helpers still follow Form1
// after pointSeparator calls StartProgram.
TFrame9 *Panel() { return Form1->Frame91; }

// Checks nothing itself, so callers can expect a result, a message or the default error box.
// Callers open the panel with Button5 first.
void Calculate(const QString &current, const QString &density)
{
    Type(Panel()->Edit1, current);
    Type(Panel()->Edit2, density);
    Click(Panel()->BitBtn1);
}

// A failed check here returns only from this helper, not from the calling test, so entry calls it
// as its last step.
void CheckEntered()
{
    TFrame9 *f = Panel();
    QVERIFY(Form1->RadioButton5->isChecked());
    // Compares every panel, so a second panel left showing fails as surely as this one being
    // hidden.
    for (QWidget *panel : Form1->Panels())
        QCOMPARE(Shown(panel), panel == static_cast<QWidget *>(f));
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(f->Edit2->text(), QString());
    QCOMPARE(f->Label3->text(), QStringLiteral("0"));
}

}  // namespace

class DiameterTest : public ProgramTest {
    Q_OBJECT
private slots:
    void calculates_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        const QString bad = QString::fromUtf16(kBadNumber);
        // The expected results fit the square root of 1.27 * current / density: 100 / 1.27 * 1.27
        // is 100, giving 10, and 10 / 2 * 1.27 is 6.35, giving 2.5199...
        QTest::newRow("100 A at 1,27") << "100" << "1,27" << "10" << "";
        QTest::newRow("10 A at 12,7") << "10" << "12,7" << "1" << "";
        QTest::newRow("10 A at 2") << "10" << "2" << "2,51992063367083" << "";
        QTest::newRow("zero current") << "0" << "3" << "0" << "";
        // The signs cancel in the quotient, so the result equals the first row's; with opposite
        // signs the root would be of a negative number.
        QTest::newRow("both negative") << "-100" << "-1,27" << "10" << "";
        QTest::newRow("blanks around") << " 100 " << "\t1,27 " << "10" << "";
        QTest::newRow("opposite signs") << "-100" << "1,27" << "" << bad;
        // Zero over zero gives the ordinary message, unlike a non-zero current over zero, which
        // zeroDensityEndsInDefaultErrorBox covers.
        QTest::newRow("zero over zero") << "0" << "0" << "" << bad;
        QTest::newRow("empty fields") << "" << "" << "" << bad;
        QTest::newRow("density not a number") << "10" << "2a" << "" << bad;
    }
    void calculates()
    {
        QFETCH(QString, current);
        QFETCH(QString, density);
        QFETCH(QString, result);
        QFETCH(QString, message);
        Click(Form1->Button5);
        Calculate(current, density);
        QCOMPARE(ShownError(), message);
        // In the message rows the label must still show its initial 0, and the empty result column
        // goes unused.
        QCOMPARE(Panel()->Label3->text(), message.isEmpty() ? result : QStringLiteral("0"));
    }

    // This panel has no message for a zero density under a non-zero current:
    // the division by zero reaches the default error box.
    void zeroDensityEndsInDefaultErrorBox()
    {
        Click(Form1->Button5);
        // Leaves 10 in the label, so the check after the failed division can tell a kept result
        // from a reset one.
        Calculate("100", "1,27");
        const QString box = DefaultErrorBoxDuring([] { Calculate("10", "0"); });
        QCOMPARE(box, QStringLiteral("tst_diameter|Floating point division by zero."));
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("10"));

        // The panel must still calculate after the uncaught error.
        Calculate("10", "12,7");
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("1"));
    }

    // After a calculation the panel is left and entered again by the route
    // of main-window clicks; every route empties it.
    void entry_data()
    {
        QTest::addColumn<QStringList>("route");
        QTest::newRow("mode button") << QStringList{"Button1", "Button5"};
        QTest::newRow("variant radio button") << QStringList{"RadioButton6", "RadioButton5"};
        // CheckEntered expects RadioButton5 checked, so Button5 must also bring back the first
        // variant after RadioButton6 was chosen.
        QTest::newRow("mode button after second variant") << QStringList{"RadioButton6", "Button1", "Button5"};
    }
    void entry()
    {
        QFETCH(QStringList, route);
        Click(Form1->Button5);
        Calculate("100", "1,27");
        for (const QString &name : route) {
            auto *button = Form1->findChild<QAbstractButton *>(name);
            QVERIFY2(button, qPrintable(name));
            Click(button);
        }
        CheckEntered();
    }

    void pointSeparator()
    {
        StartProgram(u'.');
        Click(Form1->Button5);
        Calculate("10", "2");
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("2.51992063367083"));
        // With a point as the separator, the comma makes 1,27 a bad number.
        Calculate("100", "1,27");
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
    }
};

VELTARIN_TEST_MAIN(DiameterTest)
#include "tst_diameter.moc"
