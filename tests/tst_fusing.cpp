// The two fusing panels: the fusing current of a thin wire and the diameter
// that fuses at a given current, each other's inverse.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/FusingDiameterPanel.h"
#include "panels/FusingCurrentPanel.h"

using namespace testsupport;

namespace {

// The rows of the material list count from 0: copper, nickelin, iron, then the custom coefficient.
constexpr int kCustomRow = 3;

// The panels are looked up through Form1 on each call, so the helpers still reach the right ones
// after a test has started the program again.
TFrame8 *Current() { return Form1->Frame81; }
TFrame10 *Diameter() { return Form1->Frame101; }

// Has to come before the panel's other helpers. Choosing the variant also resets the panel to
// copper, which ChooseMaterial relies on for row 0.
void EnterCurrent()
{
    Click(Form1->Button4);
    Click(Form1->RadioButton4);
}

void EnterDiameter()
{
    Click(Form1->Button5);
    Click(Form1->RadioButton6);
}

// Chooses a material row; on the custom row a non-empty `custom` is typed
// and confirmed with "OK", an empty one is left unconfirmed.
template <class Panel>
void ChooseMaterial(Panel *f, int row, const QString &custom)
{
    // Row 0 is not chosen but taken as the state after entry, so a call for copper after another
    // material needs a fresh entry first.
    if (row != 0)
        Choose(f->ComboBox1, row);
    // Typing alone does not set the coefficient; it counts once the button is clicked, and the
    // unconfirmed rows test just that.
    if (row == kCustomRow && !custom.isEmpty()) {
        Type(f->Edit2, custom);
        Click(f->Button1);
    }
}

// Gives the text of the result label whether or not the calculation succeeded, so a caller
// expecting an error has to ask ShownError as well.
QString FusingCurrent(int row, const QString &custom, const QString &diameter)
{
    ChooseMaterial(Current(), row, custom);
    Type(Current()->Edit1, diameter);
    Click(Current()->BitBtn1);
    return Current()->Label3->text();
}

QString FusingDiameter(int row, const QString &custom, const QString &current)
{
    ChooseMaterial(Diameter(), row, custom);
    Type(Diameter()->Edit1, current);
    Click(Diameter()->BitBtn1);
    return Diameter()->Label3->text();
}

// The input column is named by the caller, because QFETCH looks it up under the name of its
// variable. The rows stream their values in this order.
void AddColumns(const char *input)
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>(input);
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
}

template <class Panel>
void CheckCustomControls(Panel *f, bool shown)
{
    // In a helper a failing QCOMPARE returns from the helper alone; the failure is recorded, but
    // the calling test goes on.
    QCOMPARE(Shown(f->Edit2), shown);
    QCOMPARE(Shown(f->Button1), shown);
}

}  // namespace

class FusingTest : public ProgramTest {
    Q_OBJECT
private slots:
    void fusingCurrent_data()
    {
        AddColumns("diameter");
        const QString bad = QString::fromUtf16(kBadNumber);
        const QString zero = QString::fromUtf16(kZeroParameter);
        // The current is (diameter - 0,005) / k. With copper's k = 0,034 this is (0,039 - 0,005) /
        // 0,034 = 1, and with the custom 0,05 below, (0,105 - 0,005) / 0,05 = 2.
        QTest::newRow("copper 0,039") << 0 << "" << "0,039" << "1" << "";
        QTest::newRow("copper 0,073") << 0 << "" << "0,073" << "2" << "";
        QTest::newRow("copper 0,209, past the advised limit") << 0 << "" << "0,209" << "6" << "";
        QTest::newRow("nickelin 0,215") << 1 << "" << "0,215" << "3" << "";
        QTest::newRow("iron 0,259") << 2 << "" << "0,259" << "2" << "";
        QTest::newRow("copper 0,005") << 0 << "" << "0,005" << "0" << "";
        QTest::newRow("nickelin 0,005") << 1 << "" << "0,005" << "0" << "";
        QTest::newRow("iron 0,005") << 2 << "" << "0,005" << "0" << "";
        // Diameters under 0,005 are not refused and give a negative current: -0,005 / 0,034, shown
        // with 15 significant digits.
        QTest::newRow("copper 0") << 0 << "" << "0" << "-0,147058823529412" << "";
        QTest::newRow("copper -0,029") << 0 << "" << "-0,029" << "-1" << "";
        QTest::newRow("blanks around") << 0 << "" << " 0,039 " << "1" << "";
        QTest::newRow("custom with blanks") << kCustomRow << " 0,05 " << "0,105" << "2" << "";
        QTest::newRow("negative custom") << kCustomRow << "-0,034" << "0,039" << "-1" << "";
        QTest::newRow("empty diameter") << 0 << "" << "" << "" << bad;
        QTest::newRow("custom not confirmed") << kCustomRow << "" << "0,039" << "" << bad;
        QTest::newRow("custom not a number") << kCustomRow << "abc" << "0,039" << "" << bad;
        // A zero coefficient has two messages: 0,034 / 0 is a division by zero and reports the
        // zero parameter, while in the next row 0 / 0 is invalid and reports a bad number.
        QTest::newRow("custom zero") << kCustomRow << "0" << "0,039" << "" << zero;
        QTest::newRow("custom zero, diameter 0,005") << kCustomRow << "0" << "0,005" << "" << bad;
    }
    void fusingCurrent()
    {
        QFETCH(int, row);
        QFETCH(QString, custom);
        QFETCH(QString, diameter);
        QFETCH(QString, result);
        QFETCH(QString, message);
        EnterCurrent();
        const QString shown = FusingCurrent(row, custom, diameter);
        // The message is checked first, as it says more when a row fails. In rows that expect one
        // the result column is empty, and the label must read 0.
        QCOMPARE(ShownError(), message);
        QCOMPARE(shown, message.isEmpty() ? result : QStringLiteral("0"));
    }

    void fusingDiameter_data()
    {
        AddColumns("current");
        const QString bad = QString::fromUtf16(kBadNumber);
        // The inverse formula, k × current + 0,005: 0,034 × 10 + 0,005 = 0,345.
        QTest::newRow("copper 10") << 0 << "" << "10" << "0,345" << "";
        QTest::newRow("nickelin 2") << 1 << "" << "2" << "0,145" << "";
        QTest::newRow("iron 5") << 2 << "" << "5" << "0,64" << "";
        QTest::newRow("copper 0") << 0 << "" << "0" << "0,005" << "";
        QTest::newRow("iron 0") << 2 << "" << "0" << "0,005" << "";
        // Here the coefficient is a factor and not a divisor, so zero is accepted and leaves the
        // constant 0,005.
        QTest::newRow("custom zero") << kCustomRow << "0" << "10" << "0,005" << "";
        QTest::newRow("copper -1") << 0 << "" << "-1" << "-0,029" << "";
        QTest::newRow("blanks around") << 0 << "" << " 10 " << "0,345" << "";
        QTest::newRow("empty current") << 0 << "" << "" << "" << bad;
        QTest::newRow("custom not confirmed") << kCustomRow << "" << "10" << "" << bad;
        QTest::newRow("custom not a number") << kCustomRow << "abc" << "10" << "" << bad;
    }
    void fusingDiameter()
    {
        QFETCH(int, row);
        QFETCH(QString, custom);
        QFETCH(QString, current);
        QFETCH(QString, result);
        QFETCH(QString, message);
        EnterDiameter();
        const QString shown = FusingDiameter(row, custom, current);
        QCOMPARE(ShownError(), message);
        QCOMPARE(shown, message.isEmpty() ? result : QStringLiteral("0"));
    }

    // A diameter found for a current, typed into the other panel with the
    // same material, gives the current back.
    void roundTrip_data()
    {
        // There is no column for the expected result: it is the current itself. For copper, 0,5
        // gives 0,034 × 0,5 + 0,005 = 0,022, and (0,022 - 0,005) / 0,034 is 0,5 again.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("current");
        QTest::newRow("copper 10") << 0 << "10";
        QTest::newRow("copper 0,5") << 0 << "0,5";
        QTest::newRow("nickelin 2") << 1 << "2";
        QTest::newRow("iron 3") << 2 << "3";
        QTest::newRow("iron 7,25") << 2 << "7,25";
    }
    void roundTrip()
    {
        QFETCH(int, row);
        QFETCH(QString, current);
        EnterDiameter();
        // The diameter travels as the label's text, so the digits the program shows must be enough
        // to get the current back.
        const QString diameter = FusingDiameter(row, {}, current);
        EnterCurrent();
        QCOMPARE(FusingCurrent(row, {}, diameter), current);
    }

    void overflowEndsInDefaultErrorBox()
    {
        EnterCurrent();
        // Leaves 1 in the result label, so that the last check can tell an untouched label from
        // one reset to 0.
        FusingCurrent(0, {}, "0,039");
        // Both inputs fit the number format, but their quotient, about 1E8000, passes its largest
        // value of roughly 1.19E4932. This error skips the program's own error window, and the
        // label keeps the earlier result.
        const QString box = DefaultErrorBoxDuring([] { FusingCurrent(kCustomRow, "1E-4000", "1E4000"); });
        QCOMPARE(box, QStringLiteral("tst_fusing|Floating point overflow."));
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Current()->Label3->text(), QStringLiteral("1"));
    }

    // Entry through the variant radio button returns to copper and empties
    // the input; the custom field keeps its text, and choosing the custom
    // row again shows it unchanged.
    void fusingCurrentEntry()
    {
        EnterCurrent();
        TFrame8 *f = Current();
        CheckCustomControls(f, false);
        // Brings the panel out of its initial state first; otherwise the checks after the second
        // entry would hold without any reset.
        QCOMPARE(FusingCurrent(kCustomRow, "0,05", "0,105"), QStringLiteral("2"));
        CheckCustomControls(f, true);
        // Going to the other variant and back makes the second click a new entry into the panel.
        Click(Form1->RadioButton3);
        Click(Form1->RadioButton4);

        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->ComboBox1->currentIndex(), 0);
        QCOMPARE(f->Label6->text(), QStringLiteral("0,034"));
        QCOMPARE(f->Label3->text(), QStringLiteral("0"));
        QVERIFY(!Shown(f->Label7));
        CheckCustomControls(f, false);
        QCOMPARE(f->Edit2->text(), QStringLiteral("0,05"));

        // The coefficient label is empty although the field still holds 0,05: the old text has to
        // be confirmed again before it counts.
        Choose(f->ComboBox1, kCustomRow);
        QCOMPARE(f->Label6->text(), QString());
        QCOMPARE(f->Edit2->text(), QStringLiteral("0,05"));
        QVERIFY(Shown(f->Label7));
    }

    // The same rules as in fusingCurrentEntry, but the labels differ: here Label7 shows the
    // coefficient and Label5 goes with the custom row. The setup gives 0,05 × 10 + 0,005 = 0,505.
    void fusingDiameterEntry()
    {
        EnterDiameter();
        TFrame10 *f = Diameter();
        QCOMPARE(FusingDiameter(kCustomRow, "0,05", "10"), QStringLiteral("0,505"));
        Click(Form1->RadioButton5);
        Click(Form1->RadioButton6);

        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->ComboBox1->currentIndex(), 0);
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Медь       k=0,034"));
        QCOMPARE(f->Label7->text(), QStringLiteral("0,034"));
        QCOMPARE(f->Label3->text(), QStringLiteral("0"));
        QVERIFY(!Shown(f->Label5));
        CheckCustomControls(f, false);
        QCOMPARE(f->Edit2->text(), QStringLiteral("0,05"));
    }

    // Typing into the editable list leaves no row chosen and the coefficient
    // as it was.
    void typingIntoTheListKeepsTheCoefficient()
    {
        EnterDiameter();
        TFrame10 *f = Diameter();
        // Nickelin, so that the coefficient kept after typing, 0,07, differs from the copper one a
        // reset would bring.
        Choose(f->ComboBox1, 1);
        TypeIntoList(f->ComboBox1, QStringLiteral("x"));
        QCOMPARE(f->ComboBox1->currentIndex(), -1);
        QCOMPARE(f->Label7->text(), QStringLiteral("0,07"));
        CheckCustomControls(f, false);
        Type(f->Edit1, QStringLiteral("2"));
        Click(f->BitBtn1);
        // The kept coefficient is also the one used: 0,07 × 2 + 0,005 = 0,145.
        QCOMPARE(f->Label3->text(), QStringLiteral("0,145"));
    }

    void pointSeparator()
    {
        // Starts the program with a point as decimal separator, so the panel has to be entered
        // again afterwards.
        StartProgram(u'.');
        EnterDiameter();
        QCOMPARE(Diameter()->Label7->text(), QStringLiteral("0.034"));
        QCOMPARE(FusingDiameter(0, {}, "10"), QStringLiteral("0.345"));
        EnterCurrent();
        QCOMPARE(Current()->Label6->text(), QStringLiteral("0.034"));
        QCOMPARE(FusingCurrent(0, {}, "0.345"), QStringLiteral("10"));
        // With the point in force a comma is no longer accepted in a number, so the same diameter
        // is now refused.
        FusingCurrent(0, {}, "0,345");
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
    }
};

// The class with Q_OBJECT is defined in this source, so the output of moc is included below, after
// the definition it refers to.
VELTARIN_TEST_MAIN(FusingTest)
#include "tst_fusing.moc"
