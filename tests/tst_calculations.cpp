// The eight calculations of the core, without any window: results, reported
// messages and uncaught errors under both separators; the texts the core
// writes for errors; the material tables' names.

#include "support/TestSupport.h"
#include "support/Utf16Text.h"

#include "core/Calculations.h"
#include "core/Errors.h"
#include "core/FieldText.h"
#include "core/Materials.h"

#include <functional>
#include <map>

namespace {

using namespace calc;

using Calculation = std::function<Outcome(const QStringList &in, char16_t separator)>;

// Every calculation and variant by a short name; inputs in the order the window reads them.
const std::map<QString, Calculation> &Calculations()
{
    // Built once, on the first call. calculates() looks a name up with at(), which throws for a
    // name that is not a key, so a misspelt row cannot pass. The lambdas index `in` without
    // checking its size: a row must give as many inputs as its entry reads, three for "resistance
    // d" and one for "area of d".
    static const std::map<QString, Calculation> all = {
        {"resistance d", [](const QStringList &in, char16_t s) { return Resistance(Utf16(in[0]), Utf16(in[1]), Utf16(in[2]), Measure::Diameter, s); }},
        {"resistance S", [](const QStringList &in, char16_t s) { return Resistance(Utf16(in[0]), Utf16(in[1]), Utf16(in[2]), Measure::Area, s); }},
        {"temperature", [](const QStringList &in, char16_t s) { return ResistanceAtTemperature(Utf16(in[0]), Utf16(in[1]), Utf16(in[2]), s); }},
        {"length d", [](const QStringList &in, char16_t s) { return Length(Utf16(in[0]), Utf16(in[1]), Utf16(in[2]), Measure::Diameter, s); }},
        {"length S", [](const QStringList &in, char16_t s) { return Length(Utf16(in[0]), Utf16(in[1]), Utf16(in[2]), Measure::Area, s); }},
        {"area of d", [](const QStringList &in, char16_t s) { return DiameterArea(Utf16(in[0]), Measure::Diameter, s); }},
        {"diameter of S", [](const QStringList &in, char16_t s) { return DiameterArea(Utf16(in[0]), Measure::Area, s); }},
        {"current d", [](const QStringList &in, char16_t s) { return CurrentFromDensity(Utf16(in[0]), Utf16(in[1]), Measure::Diameter, s); }},
        {"current S", [](const QStringList &in, char16_t s) { return CurrentFromDensity(Utf16(in[0]), Utf16(in[1]), Measure::Area, s); }},
        {"fusing current", [](const QStringList &in, char16_t s) { return FusingCurrent(Utf16(in[0]), Utf16(in[1]), s); }},
        {"diameter", [](const QStringList &in, char16_t s) { return DiameterForCurrent(Utf16(in[0]), Utf16(in[1]), s); }},
        {"fusing diameter", [](const QStringList &in, char16_t s) { return FusingDiameter(Utf16(in[0]), Utf16(in[1]), s); }},
    };
    return all;
}

QString KindName(ErrorKind kind)
{
    // There is no default branch, so a compiler that checks enum switches can point at a kind
    // added later without a name here. The return after the switch covers a value outside the
    // enumerators.
    switch (kind) {
    case ErrorKind::ConvertError: return "ConvertError";
    case ErrorKind::InvalidOp: return "InvalidOp";
    case ErrorKind::ZeroDivide: return "ZeroDivide";
    case ErrorKind::Overflow: return "Overflow";
    }
    return {};
}

// The outcome in one line: the result text, "report: " and the message, or
// "box " with the kind and the default error box's text.
QString Described(const Outcome &outcome)
{
    // A shown result has no prefix while the other two endings have one, so a single string
    // comparison tells a result from a message with the same text, and a reported message from an
    // uncaught error.
    switch (outcome.ending) {
    case Outcome::Ending::Shown: return ToQString(outcome.text);
    case Outcome::Ending::Reported: return "report: " + ToQString(outcome.text);
    case Outcome::Ending::Uncaught:
        return "box " + KindName(outcome.uncaughtKind) + ": " + ErrorBoxText(QString::fromStdString(outcome.uncaughtMessage));
    }
    return {};
}

const QString kBad = "report: " + ToQString(kBadNumber);
const QString kZero = "report: " + ToQString(kZeroValue);
const QString kZeroK = "report: " + ToQString(kZeroParameter);
const QString kOverflowBox = "box Overflow: Floating point overflow.";

}  // namespace

// Derives from plain QObject, since no window is needed. Qt Test runs a slot once for each row of
// the slot with the same name and "_data".
class CalculationsTest : public QObject {
    Q_OBJECT
private slots:
    void calculates_data()
    {
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("outcome");
        const QChar comma = u',';
        const QChar point = u'.';
        // The values are streamed in the order in which the columns were added above; the two
        // orders have to change together.
        auto row = [&](const char *name, const char *calculation, QStringList in, QChar separator, QString outcome) {
            QTest::newRow(name) << QString(calculation) << in << separator << outcome;
        };

        // 1,27 × 0,0175 × 10 = 0,22225, divided by 0,5 × 0,5 = 0,25, gives 0,889.
        row("resistance copper 0,5 mm 10 m", "resistance d", {"0,0175", "0,5", "10"}, comma, "0,889");
        row("resistance under the point", "resistance d", {"0.0175", "0.5", "10"}, point, "0.889");
        row("resistance area", "resistance S", {"0,0175", "0,5", "10"}, comma, "0,35");
        row("resistance 1/3 of an area", "resistance S", {"0,0175", "3", "1"}, comma, "0,00583333333333333");
        row("resistance comma text under the point", "resistance d", {"0,0175", "0.5", "10"}, point, kBad);
        row("resistance empty coefficient", "resistance d", {"", "0,5", "10"}, comma, kBad);
        row("resistance length not a number", "resistance d", {"0,0175", "0,5", "10a"}, comma, kBad);
        row("resistance zero diameter", "resistance d", {"0,0175", "0", "10"}, comma, kZero);
        // Zero over zero is an invalid operation, reported as a bad number; only a non-zero value
        // over zero, as in the row above, gets the zero-value message.
        row("resistance zero diameter and length", "resistance d", {"0,0175", "0", "0"}, comma, kBad);
        // The diameter itself is not zero, but its square, 1E-5000, is below what even an 80-bit
        // extended number can hold and becomes zero. The overflow rows work the same way at the
        // other end: 1E2500 squared is 1E5000, above that format's limit of about 1E4932.
        row("resistance diameter squares to zero", "resistance d", {"0,0175", "1E-2500", "10"}, comma, kZero);
        row("resistance zero area", "resistance S", {"0,0175", "0", "10"}, comma, kZero);
        row("resistance overflow", "resistance d", {"0,0175", "1E2500", "10"}, comma, kOverflowBox);

        row("temperature at 18", "temperature", {"0,004", "10", "18"}, comma, "10");
        // ((118 − 18) × −0,000005 + 1) × 100 = 99,95. At 18 degrees the factor is exactly 1, and
        // far below it the factor may turn negative: the next row gives −318 × 0,004 + 1 = −0,272,
        // which is not clamped.
        row("temperature constantan", "temperature", {"-0.000005", "100", "118"}, point, "99.95");
        row("temperature far below", "temperature", {"0,004", "1", "-300"}, comma, "-0,272");
        row("temperature empty", "temperature", {"0,004", "10", ""}, comma, kBad);
        row("temperature overflow", "temperature", {"1E4000", "1", "1E4000"}, comma, kOverflowBox);

        // The section is 1 × 1 × 0,785, so the length is 0,785 / 0,0175 = 44,857…; the area row
        // divides 1 by 0,0175 directly.
        row("length copper diameter", "length d", {"1", "1", "0,0175"}, comma, "44,8571428571429");
        row("length copper area", "length S", {"1", "1", "0.0175"}, point, "57.1428571428571");
        row("length zero resistivity", "length d", {"1", "1", "0"}, comma, kZero);
        row("length zero over zero", "length S", {"0", "1", "0"}, comma, kBad);
        row("length overflow", "length S", {"1E4000", "1E4000", "1"}, comma, kOverflowBox);

        row("area of diameter 2", "area of d", {"2"}, comma, "3,14");
        row("diameter of area 1", "diameter of S", {"1"}, point, "1.12694276695846");
        row("diameter of a negative area", "diameter of S", {"-1"}, comma, kBad);
        row("area overflow", "area of d", {"1E3000"}, comma, kOverflowBox);

        row("current diameter", "current d", {"3", "1"}, comma, "2,355");
        row("current area", "current S", {"3", "2.5"}, point, "7.5");
        row("current overflow", "current S", {"1E3000", "1E3000"}, comma, kOverflowBox);

        // (0,345 − 0,005) / 0,034 = 10. A diameter of 0,005 therefore gives 0, and with a zero
        // coefficient as well it becomes zero over zero, which is a bad number and not the message
        // about the coefficient.
        row("fusing current copper", "fusing current", {"0,034", "0,345"}, comma, "10");
        row("fusing current of 0,005", "fusing current", {"0,034", "0,005"}, comma, "0");
        row("fusing current zero coefficient", "fusing current", {"0", "1"}, comma, kZeroK);
        row("fusing current zero over zero", "fusing current", {"0", "0.005"}, point, kBad);

        // The result is the root of 1,27 × current / density: 1,27 × 100 / 1,27 = 100 gives 10,
        // and 1,27 × 10 / 2 = 6,35 gives 2,5199…
        row("diameter 100 A", "diameter", {"100", "1,27"}, comma, "10");
        row("diameter 10 A 2 A/mm", "diameter", {"10", "2"}, comma, "2,51992063367083");
        row("diameter negative quotient", "diameter", {"-100", "1,27"}, comma, kBad);
        // Here a zero divisor ends in the default error box, unlike the other calculations, which
        // report a message. Zero over zero in the next row is still reported as a bad number.
        row("diameter zero density", "diameter", {"10", "0"}, comma, "box ZeroDivide: Floating point division by zero.");
        row("diameter zero over zero", "diameter", {"0", "0"}, comma, kBad);

        // The inverse of the fusing current: 0,034 × 10 + 0,005 = 0,345. A negative current is
        // accepted, so −0,034 + 0,005 = −0,029.
        row("fusing diameter copper", "fusing diameter", {"0,034", "10"}, comma, "0,345");
        row("fusing diameter negative", "fusing diameter", {"0.034", "-1"}, point, "-0.029");
        row("fusing diameter overflow", "fusing diameter", {"1E4000", "1E4000"}, comma, kOverflowBox);
    }
    void calculates()
    {
        QFETCH(QString, calculation);
        QFETCH(QStringList, inputs);
        QFETCH(QChar, separator);
        QFETCH(QString, outcome);
        QCOMPARE(Described(Calculations().at(calculation)(inputs, separator.unicode())), outcome);
    }

    void boxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("full stop") << "Ends in a stop." << "Ends in a stop.";
        QTest::newRow("blank") << "Ends in a blank " << "Ends in a blank ";
        QTest::newRow("quote") << "'12a'" << "'12a'";
        // "/" is the character right after "." in code order, so it is the lowest one that still
        // gets a full stop. The apostrophe and the blank sort below "." and get none, and an empty
        // message stays empty.
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("cyrillic") << "ЧИСЛО" << "ЧИСЛО.";
        QTest::newRow("empty") << "" << "";
    }
    // The default error box's text: a full stop follows a message that ends above ".".
    void boxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }

    // The message quotes the text in UTF-8 as the toolkit converts it, lone
    // surrogates included.
    void convertErrorQuotesAsTheToolkitWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("cyrillic") << QStringLiteral(" 1Е3 ");
        QTest::newRow("pair") << QString::fromUtf16(u"1\U0001F600");
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // unsplit, the "2" would become part of the escape.
        QTest::newRow("lone high") << QString::fromUtf16(u"1\xD800" u"2");
        QTest::newRow("lone low at the end") << QString::fromUtf16(u"1\xDC00");
        QTest::newRow("high at the end") << QString::fromUtf16(u"12\xD83D");
        QTest::newRow("empty") << QString();
    }
    void convertErrorQuotesAsTheToolkitWrites()
    {
        QFETCH(QString, text);
        std::string message;
        try {
            // If the call does not throw, `message` stays empty and the comparison below fails,
            // because the expected text begins with a quote.
            ReadNumberText(Utf16(text), u',');
        } catch (const EConvertError &error) {
            message = error.message();
        }
        QCOMPARE(message, ("'" + text.trimmed() + "' is not a valid floating point value").toStdString());
    }

    // Each row names its material alone and in English; the resistivity and
    // temperature lists name the same materials in the same order, which the
    // temperature panel relies on when it takes over the resistance panel's row.
    void materialNames()
    {
        // The last row of each table is left out of the loop: it is the custom-value row, whose
        // two names must be empty, as checked after the loop.
        for (const MaterialTable &table : {kResistivityTable, kTemperatureCoefficientTable, kFusingCoefficientTable}) {
            QStringList english;
            for (const MaterialRow &row : table.first(table.size() - 1)) {
                QVERIFY(ToQString(row.listText).startsWith(ToQString(row.name) + u' '));
                QVERIFY(!english.contains(ToQString(row.englishName)));
                english << ToQString(row.englishName);
            }
            QCOMPARE(ToQString(table.back().name), QString());
            QCOMPARE(ToQString(table.back().englishName), QString());
        }
        QCOMPARE(kResistivityTable.size(), kTemperatureCoefficientTable.size());
        // Compared by index and not as sets, because a row number chosen in one list is used
        // unchanged in the other. The size check above keeps the index inside both tables.
        for (std::size_t i = 0; i < kResistivityTable.size(); ++i)
            QCOMPARE(ToQString(kResistivityTable[i].englishName), ToQString(kTemperatureCoefficientTable[i].englishName));
    }
};

VELTARIN_TEST_MAIN(CalculationsTest)
#include "tst_calculations.moc"
