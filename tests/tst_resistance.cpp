// The resistance panel typed into and clicked, with its error paths.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/ResistancePanel.h"

using namespace testsupport;

namespace {

// Looked up through Form1 at each call rather than cached, so the helpers follow Form1 wherever it
// points, also after a test calls StartProgram again.
TFrame2 *Panel() { return Form1->Frame21; }

// Drives the panel by user actions only: choose, click, type, then the calculate button. Row 0 and
// byArea == false touch nothing, so they mean "leave the list and the variant as they are": after
// an area calculation, passing false does not switch back to the diameter.
void Calculate(int materialRow, bool byArea, const QString &x, const QString &length)
{
    if (materialRow != 0)
        Choose(Panel()->ComboBox1, materialRow);
    if (byArea)
        Click(Panel()->RadioButton2);
    Type(Panel()->Edit2, x);
    Type(Panel()->Edit3, length);
    Click(Panel()->BitBtn1);
}

}  // namespace

class ResistanceTest : public ProgramTest {
    Q_OBJECT
private slots:
    void calculates_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<bool>("byArea");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("result");
        // By diameter the expected value is 1.27 * resistivity * length / diameter²: copper gives
        // 1.27 * 0.0175 * 10 / 0.25 = 0.889.
        QTest::newRow("copper 0,5 mm 10 m") << 0 << false << "0,5" << "10" << "0,889";
        QTest::newRow("copper 1 mm 1 m") << 0 << false << "1" << "1" << "0,022225";
        QTest::newRow("copper 1,5 mm 100 m") << 0 << false << "1,5" << "100" << "0,987777777777778";
        QTest::newRow("aluminium 2 mm 50 m") << 1 << false << "2" << "50" << "0,4460875";
        QTest::newRow("nichrome 0,3 mm") << 7 << false << "0,3" << "1" << "15,5222222222222";
        QTest::newRow("nichrome 0,1 mm 2 m") << 7 << false << "0,1" << "2" << "279,4";
        // The diameter is squared, so its sign vanishes; the length enters once, so the next row
        // keeps its minus.
        QTest::newRow("negative diameter") << 0 << false << "-0,5" << "10" << "0,889";
        QTest::newRow("negative length") << 0 << false << "0,5" << "-10" << "-0,889";
        // By area it is resistivity * length / area: 0.0175 * 10 / 0.5 = 0.35.
        QTest::newRow("area 0,5") << 0 << true << "0,5" << "10" << "0,35";
        QTest::newRow("area 2,5") << 0 << true << "2,5" << "100" << "0,7";
        QTest::newRow("nichrome area") << 7 << true << "0,07" << "1" << "15,7142857142857";
        QTest::newRow("area 3") << 0 << true << "3" << "1" << "0,00583333333333333";
        QTest::newRow("nickelin area") << 4 << true << "0,2" << "3" << "6";
        // Blanks and tabs around a number are accepted and do not change the result.
        QTest::newRow("blanks around") << 0 << false << " 0,5\t" << " 10 " << "0,889";
    }
    void calculates()
    {
        QFETCH(int, material);
        QFETCH(bool, byArea);
        QFETCH(QString, x);
        QFETCH(QString, length);
        QFETCH(QString, result);
        Calculate(material, byArea, x, length);
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label7->text(), result);
    }

    void reportsErrors_data()
    {
        QTest::addColumn<bool>("byArea");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        const QString bad = QString::fromUtf16(kBadNumber);
        const QString zero = QString::fromUtf16(kZeroValue);
        QTest::newRow("empty fields") << false << "" << "" << bad;
        QTest::newRow("length not a number") << false << "0,5" << "10a" << bad;
        QTest::newRow("point under comma") << false << "0.5" << "10" << bad;
        QTest::newRow("zero diameter") << false << "0" << "10" << zero;
        // With a zero length too, the quotient is 0/0, which is reported as a bad number and not
        // as a zero value.
        QTest::newRow("zero diameter and length") << false << "0" << "0" << bad;
        // The text is a valid non-zero number, but its square, 1E-5000, is below the smallest
        // extended-precision value and becomes 0, so the report is the one for zero.
        QTest::newRow("diameter squares to zero") << false << "1E-2500" << "10" << zero;
        QTest::newRow("zero area") << true << "0" << "10" << zero;
        QTest::newRow("zero area and length") << true << "0" << "0" << bad;
    }
    void reportsErrors()
    {
        QFETCH(bool, byArea);
        QFETCH(QString, x);
        QFETCH(QString, length);
        QFETCH(QString, message);
        // Puts a known result on the label first, so that the check after the failing calculation
        // can tell an untouched label from a rewritten one.
        Calculate(0, false, "1", "1");
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0,022225"));
        Calculate(0, byArea, x, length);
        QCOMPARE(ShownError(), message);
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0,022225"));

        // "OK" brings the main window back unchanged, at the same place.
        const QPoint place = Form1->pos();
        PressErrorOk();
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Form1->pos(), place);
        // The rejected text and the chosen variant must survive the report, so that the user can
        // correct the input.
        QCOMPARE(Panel()->Edit2->text(), x);
        QCOMPARE(Panel()->RadioButton2->isChecked(), byArea);
    }

    // The square of 1E2500 is 1E5000, beyond the extended range of about 1.19E4932. This error
    // ends in the default box, not in the error window, and leaves the old result standing.
    void overflowEndsInDefaultErrorBox()
    {
        Calculate(0, false, "1", "1");
        // The calculation runs inside the helper because the box appears during the click; its
        // title and text come back joined by "|".
        const QString box = DefaultErrorBoxDuring([] { Calculate(0, false, "1E2500", "10"); });
        QCOMPARE(box, QStringLiteral("tst_resistance|Floating point overflow."));
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0,022225"));

        // The program must still calculate normally after the box.
        Calculate(0, false, "0,5", "10");
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0,889"));
    }

    void variantChangesOnlyTheCaption()
    {
        Calculate(0, false, "0,5", "10");
        // Switching the variant neither recalculates nor clears: 0,5 stays in the field and 0,889
        // on the label until the button is clicked, when the same 0,5 is read as an area and gives
        // 0,35.
        Click(Panel()->RadioButton2);
        QCOMPARE(Panel()->Label5->text(), QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"));
        QCOMPARE(Panel()->Label5->geometry(), QRect(35, 45, 290, 13));
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0,889"));
        Click(Panel()->BitBtn1);
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0,35"));
        Click(Panel()->RadioButton1);
        QCOMPARE(Panel()->Label5->text(), QStringLiteral("Введите диаметр провода (мм)"));
        QCOMPARE(Panel()->Label5->geometry(), QRect(95, 45, 160, 13));
        QCOMPARE(Panel()->Edit2->text(), QStringLiteral("0,5"));
    }

    void pointSeparator()
    {
        // Starts the program again with the point as separator; from here the comma is the
        // character that makes a number bad.
        StartProgram(u'.');
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("0.0175"));
        Calculate(0, false, "0.5", "10");
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0.889"));
        Calculate(0, false, "0,5", "10");
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
    }

    // Reports do not queue up: the second message takes the place of the first, and one "OK"
    // dismisses the window for good.
    void secondReportReplacesTheFirst()
    {
        ReportError(QString::fromUtf16(kBadNumber));
        ReportError(QString::fromUtf16(kZeroValue));
        QCOMPARE(ShownError(), QString::fromUtf16(kZeroValue));
        PressErrorOk();
        QCOMPARE(ShownError(), QString());
    }

    void closingTheErrorWindowActsAsOk()
    {
        Calculate(0, false, "", "");
        QVERIFY(!ShownError().isEmpty());
        // Closes the window directly instead of pressing "OK"; the main window must come back, or
        // the user would be left with no window.
        Form4->close();
        QCOMPARE(ShownError(), QString());
        QVERIFY(Form1->isVisible());
    }
};

VELTARIN_TEST_MAIN(ResistanceTest)
#include "tst_resistance.moc"
