// The temperature panel: what it takes over from the resistance panel on
// entry, its worked examples and its error paths.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/ResistancePanel.h"
#include "panels/TemperaturePanel.h"

using namespace testsupport;

namespace {

// Drives the temperature panel through the main window and reads back its fields, coefficient and
// result. EnterWithMaterial sets the material in the resistance panel first and then switches
// variant, because the panel takes its values over at that moment. Calculate fills both inputs and
// presses the result button, leaving it to the caller to check for an error. The expected results
// follow one rule: resistance times (1 + coefficient times (temperature - 18)).
TFrame3 *Panel() { return Form1->Frame31; }

// Chooses the material in the resistance panel and enters the temperature variant.
void EnterWithMaterial(int row)
{
    // Row 0 is the start selection and is left untouched, which relies on every test row beginning
    // with a freshly started program.
    if (row != 0)
        Choose(Form1->Frame21->ComboBox1, row);
    Click(Form1->RadioButton2);
}

void Calculate(const QString &resistance, const QString &temperature)
{
    Type(Panel()->Edit2, resistance);
    Type(Panel()->Edit3, temperature);
    Click(Panel()->BitBtn1);
}

// One digit per control, in the order Label1, Label6, Edit1, Button1; "1111" means all four are
// shown.
QString CustomControlsShown()
{
    QString shown;
    for (QWidget *control : {static_cast<QWidget *>(Panel()->Label1), static_cast<QWidget *>(Panel()->Label6),
                             static_cast<QWidget *>(Panel()->Edit1), static_cast<QWidget *>(Panel()->Button1)})
        shown += Shown(control) ? u'1' : u'0';
    return shown;
}

}  // namespace

class TemperatureTest : public ProgramTest {
    Q_OBJECT
private slots:
    void entryTakesOverResultAndMaterial_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("custom");
        QTest::newRow("copper") << 0 << "0,004" << "0000";
        QTest::newRow("aluminium") << 1 << "0,004" << "0000";
        QTest::newRow("iron") << 2 << "0,005" << "0000";
        QTest::newRow("steel") << 3 << "0,0052" << "0000";
        QTest::newRow("nickelin") << 4 << "0,00022" << "0000";
        QTest::newRow("constantan") << 5 << "-0,000005" << "0000";
        QTest::newRow("manganin") << 6 << "0,00002" << "0000";
        QTest::newRow("nichrome") << 7 << "0,00017" << "0000";
        QTest::newRow("custom row") << 8 << "" << "1111";
    }
    void entryTakesOverResultAndMaterial()
    {
        QFETCH(int, row);
        QFETCH(QString, coefficient);
        QFETCH(QString, custom);
        // An earlier visit leaves a result, a temperature and a custom value behind.
        Click(Form1->RadioButton2);
        // 2 times (1 + 0,004 times 50) gives 2,4. The check proves that there is an old result for
        // the next entry to clear.
        Calculate(QStringLiteral("2"), QStringLiteral("68"));
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("2,4"));
        Choose(Panel()->ComboBox1, 8);
        Type(Panel()->Edit1, QStringLiteral("5"));
        Click(Form1->RadioButton1);

        TFrame2 *resistance = Form1->Frame21;
        Type(resistance->Edit2, QStringLiteral("1"));
        Type(resistance->Edit3, QStringLiteral("1"));
        // Calculated with copper still chosen, before EnterWithMaterial changes the row. The
        // carried-over 0,022225 is therefore the same for every material.
        Click(resistance->BitBtn1);
        EnterWithMaterial(row);

        QVERIFY(Shown(Panel()) && !Shown(resistance));
        QCOMPARE(Panel()->Edit2->text(), QStringLiteral("0,022225"));
        QCOMPARE(Panel()->Edit3->text(), QString());
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("0"));
        QCOMPARE(Panel()->ComboBox1->currentIndex(), row);
        QCOMPARE(Panel()->Label3->text(), coefficient);
        QCOMPARE(CustomControlsShown(), custom);
        // The custom field is empty even when the custom row is carried over, and the 5 from the
        // earlier visit is gone.
        QCOMPARE(Panel()->Edit1->text(), QString());
    }

    void calculates_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("result");
        // At 18 degrees the factor is 1, so the resistance comes back unchanged whatever the
        // material.
        QTest::newRow("standard temperature") << 7 << "0,889" << "18" << "0,889";
        QTest::newRow("carried-over zero") << 0 << "0" << "100" << "0";
        QTest::newRow("copper at 118") << 0 << "10" << "118" << "14";
        // A negative coefficient lowers the result: 10 times (1 - 0,000005 times 100) is 9,995.
        QTest::newRow("constantan falls") << 5 << "10" << "118" << "9,995";
        QTest::newRow("nichrome at 1018") << 7 << "100" << "1018" << "117";
        // The difference is -318, so the factor is 1 - 1,272 and the result is negative.
        QTest::newRow("copper at -300") << 0 << "1" << "-300" << "-0,272";
        QTest::newRow("blanks around") << 0 << " 10 " << "118  " << "14";
    }
    void calculates()
    {
        QFETCH(int, row);
        QFETCH(QString, resistance);
        QFETCH(QString, temperature);
        QFETCH(QString, result);
        EnterWithMaterial(row);
        Calculate(resistance, temperature);
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label4->text(), result);
    }

    void reportsErrors_data()
    {
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("temperature");
        // A marker is needed because an empty text is itself one of the cases.
        QTest::addColumn<QString>("confirmedCoefficient");  // "-" for copper
        QTest::newRow("empty temperature") << "1" << "" << "-";
        QTest::newRow("resistance not a number") << "1a" << "20" << "-";
        QTest::newRow("point under comma") << "1" << "20.5" << "-";
        QTest::newRow("custom coefficient not a number") << "1" << "20" << "abc";
        QTest::newRow("empty custom coefficient") << "1" << "20" << "";
    }
    void reportsErrors()
    {
        QFETCH(QString, resistance);
        QFETCH(QString, temperature);
        QFETCH(QString, confirmedCoefficient);
        EnterWithMaterial(0);
        // Leaves 14 as a known result, so the last check can show that a failed calculation does
        // not touch it.
        Calculate(QStringLiteral("10"), QStringLiteral("118"));
        if (confirmedCoefficient != u'-') {
            Choose(Panel()->ComboBox1, 8);
            Type(Panel()->Edit1, confirmedCoefficient);
            // The typed text reaches the calculation only through this button. In these two rows 1
            // and 20 are valid inputs, so the coefficient alone causes the error.
            Click(Panel()->Button1);
        }
        Calculate(resistance, temperature);
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
        PressErrorOk();
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("14"));
    }

    // Entered with the custom row, the panel wants a confirmed coefficient.
    void customRowOnEntry()
    {
        EnterWithMaterial(8);
        // Nothing has been confirmed yet and the coefficient is empty, so valid inputs still end
        // in the error window.
        Calculate(QStringLiteral("1"), QStringLiteral("28"));
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
        PressErrorOk();
        Type(Panel()->Edit1, QStringLiteral(" 0,01 "));
        Click(Panel()->Button1);
        // The inputs 1 and 28 are still in their fields; with the trimmed 0,01 the factor is 1 +
        // 0,01 times 10.
        Click(Panel()->BitBtn1);
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("1,1"));
    }

    void overflowEndsInDefaultErrorBox()
    {
        EnterWithMaterial(0);
        // Both texts are read as numbers, but the result would be about 4E4997. The failure
        // appears in the default message box, captured here as title and message, and not in the
        // program's own error window.
        const QString box = DefaultErrorBoxDuring([] { Calculate(QStringLiteral("1E4000"), QStringLiteral("1E1000")); });
        QCOMPARE(box, QStringLiteral("tst_temperature|Floating point overflow."));
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("0"));
        // The same panel must still calculate correctly after the overflow.
        Calculate(QStringLiteral("10"), QStringLiteral("118"));
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("14"));
    }

    void pointSeparator()
    {
        StartProgram(u'.');
        TFrame2 *resistance = Form1->Frame21;
        Type(resistance->Edit2, QStringLiteral("1"));
        Type(resistance->Edit3, QStringLiteral("1"));
        Click(resistance->BitBtn1);
        EnterWithMaterial(0);
        QCOMPARE(Panel()->Edit2->text(), QStringLiteral("0.022225"));
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("0.004"));
        // Only the temperature is typed, so the carried-over resistance must be readable with the
        // point: 0.022225 times 1.2 is 0.02667.
        Type(Panel()->Edit3, QStringLiteral("68"));
        Click(Panel()->BitBtn1);
        QCOMPARE(Panel()->Label4->text(), QStringLiteral("0.02667"));
        // The reverse of the "point under comma" case: with the point set, a comma makes the text
        // no number.
        Type(Panel()->Edit3, QStringLiteral("68,5"));
        Click(Panel()->BitBtn1);
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
    }
};

VELTARIN_TEST_MAIN(TemperatureTest)
#include "tst_temperature.moc"
