// The diameter and area converter typed into and clicked, with its entry
// reset and the keyboard focus it leaves.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/DiameterAreaPanel.h"

using namespace testsupport;

namespace {

// Looked up on each call instead of being cached, so the helpers follow whatever Form1 points to
// at that moment.
TFrame6 *Panel() { return Form1->Frame61; }

// The panel is entered through its mode button "S-площадь".
void Enter() { Click(Form1->Button3); }

// Expects the panel to have been entered already. It checks nothing itself, so callers read the
// outcome from ShownError() and Label3.
void Convert(bool areaKnown, const QString &known)
{
    Click(areaKnown ? Panel()->RadioButton2 : Panel()->RadioButton1);
    Type(Panel()->Edit1, known);
    Click(Panel()->BitBtn1);
}

}  // namespace

class ConverterTest : public ProgramTest {
    Q_OBJECT
private slots:
    // Qt runs converts() once for each row here. Rows with a message leave the result empty,
    // because converts() then expects the label to be unchanged.
    void converts_data()
    {
        QTest::addColumn<bool>("areaKnown");
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        const QString bad = QString::fromUtf16(kBadNumber);
        // The expected areas use 3,14 for pi: 3,14 * 1 * 1 / 4 = 0,785, and for 0,5 it is 0,785 *
        // 0,25 = 0,19625.
        QTest::newRow("diameter 1") << false << "1" << "0,785" << "";
        QTest::newRow("diameter 2") << false << "2" << "3,14" << "";
        QTest::newRow("diameter 0,5") << false << " 0,5 " << "0,19625" << "";
        // Squaring drops the sign, so -2 gives the same area as 2.
        QTest::newRow("negative diameter") << false << "-2" << "3,14" << "";
        QTest::newRow("diameter 0") << false << "0" << "0" << "";
        // The expected diameters fit the square root of 1,27 * area. That factor is rounded, so
        // the way back is not exact: area 3,14 gives 1,9969… although diameter 2 gave 3,14.
        QTest::newRow("area 1") << true << "1" << "1,12694276695846" << "";
        QTest::newRow("area 3,14") << true << "3,14" << "1,99694767082165" << "";
        QTest::newRow("area 0") << true << "0" << "0" << "";
        // A negative area has no real root and is reported with the same message as unreadable
        // text, while zero is accepted.
        QTest::newRow("negative area") << true << "-1" << "" << bad;
        QTest::newRow("empty diameter") << false << "" << "" << bad;
        QTest::newRow("empty area") << true << "" << "" << bad;
        QTest::newRow("point under comma") << false << "0.5" << "" << bad;
    }
    void converts()
    {
        QFETCH(bool, areaKnown);
        QFETCH(QString, known);
        QFETCH(QString, result);
        QFETCH(QString, message);
        Enter();
        Convert(areaKnown, known);
        QCOMPARE(ShownError(), message);
        // On an error the label must still hold the "0" that entering the panel put there.
        QCOMPARE(Panel()->Label3->text(), message.isEmpty() ? result : QStringLiteral("0"));
    }

    // 1E2500 is itself within the extended range, but its square, 1E5000, exceeds the maximum of
    // about 1,19E4932. The failure therefore arises in the calculation, not in reading the field.
    void overflowEndsInDefaultErrorBox()
    {
        Enter();
        Convert(false, "2");
        const QString box = DefaultErrorBoxDuring([] { Convert(false, "1E2500"); });
        QCOMPARE(box, QStringLiteral("tst_converter|Floating point overflow."));
        QCOMPARE(ShownError(), QString());
        // The result of the earlier conversion survives the failed one.
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("3,14"));
    }

    // The unit follows the variant at once; the typed number stays and is
    // read as the other quantity.
    void variantRelabelsTheOldResult()
    {
        Enter();
        Convert(false, "2");
        Click(Panel()->RadioButton2);
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("ММ"));
        QCOMPARE(Panel()->Label2->text(), QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"));
        // The longer caption stays centred on the same point: 110 + 290 / 2 and 175 + 160 / 2 are
        // both 255.
        QCOMPARE(Panel()->Label2->geometry(), QRect(110, 55, 290, 13));
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("3,14"));
        QCOMPARE(Panel()->Edit1->text(), QStringLiteral("2"));
        Click(Panel()->BitBtn1);
        // The 2 is now an area: the root of 1,27 * 2 = 2,54.
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("1,59373774505092"));
        Click(Panel()->RadioButton1);
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("ММ КВ."));
        QCOMPARE(Panel()->Label2->geometry(), QRect(175, 55, 160, 13));
    }

    // Entering through "S-площадь" resets the panel and puts the keyboard
    // focus into its field.
    void entryResetsAndFocusesTheField()
    {
        // QApplication::focusWidget() reports a widget only while one of the program's windows is
        // active, so the focus checks below need this wait.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Enter();
        // Leaves the area variant, a typed number and a nonzero result behind, so that each reset
        // checked below has something to undo.
        Convert(true, "1");
        Click(Form1->Button1);
        // Moves the focus elsewhere first, so that finding it in Edit1 afterwards is the work of
        // the entry.
        Form1->Button2->setFocus();
        Enter();

        TFrame6 *f = Panel();
        QVERIFY(f->RadioButton1->isChecked());
        QVERIFY(!f->RadioButton2->isChecked());
        QCOMPARE(f->Label2->text(), QStringLiteral("Введите диаметр провода (мм)"));
        QCOMPARE(f->Label2->geometry(), QRect(175, 55, 160, 13));
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->Label3->text(), QStringLiteral("0"));
        QCOMPARE(f->Label4->text(), QStringLiteral("ММ КВ."));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Edit1));

        // The key goes to whichever widget has the focus, not to Edit1 by name, which proves the
        // user can type straight away.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        Click(f->BitBtn1);
        QCOMPARE(f->Label3->text(), QStringLiteral("3,14"));
    }

    void pointSeparator()
    {
        // The separator governs both directions: results are written with a point, and a comma in
        // the input is now refused.
        StartProgram(u'.');
        Enter();
        Convert(true, "1");
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("1.12694276695846"));
        Convert(false, "0,5");
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
    }
};

VELTARIN_TEST_MAIN(ConverterTest)
#include "tst_converter.moc"
