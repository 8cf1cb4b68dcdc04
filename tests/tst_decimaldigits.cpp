// The 128-bit 18-digit expansion that formatting tries first: it must give
// exactly the digits of the general conversion wherever it answers, decline
// outside its range, and hand over cleanly to the general path at the seams.

#include "support/TestSupport.h"

#include "core/DecimalDigits.h"
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(long double)

namespace {

// The general conversion's 18 digits ("d.ddddddddddddddddde+X") and scale.
QString GeneralDigits(long double magnitude, int &scale)
{
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    std::from_chars(text + 20 + (text[20] == '+'), written.ptr, scale);
    ++scale;
    return QString::fromLatin1(text, 1) + QString::fromLatin1(text + 2, 17);
}

// The fast expansion's digits and scale; an empty text when it declines.
QString FastDigits(long double magnitude, int &scale)
{
    char digits[18];
    if (!numbertext::ExpandTo18DigitsFast(magnitude, digits, scale))
        return {};
    return QString::fromLatin1(digits, 18);
}

QString Formatted(long double value)
{
    char16_t text[numbertext::kMaxFormattedLength];
    const std::size_t length = numbertext::FormatNumber(value, u',', text);
    return QString::fromUtf16(text, static_cast<qsizetype>(length));
}

}  // namespace

class DecimalDigitsTest : public QObject {
    Q_OBJECT
private slots:
    void agreesWithGeneralConversion()
    {
        // Random significands over every binary exponent the fast path can
        // meet, and decimal-looking values with their two neighbours.
        std::mt19937_64 random(20240601);
        std::uniform_int_distribution<int> binaryExponent(-40, 135);
        std::uniform_int_distribution<std::uint64_t> decimal(1, 9999999999999999999u);
        std::uniform_int_distribution<int> decimalExponent(-12, 38);
        std::vector<long double> values;
        for (int k = 0; k < 50000; ++k) {
            const auto significand = static_cast<long double>(random() | (std::uint64_t{1} << 63));
            values.push_back(std::ldexp(significand, binaryExponent(random) - 63));
            const long double d = static_cast<long double>(decimal(random)) * std::pow(10.0L, decimalExponent(random));
            values.insert(values.end(), {d, std::nextafter(d, 0.0L), std::nextafter(d, HUGE_VALL)});
        }
        int answered = 0;
        for (long double v : values) {
            int fastScale = 0, generalScale = 0;
            const QString fast = FastDigits(v, fastScale);
            if (fast.isEmpty())
                continue;
            ++answered;
            const QString general = GeneralDigits(v, generalScale);
            if (fast != general || fastScale != generalScale)
                QFAIL(qPrintable(QStringLiteral("%1 for %2 (scale %3, general %4)")
                                     .arg(fast, general).arg(fastScale).arg(generalScale)));
        }
        QVERIFY(answered > static_cast<int>(values.size()) / 2);
    }

    void expands_data()
    {
        QTest::addColumn<long double>("magnitude");
        QTest::addColumn<QString>("digits");  // empty: the fast path declines
        QTest::addColumn<int>("scale");
        QTest::newRow("one") << 1.0L << "100000000000000000" << 1;
        QTest::newRow("tie, odd last digit, rounds up") << 123456789012345499.5L << "123456789012345500" << 18;
        QTest::newRow("tie, even last digit, stays") << 123456789012345498.5L << "123456789012345498" << 18;
        QTest::newRow("rounds up to a power of ten") << 999999999999999999.5L << "100000000000000000" << 19;
        QTest::newRow("largest below 2^64") << 18446744073709551615.0L << "184467440737095516" << 20;
        QTest::newRow("2^127") << 170141183460469231731687303715884105728.0L << "170141183460469232" << 39;
        QTest::newRow("2^128") << 340282366920938463463374607431768211456.0L << "" << 0;
        QTest::newRow("2E-10, the smallest decade") << 2e-10L << "200000000000000000" << -9;
        QTest::newRow("1E-10 falls just below it") << 1e-10L << "" << 0;
        QTest::newRow("smallest normal") << 3.36210314311209350626e-4932L << "" << 0;
    }
    void expands()
    {
        QFETCH(long double, magnitude);
        QFETCH(QString, digits);
        QFETCH(int, scale);
        int fastScale = 0;
        QCOMPARE(FastDigits(magnitude, fastScale), digits);
        if (!digits.isEmpty())
            QCOMPARE(fastScale, scale);
    }

    // Results on both sides of the fast range read alike.
    void formatsAcrossTheSeams_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tie decides the 15th digit") << 123456789012345499.5L << "1,23456789012346E17";
        QTest::newRow("18 nines and a half") << 999999999999999999.5L << "1E18";
        QTest::newRow("negative") << -0.889L << "-0,889";
        QTest::newRow("smallest fast decade") << 2e-10L << "2E-10";
        QTest::newRow("general below it") << 1e-10L << "1E-10";
        QTest::newRow("2^128") << 340282366920938463463374607431768211456.0L << "3,40282366920938E38";
        QTest::newRow("largest finite") << 1.18973149535723176502e4932L << "1,18973149535723E4932";
    }
    void formatsAcrossTheSeams()
    {
        QFETCH(long double, value);
        QFETCH(QString, text);
        QCOMPARE(Formatted(value), text);
    }
};

VELTARIN_TEST_MAIN(DecimalDigitsTest)
#include "tst_decimaldigits.moc"
