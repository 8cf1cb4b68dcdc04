// The length panel: its entry reset, variants, worked examples and error paths.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/LengthPanel.h"

using namespace testsupport;

namespace {

// Drives the wire length panel through its widgets and compares captions, results and error
// messages with fixed texts. The expected figures follow length = resistance * area / coefficient,
// with the area taken as 3.14 * d * d / 4 when a diameter is entered. Tests enter the panel with
// Form1->Button2, which resets it, then go through SetCoefficient and Calculate, and read Label6
// or ShownError. Panel() looks the frame up through Form1 on each call, so a test that restarts
// the program holds no old pointer.
TFrame5 *Panel() { return Form1->Frame51; }

// Differs from kDiameterCaption by the space before the bracket: a reset writes this text, a click
// on RadioButton1 writes the other.
const QString kEntryCaption = QStringLiteral("Введите диаметр провода (мм)");
const QString kDiameterCaption = QStringLiteral("Введите диаметр провода(мм)");
const QString kAreaCaption = QStringLiteral("Введите площадь поперечного сечения провода(мм кв.)");

// Custom coefficient column: "-" keeps copper, "?" chooses the custom row
// without "OK", anything else is typed and confirmed.
void SetCoefficient(const QString &custom)
{
    // Whatever row is current stays, which is copper only because callers come straight from an
    // entry reset.
    if (custom == u'-')
        return;
    Choose(Panel()->ComboBox1, 8);
    if (custom == u'?')
        return;
    Type(Panel()->Edit1, custom);
    Click(Panel()->Button1);
}

// With byArea false no radio button is clicked, so the current variant stays; the diameter is
// meant only if the panel is still in its first variant.
void Calculate(bool byArea, const QString &resistance, const QString &x)
{
    if (byArea)
        Click(Panel()->RadioButton2);
    Type(Panel()->Edit2, resistance);
    Type(Panel()->Edit3, x);
    Click(Panel()->BitBtn1);
}

// A failing QVERIFY or QCOMPARE returns from this helper alone: the test is marked failed, but its
// caller runs on.
void CheckEntryState()
{
    TFrame5 *f = Panel();
    QVERIFY(Shown(f));
    QVERIFY(f->RadioButton1->isChecked() && !f->RadioButton2->isChecked());
    QCOMPARE(f->Label5->text(), kEntryCaption);
    QCOMPARE(f->Label5->geometry(), QRect(90, 90, 160, 13));
    QCOMPARE(f->Edit2->text(), QString());
    QCOMPARE(f->Edit3->text(), QString());
    QCOMPARE(f->Label6->text(), QStringLiteral("0"));
    QCOMPARE(f->ComboBox1->currentIndex(), 0);
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Медь            p=0,0175"));
    QCOMPARE(f->Label3->text(), QStringLiteral("0,0175"));
    QVERIFY(!Shown(f->Label1) && !Shown(f->Edit1) && !Shown(f->Button1));
}

}  // namespace

class LengthTest : public ProgramTest {
    Q_OBJECT
private slots:
    void entryReset()
    {
        // As designed, before the first entry, the custom-value button is visible.
        TFrame5 *f = Panel();
        // isHidden() reads the widget's own flag, so it gives an answer even while the panel
        // around it is not on screen.
        QVERIFY(!f->Button1->isHidden());
        QVERIFY(f->Label1->isHidden() && f->Edit1->isHidden());
        QCOMPARE(f->Label3->text(), QStringLiteral("0"));
        QCOMPARE(f->Label5->text(), kDiameterCaption);
        QCOMPARE(f->Label5->geometry(), QRect(90, 90, 156, 13));

        Click(Form1->Button2);
        CheckEntryState();

        // Everything the user changed goes on the next entry.
        Choose(f->ComboBox1, 7);
        Choose(f->ComboBox1, 8);
        Type(f->Edit1, QStringLiteral("0,05"));
        Click(f->Button1);
        Calculate(true, QStringLiteral("1"), QStringLiteral("1"));
        // By area with the typed coefficient: 1 * 1 / 0,05 = 20.
        QCOMPARE(f->Label6->text(), QStringLiteral("20"));
        // The current mode's button is disabled, so another mode has to be entered before Button2
        // can reset the panel again.
        Click(Form1->Button1);
        Click(Form1->Button2);
        CheckEntryState();
        // The reset hides the custom field but keeps its text.
        QCOMPARE(f->Edit1->text(), QStringLiteral("0,05"));
    }

    void calculates_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<bool>("byArea");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("result");
        QTest::newRow("copper 1 Ohm 1 mm") << 0 << false << "1" << "1" << "44,8571428571429";
        QTest::newRow("copper 1 Ohm 1 mm2") << 0 << true << "1" << "1" << "57,1428571428571";
        // Area 3,14 * 0,25 / 4 = 0,19625; times 10 and divided by 1,1 gives 1,784..., shown to 15
        // significant digits.
        QTest::newRow("nichrome 10 Ohm 0,5 mm") << 7 << false << "10" << "0,5" << "1,78409090909091";
        QTest::newRow("aluminium 2 Ohm 2,5 mm2") << 1 << true << "2" << "2,5" << "177,935943060498";
        QTest::newRow("zero resistance") << 0 << false << "0" << "1" << "0";
        // The diameter is squared, so its sign vanishes; a negative area or resistance carries its
        // sign into the result.
        QTest::newRow("negative diameter") << 0 << false << "1" << "-1" << "44,8571428571429";
        QTest::newRow("negative area") << 0 << true << "1" << "-1" << "-57,1428571428571";
        QTest::newRow("negative resistance") << 0 << false << "-1" << "1" << "-44,8571428571429";
        QTest::newRow("blanks around") << 0 << false << " 1 " << "  1  " << "44,8571428571429";
    }
    void calculates()
    {
        QFETCH(int, material);
        QFETCH(bool, byArea);
        QFETCH(QString, resistance);
        QFETCH(QString, x);
        QFETCH(QString, result);
        Click(Form1->Button2);
        // Entry has already selected row 0.
        if (material != 0)
            Choose(Panel()->ComboBox1, material);
        Calculate(byArea, resistance, x);
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label6->text(), result);
    }

    void reportsErrors_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<bool>("byArea");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("message");
        const QString bad = QString::fromUtf16(kBadNumber);
        const QString zero = QString::fromUtf16(kZeroValue);
        // The expected message depends on the dividend: a nonzero one over a zero coefficient
        // gives the zero message, while 0 / 0 gives the same message as unreadable text.
        QTest::newRow("empty fields") << "-" << false << "" << "" << bad;
        QTest::newRow("diameter not a number") << "-" << false << "1" << "1a" << bad;
        QTest::newRow("point under comma") << "-" << true << "1.5" << "1" << bad;
        // Choosing the custom row alone supplies no usable coefficient, so even valid fields fail
        // until Button1 confirms one.
        QTest::newRow("custom row without OK") << "?" << false << "1" << "1" << bad;
        QTest::newRow("custom text not a number") << "abc" << false << "1" << "1" << bad;
        QTest::newRow("zero resistivity") << "0" << false << "1" << "1" << zero;
        QTest::newRow("zero resistivity, zero resistance") << "0" << false << "0" << "1" << bad;
        QTest::newRow("zero resistivity by area") << "0" << true << "1" << "1" << zero;
        QTest::newRow("zero resistivity by zero area") << "0" << true << "1" << "0" << bad;
    }
    void reportsErrors()
    {
        QFETCH(QString, custom);
        QFETCH(bool, byArea);
        QFETCH(QString, resistance);
        QFETCH(QString, x);
        QFETCH(QString, message);
        Click(Form1->Button2);
        // Puts a known result in Label6 first, so the last check can tell that a failed
        // calculation leaves it untouched.
        Calculate(false, QStringLiteral("1"), QStringLiteral("1"));
        SetCoefficient(custom);
        Calculate(byArea, resistance, x);
        QCOMPARE(ShownError(), message);
        PressErrorOk();
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label6->text(), QStringLiteral("44,8571428571429"));
    }

    void overflowEndsInDefaultErrorBox()
    {
        Click(Form1->Button2);
        SetCoefficient(QStringLiteral("1E-4000"));
        // The quotient is about 7,85E4999, above the 80-bit extended limit of about 1,2E4932,
        // although both typed numbers fit that format. The message comes in the default box, not
        // in the program's own error window.
        const QString box = DefaultErrorBoxDuring([] { Calculate(false, QStringLiteral("1E1000"), QStringLiteral("1")); });
        QCOMPARE(box, QStringLiteral("tst_length|Floating point overflow."));
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label6->text(), QStringLiteral("0"));
    }

    // The variant changes only the second field's caption; the next
    // calculation reads the same text as the other quantity.
    void variantChangesOnlyTheCaption()
    {
        Click(Form1->Button2);
        Calculate(false, QStringLiteral("1"), QStringLiteral("1"));
        Click(Panel()->RadioButton2);
        QCOMPARE(Panel()->Label5->text(), kAreaCaption);
        QCOMPARE(Panel()->Label5->geometry(), QRect(25, 90, 290, 13));
        QVERIFY(Panel()->Label5->fontMetrics().horizontalAdvance(kAreaCaption) <= 290);
        QCOMPARE(Panel()->Label6->text(), QStringLiteral("44,8571428571429"));
        QCOMPARE(Panel()->Edit3->text(), QStringLiteral("1"));
        // The untouched "1" is now an area: 1 * 1 / 0,0175 = 57,142...
        Click(Panel()->BitBtn1);
        QCOMPARE(Panel()->Label6->text(), QStringLiteral("57,1428571428571"));
        Click(Panel()->RadioButton1);
        QCOMPARE(Panel()->Label5->text(), kDiameterCaption);
        // The width stays at the 160 set on entry, though the caption is the one that had 156 at
        // program start.
        QCOMPARE(Panel()->Label5->geometry(), QRect(90, 90, 160, 13));
        QCOMPARE(Panel()->Label6->text(), QStringLiteral("57,1428571428571"));
    }

    void pointSeparator()
    {
        StartProgram(u'.');
        Click(Form1->Button2);
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("0.0175"));
        Calculate(false, QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(Panel()->Label6->text(), QStringLiteral("44.8571428571429"));
        // Mirrors the "1.5" row above: once the point is the separator, a comma makes the text
        // unreadable.
        Calculate(false, QStringLiteral("1"), QStringLiteral("0,5"));
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
    }
};

VELTARIN_TEST_MAIN(LengthTest)
#include "tst_length.moc"
