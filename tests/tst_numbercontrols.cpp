// Numbers at the widgets' edge: reading texts as the windows do under both
// separators, the conversion error's message, the result format, the
// separator following the locale, and the default error box's texts.

#include "support/TestSupport.h"
#ifndef Q_MOC_RUN  // moc cannot parse <compare>
#include "support/ExactReference.h"
#endif

#include "bridge/CoreText.h"
#include "bridge/LocaleSeparator.h"
#include "core/DecimalSeparator.h"
#include "core/FieldText.h"
#include "core/NumberText.h"
#include "widgets/HandlerGuard.h"
#include "widgets/SeparatorSetting.h"

using namespace testsupport;

namespace {

// A text read and a result written as the windows do: by the core's number
// text, in the separator of the widgets.
Extended ReadNumber(const QString &text) { return ReadNumberText(Utf16(text), DecimalSeparator()); }
// Both helpers ask for the separator at the time of the call, so a test has to set it before it
// reads or writes a number.
QString FormatResult(Extended value) { return ToQString(FormatResultText(value, DecimalSeparator())); }

// The message ReadNumber raises for `text`, or an empty text when it reads.
QString ConvertError(const QString &text)
{
    try {
        ReadNumber(text);
    } catch (const Exception &error) {
        // The empty return stands for success, so a refused row can only be told apart if its
        // expected message is not empty.
        return QString::fromStdString(error.message());
    }
    return {};
}

}  // namespace

// The separator outlives the test that set it, so a test that uses the helpers above sets its own
// first and does not rely on the order of the slots.
class NumberControlsTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // exact in double for every row
        QTest::newRow("blanks around") << "," << " 12,5 " << 12.5;
        QTest::newRow("tab and line break") << "," << "\t7\r\n" << 7.0;
        QTest::newRow("plus") << "," << "+3" << 3.0;
        // A separator counts as a mantissa even with no digit beside it, while "E5" in
        // refuses_data has neither digit nor separator and is refused.
        QTest::newRow("separator alone") << "," << "," << 0.0;
        QTest::newRow("trailing separator") << "," << "5," << 5.0;
        QTest::newRow("leading separator") << "," << ",5" << 0.5;
        // An exponent letter, with or without a sign, may lack its digits; the exponent is then
        // zero, so 2E is 2.
        QTest::newRow("empty exponent") << "," << "2E" << 2.0;
        QTest::newRow("exponent sign only") << "," << "2e+" << 2.0;
        QTest::newRow("exponent") << "," << "1e3" << 1000.0;
        // Too small is not an error: 1E-4999 lies far below the smallest subnormal, about
        // 3.6E-4951, and rounds to zero.
        QTest::newRow("below the normal range") << "," << "1E-4999" << 0.0;
        QTest::newRow("zero to a large power") << "," << "0E4999" << 0.0;
        QTest::newRow("point locale") << "." << "1.5" << 1.5;
    }
    void reads()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(double, value);
        // front() needs a text that is not empty, so a row must name its separator.
        SetDecimalSeparator(separator.front().unicode());
        QVERIFY(ReadNumber(text) == exact::FromDouble(value));
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "," << "" << "'' is not a valid floating point value";
        // The message quotes the text after trimming: three blanks leave '', and " 1,5 " below is
        // quoted as '1,5'.
        QTest::newRow("blanks only") << "," << "   " << "'' is not a valid floating point value";
        QTest::newRow("point under comma") << "," << "1.5" << "'1.5' is not a valid floating point value";
        QTest::newRow("comma under point") << "." << " 1,5 " << "'1,5' is not a valid floating point value";
        QTest::newRow("thousands blank") << "," << "1 000" << "'1 000' is not a valid floating point value";
        QTest::newRow("two separators") << "," << "1,2,3" << "'1,2,3' is not a valid floating point value";
        QTest::newRow("two signs") << "," << "--1" << "'--1' is not a valid floating point value";
        QTest::newRow("no mantissa") << "," << "E5" << "'E5' is not a valid floating point value";
        QTest::newRow("letters") << "," << "12a" << "'12a' is not a valid floating point value";
        // The middle letter is the Cyrillic one that looks like a Latin E; it is no exponent mark.
        QTest::newRow("cyrillic exponent") << "," << "1Е3" << "'1Е3' is not a valid floating point value";
        QTest::newRow("too large") << "," << "1E4999" << "'1E4999' is not a valid floating point value";
        // The exponent has a limit of its own, whatever the value: 0E4999 reads as zero above,
        // 0E5000 is refused.
        QTest::newRow("exponent digits") << "," << "0E5000" << "'0E5000' is not a valid floating point value";
        // The exponent is allowed here, but the largest finite number is about 1.1897E4932, so the
        // value itself is out of range.
        QTest::newRow("past the largest") << "," << "1,2E4932" << "'1,2E4932' is not a valid floating point value";
    }
    void refuses()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(QString, message);
        SetDecimalSeparator(separator.front().unicode());
        QCOMPARE(ConvertError(text), message);
    }

    void minusZeroReadsAndShowsAsZero()
    {
        SetDecimalSeparator(u',');
        const Extended zero = ReadNumber(QStringLiteral("-0"));
        // Reading keeps the sign of a zero and writing drops it, so the sign has to be checked
        // before the text.
        QVERIFY(zero.IsNegative());
        QCOMPARE(FormatResult(zero), QStringLiteral("0"));
        QVERIFY(ReadNumber(QStringLiteral("-,")).IsNegative());
    }

    void formats_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");  // the value is a / b
        QTest::addColumn<QString>("text");
        QTest::newRow("1/3") << "," << "1" << "3" << "0,333333333333333";
        QTest::newRow("2/3") << "," << "2" << "3" << "0,666666666666667";
        // Zeros ahead of the first significant digit do not use up the 15 digits that are written.
        QTest::newRow("0.0175/3") << "," << "0,0175" << "3" << "0,00583333333333333";
        QTest::newRow("ten to the 14") << "," << "1E14" << "1" << "100000000000000";
        // Rounding to 15 digits carries into a 16th integer digit, and that moves the result from
        // plain to exponent notation; 1E14 above still fits.
        QTest::newRow("carry to 1E15") << "," << "999999999999999,5" << "1" << "1E15";
        QTest::newRow("ten to the 20") << "," << "1E20" << "1" << "1E20";
        QTest::newRow("1E-5") << "," << "0,00001" << "1" << "1E-5";
        QTest::newRow("0.0001") << "," << "0,0001" << "1" << "0,0001";
        QTest::newRow("negative") << "," << "-0,000123" << "1" << "-0,000123";
        // 1E-4940 is below the smallest normal number, about 3.36E-4932. It reads as a nonzero
        // value but is written as zero.
        QTest::newRow("subnormal") << "," << "1E-4940" << "1" << "0";
        QTest::newRow("point locale") << "." << "1" << "3" << "0.333333333333333";
    }
    void formats()
    {
        QFETCH(QString, separator);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, text);
        SetDecimalSeparator(separator.front().unicode());
        QCOMPARE(FormatResult(ReadNumber(a) / ReadNumber(b)), text);
    }

    void separatorFollowsTheLocale()
    {
        // The locale has to be set first, since ReadDecimalSeparator takes the separator from it.
        SetSeparatorLocale(QLocale(QLocale::Russian));
        ReadDecimalSeparator();
        QCOMPARE(DecimalSeparator(), u',');
        QCOMPARE(WithDecimalSeparator(u"0,0175"), QStringLiteral("0,0175"));

        SetSeparatorLocale(QLocale(QLocale::English));
        ReadDecimalSeparator();
        QCOMPARE(DecimalSeparator(), u'.');
        QCOMPARE(WithDecimalSeparator(u"-0,000005"), QStringLiteral("-0.000005"));
        // Clears the locale set above, so that it does not carry over into tests that run later.
        SetSeparatorLocale(std::nullopt);
    }

    // A locale's decimal point is the separator when it is one character that
    // reading takes back as the separator; otherwise the separator is ".".
    void separatorFromSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << "," << QChar(u',');
        QTest::newRow("Arabic decimal separator") << QStringLiteral("\u066B") << QChar(u'\u066B');
        QTest::newRow("other punctuation") << "'" << QChar(u'\'');
        QTest::newRow("empty") << "" << QChar(u'.');
        QTest::newRow("two characters") << ",," << QChar(u'.');
        // From here on the candidate already has a meaning in a number, or is trimmed from its
        // ends as the blank and the tab are.
        QTest::newRow("digit") << "5" << QChar(u'.');
        QTest::newRow("minus") << "-" << QChar(u'.');
        QTest::newRow("exponent letter") << "e" << QChar(u'.');
        QTest::newRow("blank") << " " << QChar(u'.');
        QTest::newRow("control character") << "\t" << QChar(u'.');
    }
    void separatorFromSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QChar, separator);
        const char16_t chosen = DecimalSeparatorFromSetting(Utf16(setting));
        QCOMPARE(QChar(chosen), separator);
        // Written out, this value is -1,5E-7: it holds a sign, the separator, an exponent letter
        // and a second sign, so a separator that clashes with one of them would not read back.
        const Extended value = -ReadNumberText(u"1,5E-7", u',');
        char16_t text[numbertext::kMaxFormattedLength];
        const std::u16string_view written(text, numbertext::FormatNumber(value, chosen, text));
        // Two significant digits survive the 15-digit format unchanged, so the value that comes
        // back can be compared for equality.
        QVERIFY(numbertext::ParseNumber(written, chosen) == value);
    }

    void separatorOfLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("Russian") << QLocale(QLocale::Russian) << QChar(u',');
        QTest::newRow("English") << QLocale(QLocale::English) << QChar(u'.');
        // The territory is named because Arabic locales do not all share one decimal mark.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << QChar(u'\u066B');
        QTest::newRow("Persian") << QLocale(QLocale::Persian) << QChar(u'\u066B');
    }
    void separatorOfLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separator);
        QCOMPARE(QChar(DecimalSeparatorOf(locale)), separator);
    }

    void applicationTitleAndBoxText()
    {
        QCOMPARE(ApplicationTitleOf(QStringLiteral("C:/tools/PROGRAM.EXE")), QStringLiteral("Program"));
        // The name is cut at its first dot, not its last, and the rest is put in lower case after
        // a capital; the name without a dot below stays as it is.
        QCOMPARE(ApplicationTitleOf(QStringLiteral("/usr/bin/MyTool.v2.exe")), QStringLiteral("Mytool"));
        QCOMPARE(ApplicationTitleOf(QStringLiteral("/usr/bin/veltarin")), QStringLiteral("veltarin"));
        QCOMPARE(ErrorBoxText(QStringLiteral("Floating point overflow")), QStringLiteral("Floating point overflow."));
        QCOMPARE(ErrorBoxText(QStringLiteral("Ends in a stop.")), QStringLiteral("Ends in a stop."));
        // The stop is added after a letter, but not after a stop or a blank, nor to an empty text.
        QCOMPARE(ErrorBoxText(QStringLiteral("Ends in a blank ")), QStringLiteral("Ends in a blank "));
        QCOMPARE(ErrorBoxText(QString()), QString());
    }
};

VELTARIN_TEST_MAIN(NumberControlsTest)
#include "tst_numbercontrols.moc"
