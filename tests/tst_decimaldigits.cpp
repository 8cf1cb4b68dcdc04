// The 128-bit 18-digit expansion that formatting tries first: it must give
// exactly the digits of the general conversion wherever it answers, decline
// outside its range, and hand over cleanly to the general path at the seams.

#include "support/TestSupport.h"
#include "support/Utf16Text.h"
#ifndef Q_MOC_RUN  // moc cannot parse <compare>
#include "support/ExactReference.h"
#endif

#include "core/DecimalDigits.h"
#include "core/NumberText.h"

#include <algorithm>
#include <random>

Q_DECLARE_METATYPE(Extended)

namespace {

// The general conversion's 18 digits and scale: the exact expansion rounded
// to nearest, ties to even.
QString GeneralDigits(Extended magnitude, int &scale)
{
    const exact::Decimal digits = exact::RoundDigits(exact::Expand(magnitude), 18);
    scale = static_cast<int>(digits.scale);
    return QString::fromStdString(digits.digits);
}

// The fast expansion's digits and scale; an empty text when it declines.
QString FastDigits(Extended magnitude, int &scale)
{
    numbertext::Digits18 expansion;
    if (!numbertext::ExpandTo18DigitsFast(magnitude, expansion))
        return {};
    scale = expansion.scale;
    return QString::fromLatin1(expansion.digits, 18);
}

QString Formatted(Extended value)
{
    char16_t text[numbertext::kMaxFormattedLength];
    const std::size_t length = numbertext::FormatNumber(value, u',', text);
    return ToQString({text, length});
}

// A value written in C notation, read by the exact model.
Extended Literal(const char *text) { return *exact::Read(testsupport::U16(text), u'.'); }

// The neighbours of a positive normal number.
Extended NextUp(Extended x)
{
    ExtendedEncoding e = x.Encoding();
    if (++e.significand == 0) {
        e.significand = std::uint64_t{1} << 63;
        ++e.signAndExponent;
    }
    return Extended::FromEncoding(e);
}

Extended NextDown(Extended x)
{
    ExtendedEncoding e = x.Encoding();
    if (e.significand-- == std::uint64_t{1} << 63) {
        e.significand |= std::uint64_t{1} << 63;
        --e.signAndExponent;
    }
    return Extended::FromEncoding(e);
}

// The approximating expansion's digits and scale; an empty text when it
// declines.
QString DigitsByPowers(Extended magnitude, int &scale)
{
    numbertext::Digits18 expansion;
    if (!numbertext::ExpandTo18DigitsByPowers(magnitude, expansion))
        return {};
    scale = expansion.scale;
    return QString::fromLatin1(expansion.digits, 18);
}

Extended PowerOfTwo(int exponent) { return Extended::FromEncoding(static_cast<std::uint16_t>(16383 + exponent), std::uint64_t{1} << 63); }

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
        std::vector<Extended> values;
        for (int k = 0; k < 50000; ++k) {
            const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
            values.push_back(Extended::FromEncoding(static_cast<std::uint16_t>(16383 + binaryExponent(random)), significand));
            const Extended d = *exact::RoundDecimal(exact::Natural(decimal(random)), decimalExponent(random));
            values.insert(values.end(), {d, NextDown(d), NextUp(d)});
        }
        int answered = 0;
        for (Extended v : values) {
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
        QTest::addColumn<Extended>("magnitude");
        QTest::addColumn<QString>("digits");  // empty: the fast path declines
        QTest::addColumn<int>("scale");
        QTest::newRow("one") << Extended(1) << "100000000000000000" << 1;
        QTest::newRow("tie, odd last digit, rounds up") << Literal("123456789012345499.5") << "123456789012345500" << 18;
        QTest::newRow("tie, even last digit, stays") << Literal("123456789012345498.5") << "123456789012345498" << 18;
        QTest::newRow("rounds up to a power of ten") << Literal("999999999999999999.5") << "100000000000000000" << 19;
        QTest::newRow("largest below 2^64") << Literal("18446744073709551615") << "184467440737095516" << 20;
        QTest::newRow("2^127") << PowerOfTwo(127) << "170141183460469232" << 39;
        QTest::newRow("2^128") << PowerOfTwo(128) << "" << 0;
        QTest::newRow("2E-10, the smallest decade") << Literal("2e-10") << "200000000000000000" << -9;
        QTest::newRow("1E-10 falls just below it") << Literal("1e-10") << "" << 0;
        QTest::newRow("smallest normal") << Literal("3.36210314311209350626e-4932") << "" << 0;
    }
    void expands()
    {
        QFETCH(Extended, magnitude);
        QFETCH(QString, digits);
        QFETCH(int, scale);
        int fastScale = 0;
        QCOMPARE(FastDigits(magnitude, fastScale), digits);
        if (!digits.isEmpty())
            QCOMPARE(fastScale, scale);
    }

    // The expansion by approximate powers of ten over the whole range: random
    // significands at any exponent, pseudo-denormals and subnormals, and
    // every 40th decade with its neighbours, where the rounding comes closest
    // to deciding the number of digits. (The exact model is slow at the
    // range's ends; tst_numbertext checks more random values against the
    // exact expansion.)
    void approximationAgreesOverTheRange()
    {
        std::mt19937_64 random(20261217);
        std::uniform_int_distribution<int> field(1, 0x7ffe);
        std::vector<Extended> values;
        for (int k = 0; k < 200; ++k)
            values.push_back(Extended::FromEncoding(static_cast<std::uint16_t>(field(random)), random() | (std::uint64_t{1} << 63)));
        for (int k = 0; k < 20; ++k) {
            values.push_back(Extended::FromEncoding(0, random() | (std::uint64_t{1} << 63)));  // pseudo-denormal
            values.push_back(Extended::FromEncoding(0, random() >> (k % 63 + 1) | 1));  // subnormal
        }
        for (long long decade = -4950; decade <= 4932; decade += 40) {
            const Extended d = *exact::RoundDecimal(exact::Natural(1), decade);
            if (d == 0)
                continue;
            values.insert(values.end(), {d, NextDown(d), NextUp(d)});
        }
        int answered = 0;
        for (Extended v : values) {
            int scale = 0, generalScale = 0;
            const QString digits = DigitsByPowers(v, scale);
            if (digits.isEmpty())
                continue;
            ++answered;
            const QString general = GeneralDigits(v, generalScale);
            if (digits != general || scale != generalScale)
                QFAIL(qPrintable(QStringLiteral("%1E%2 for %3, general %4E%5")
                                     .arg(digits).arg(scale).arg(QString::fromStdString(exact::Describe(v)), general)
                                     .arg(generalScale)));
        }
        QVERIFY(answered > static_cast<int>(values.size()) * 99 / 100);
    }

    // Both ends of every binade are answered within the expansions' two
    // attempts at the decade, the estimate never being more than one decade
    // off: by the approximation over the whole range (but where the exact
    // decimal ends within 19 digits, an exact value or a tie, which it cannot
    // tell from its neighbours), by the integer expansion over its own, from
    // 2E-10 to 2^128.
    void decadeFoundInTwoAttempts()
    {
        const Extended fastFrom = Literal("2e-10"), fastTo = PowerOfTwo(128);
        int scale = 0;
        for (int field = 1; field < 0x7fff; ++field) {
            for (const std::uint64_t significand : {std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
                const Extended v = Extended::FromEncoding(static_cast<std::uint16_t>(field), significand);
                const bool byPowers = !DigitsByPowers(v, scale).isEmpty() || exact::Expand(v).digits.size() <= 19;
                const bool fast = !FastDigits(v, scale).isEmpty() || !(v > fastFrom && v < fastTo);
                if (!byPowers || !fast)
                    QFAIL(qPrintable(QString::fromStdString(exact::Describe(v))));
            }
        }
    }

    // An exact tie is left to the exact method.
    void approximationDeclinesTies()
    {
        int scale = 0;
        QCOMPARE(DigitsByPowers(Literal("123456789012345499.5"), scale), QString());
    }

    // s * 10^power rounded once in integers: random operands of every
    // power, and exact ties (an odd s * 5 of 65 bits) for ties to even.
    void nearestToDecimal()
    {
        std::mt19937_64 random(20261218);
        std::uniform_int_distribution<std::uint64_t> digits(1, 9999999999999999999u);
        std::uniform_int_distribution<int> power(-27, 27);
        // Odd s with 2^64 <= s * 5 < 2^65.
        std::uniform_int_distribution<std::uint64_t> tie(3689348814741910325u, 7378697629483820645u);
        const auto check = [](std::uint64_t s, int p) {
            const Extended want = *exact::RoundDecimal(exact::Natural(s), p);
            const ExtendedEncoding got = numbertext::NearestToDecimal(s, p);
            if (got == want.Encoding())
                return true;
            QTest::qFail(qPrintable(QStringLiteral("%1E%2: %3, expected %4")
                                        .arg(QString::number(s), QString::number(p),
                                             QString::fromStdString(exact::Describe(Extended::FromEncoding(got))),
                                             QString::fromStdString(exact::Describe(want)))),
                         __FILE__, __LINE__);
            return false;
        };
        for (int k = 0; k < 20000; ++k)
            if (!check(std::max<std::uint64_t>(digits(random) >> (k % 64), 1), power(random)))
                return;
        for (int k = 0; k < 200; ++k)
            if (!check(tie(random) | 1, 1))
                return;
        for (const int p : {-27, -1, 0, 1, 27})
            for (const std::uint64_t s : {std::uint64_t{1}, std::uint64_t{9999999999999999999u}, std::uint64_t(-1)})
                if (!check(s, p))
                    return;
    }

    // Results on both sides of the fast range read alike.
    void formatsAcrossTheSeams_data()
    {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tie decides the 15th digit") << Literal("123456789012345499.5") << "1,23456789012346E17";
        QTest::newRow("18 nines and a half") << Literal("999999999999999999.5") << "1E18";
        QTest::newRow("negative") << Literal("-0.889") << "-0,889";
        QTest::newRow("smallest fast decade") << Literal("2e-10") << "2E-10";
        QTest::newRow("general below it") << Literal("1e-10") << "1E-10";
        QTest::newRow("2^128") << PowerOfTwo(128) << "3,40282366920938E38";
        QTest::newRow("largest finite") << Literal("1.18973149535723176502e4932") << "1,18973149535723E4932";
    }
    void formatsAcrossTheSeams()
    {
        QFETCH(Extended, value);
        QFETCH(QString, text);
        QCOMPARE(Formatted(value), text);
    }
};

VELTARIN_TEST_MAIN(DecimalDigitsTest)
#include "tst_decimaldigits.moc"
