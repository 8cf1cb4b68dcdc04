// The number core against an exact model: texts in every notation read bit
// for bit as the nearest extended number, exact ties and near-ties, the range
// limits, the 18-digit expansion and the result format.
//
// The random cases are seeded; VELTARIN_SEED=<number> replays a failing run.

#include "support/TestSupport.h"
#include "support/Utf16Text.h"
#ifndef Q_MOC_RUN  // moc cannot parse <compare>
#include "support/ExactReference.h"
#endif

#include "core/DecimalDigits.h"
#include "core/NumberText.h"
#include "core/WireConstants.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <cstring>
#include <limits>
#include <random>

namespace {

using exact::Natural;

// Gives the test data a column type of its own for extended numbers; the Q_DECLARE_METATYPE below
// registers this wrapper and not the number type itself.
struct Value {
    Extended value;
};

using testsupport::U16;

bool Same(const std::optional<Extended> &a, const std::optional<Extended> &b)
{
    // Comparing encodings and not values keeps -0 apart from 0. Two refusals count as equal, and
    // the encodings are looked at only when both sides hold a number.
    return a.has_value() == b.has_value() && (!a || a->Encoding() == b->Encoding());
}

QString Describe(const std::optional<Extended> &value)
{
    return value ? QString::fromStdString(exact::Describe(*value)) : QStringLiteral("not a number");
}

// A readable form of a text that may hold control characters or be long.
QString Shown(std::u16string_view text)
{
    QString shown;
    // Codes below 32 come out as two hex digits, so a tab shows as \x09. The cap matters because
    // some texts in these tests are a million characters long.
    for (std::size_t k = 0; k < text.size() && k < 120; ++k)
        shown += text[k] < 32 ? QStringLiteral("\\x%1").arg(int(text[k]), 2, 16, QChar(u'0')) : QString(QChar(text[k]));
    if (text.size() > 120)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return u'"' + shown + u'"';
}

// A value written in C notation, read by the exact model.
Extended Literal(std::string_view text) { return *exact::Read(U16(text), u'.'); }

// The C library's reading of a text in C notation, whatever the locale (the
// application object adopts the user's), where long double is the format and
// the library reads in a given locale (not on Windows).
std::optional<Extended> CRead([[maybe_unused]] const QString &text)
{
#ifdef _WIN32
    return std::nullopt;
#else
    // 64 significand bits and this exponent limit identify the 80-bit format. With another long
    // double the function returns no value, and the caller skips the comparison.
    if constexpr (std::numeric_limits<long double>::digits != 64 || std::numeric_limits<long double>::max_exponent != 16384)
        return std::nullopt;
    // Created once and kept until the process ends. Plain strtold would follow the user's locale
    // and could stop at the point.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const long double value = strtold_l(qPrintable(text), nullptr, c);
    ExtendedEncoding encoding;
    // The 80-bit value is stored as eight bytes of significand followed by two bytes of sign and
    // exponent. The rest of a long double is padding, so just these ten bytes are copied.
    std::memcpy(&encoding.significand, &value, 8);
    std::memcpy(&encoding.signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8, 2);
    return Extended::FromEncoding(encoding);
#endif
}

std::uint64_t Seed()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("VELTARIN_SEED").toULongLong(&ok);
    // An unset or unreadable variable leaves ok false, and the fixed default makes ordinary runs
    // repeat the same cases.
    return ok ? seed : 20240611;
}

Extended FromEncoding(bool negative, unsigned exponent, std::uint64_t significand)
{
    // The sign is bit 15, above the 15 exponent bits. The leading one of the significand is stored
    // in this format and not implied, so a caller wanting a normal number has to set bit 63
    // itself.
    return Extended::FromEncoding(static_cast<std::uint16_t>(exponent | (negative ? 0x8000u : 0u)), significand);
}

// The exponent field 0x7fff is taken by infinities and NaNs, so the largest finite number has
// 0x7ffe and a significand of ones.
const Extended kLargest = FromEncoding(false, 0x7ffe, ~std::uint64_t{0});
// With the bias of 16383, exponent field 1 and the leading bit alone give 2^(1 - 16383) =
// 2^-16382.
const Extended kSmallestNormal = FromEncoding(false, 1, std::uint64_t{1} << 63);
// Exponent field 0 has the same scale as field 1, so the lowest of the 64 bits is worth 2^(-16382
// - 63) = 2^-16445.
const Extended kSmallestSubnormal = FromEncoding(false, 0, 1);

// 2^65 - 1: times 2^16319, halfway between the largest finite and 2^16384.
Natural OverflowThreshold() { return Natural(~std::uint64_t{0}) * 2 + Natural(1); }

// "d1,d2d3...dnE(scale-1)": the decimal 0.d1...dn * 10^scale in scientific form.
std::u16string Scientific(const std::string &digits, long long scale, char16_t separator)
{
    // Needs at least one digit. Digits "125" with scale 3 stand for 0.125 * 10^3 and become
    // "1,25E2"; a single digit gets no separator.
    std::u16string text = U16(digits.substr(0, 1));
    if (digits.size() > 1)
        text += separator + U16(digits.substr(1));
    return text + u'E' + U16(std::to_string(scale - 1));
}

// The digit string plus one in its last place.
std::string Increment(std::string digits)
{
    // Trailing nines turn to zeros until a digit can go up: "1299" becomes "1300". If there is
    // none, the text grows, "999" to "1000", and a caller that keeps a scale must raise it by one.
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9')
        digits[--k] = '0';
    if (k == 0)
        return '1' + digits;
    ++digits[k - 1];
    return digits;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Both bounds are included. The standard does not fix the algorithm of this distribution, so a
    // seed replays the same cases only with the same standard library.
    long long Pick(long long low, long long high) { return std::uniform_int_distribution<long long>(low, high)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    std::uint64_t Bits() { return engine_(); }

    std::string Digits(long long count)
    {
        std::string digits;
        for (long long k = 0; k < count; ++k)
            digits.push_back(static_cast<char>('0' + Pick(0, 9)));
        return digits;
    }

private:
    std::mt19937_64 engine_;
};

// Random texts in every notation, most of them numbers, some near the range
// limits, some with a stray character.
class TextGenerator {
public:
    explicit TextGenerator(Random &random) : r_(random)
    {
        // Anchors near which the range rules decide: the largest finite, the
        // overflow threshold, half the smallest subnormal, the smallest
        // subnormal and normal numbers and the midpoints next to them.
        const Natural one = 1;
        // In units of the smallest subnormal, 2^-16445, the value 3 * 2^-16446 is 1.5 and so lies
        // midway between the first two subnormals. The last entry, (2^64 - 1) * 2^-16446, lies
        // midway between the largest subnormal and the smallest normal number.
        anchors_ = {
            exact::Expand(kLargest),
            exact::Expand(OverflowThreshold(), 16319),
            exact::Expand(one, -16446),
            exact::Expand(Natural(3), -16446),
            exact::Expand(one, -16445),
            exact::Expand(one, -16382),
            exact::Expand(Natural((std::uint64_t{1} << 63) - 1) * 2 + Natural(1), -16446),
        };
    }

    std::u16string Next(char16_t separator)
    {
        std::u16string text;
        if (r_.Chance(0.15))
            text += Controls();
        // One text in ten is built near a range limit and one in ten near the digit limit; the
        // other eight are general.
        switch (r_.Pick(0, 9)) {
        case 0:
            text += NearAnchor(separator);
            break;
        case 1:
            text += LongMantissa(separator);
            break;
        default:
            text += Generic(separator);
            break;
        }
        // The stray character goes in before the trailing controls are added, but it may land
        // among the leading ones. The result can still be a number; what to expect is left to the
        // model.
        if (r_.Chance(0.06))
            Mutate(text, separator);
        if (r_.Chance(0.15))
            text += Controls();
        return text;
    }

private:
    std::u16string Controls()
    {
        std::u16string controls;
        // The range takes in the null character and the blank, 32, so the texts must be passed on
        // with their length and not as terminated strings.
        for (long long k = r_.Pick(1, 3); k > 0; --k)
            controls.push_back(static_cast<char16_t>(r_.Pick(0, 32)));
        return controls;
    }

    std::u16string Sign()
    {
        const long long pick = r_.Pick(0, 5);
        return pick == 0 ? u"+" : pick == 1 ? u"-" : u"";
    }

    long long DigitCount()
    {
        // Nineteen digits fit in 64 bits, since 10^19 - 1 is below 2^64, while twenty may not; the
        // groups part at that point.
        switch (r_.Pick(0, 9)) {
        case 0: return 0;
        case 1: case 2: case 3: return r_.Pick(1, 5);
        case 4: case 5: case 6: return r_.Pick(6, 19);
        case 7: case 8: return r_.Pick(20, 40);
        default: return r_.Pick(41, 400);
        }
    }

    std::u16string Exponent()
    {
        std::u16string text = r_.Chance(0.5) ? u"E" : u"e";
        const long long sign = r_.Pick(0, 2);
        text += sign == 0 ? u"+" : sign == 1 ? u"-" : u"";
        if (r_.Chance(0.05))
            return text;  // no exponent digits
        long long value = 0;
        // The ranges lie on both sides of the exponent limit: 4999 is the last exponent that is
        // read, and from 5000 on a text is refused even when its mantissa is zero.
        switch (r_.Pick(0, 4)) {
        case 0: value = r_.Pick(0, 27); break;
        case 1: value = r_.Pick(0, 400); break;
        case 2: value = r_.Pick(4900, 4999); break;
        case 3: value = r_.Pick(5000, 99999); break;
        default: value = r_.Pick(0, 4999); break;
        }
        // Zeros in front of the exponent do not count towards its size: 1E0499 is 1E499.
        if (r_.Chance(0.1))
            text += U16(std::string(static_cast<std::size_t>(r_.Pick(1, 3)), '0'));
        return text + U16(std::to_string(value));
    }

    std::u16string Generic(char16_t separator)
    {
        std::u16string text = Sign();
        if (r_.Chance(0.1))
            text += U16(std::string(static_cast<std::size_t>(r_.Pick(1, 30)), '0'));
        // The count may be zero here and again after the separator, so some texts have no mantissa
        // digit at all, with or without a separator.
        text += U16(r_.Digits(DigitCount()));
        if (r_.Chance(0.7)) {
            // One separator in twenty is the wrong one of the two, which makes the text no number.
            text += r_.Chance(0.95) ? separator : (separator == u',' ? u'.' : u',');
            if (r_.Chance(0.1))
                text += U16(std::string(static_cast<std::size_t>(r_.Pick(1, 60)), '0'));
            text += U16(r_.Digits(DigitCount()));
        }
        // Without a separator these zeros multiply the integer by a power of ten; after one they
        // add digits but leave the value as it is.
        if (r_.Chance(0.15))
            text += U16(std::string(static_cast<std::size_t>(r_.Pick(1, 40)), '0'));
        if (r_.Chance(0.6))
            text += Exponent();
        return text;
    }

    // A prefix of an anchor's digits, perhaps one up in its last place.
    std::u16string NearAnchor(char16_t separator)
    {
        const exact::Decimal &anchor = anchors_[static_cast<std::size_t>(r_.Pick(0, static_cast<long long>(anchors_.size()) - 1))];
        const auto count = static_cast<std::size_t>(r_.Chance(0.1) ? r_.Pick(1, 4940) : r_.Pick(1, 40));
        // substr stops at the end of the digits, so a count beyond the anchor's length gives the
        // anchor itself.
        std::string digits = anchor.digits.substr(0, count);
        if (r_.Chance(0.5))
            digits = Increment(digits);
        // A carry out of the first digit adds a digit and the scale has to follow: 0.99 * 10^s,
        // one up in its last place, is 0.100 * 10^(s + 1).
        return Sign() + Scientific(digits, anchor.scale + (static_cast<long long>(digits.size()) > static_cast<long long>(count) ? 1 : 0), separator);
    }

    // Integers and fractions around the 4933-digit limit of the mantissa.
    std::u16string LongMantissa(char16_t separator)
    {
        const long long total = r_.Pick(4925, 4940);
        // These are the leading digits of the largest finite number. As a 4933-digit integer,
        // padding with zeros stays just below that number, while padding with nines goes past it.
        std::string digits = r_.Chance(0.5) ? std::string("1189731495357231765") : r_.Digits(r_.Pick(1, 25));
        // Leading zeros do not count towards the digit limit, so a zero in front would make the
        // counted length fall short of the total.
        if (digits[0] == '0')
            digits[0] = '1';
        digits.resize(static_cast<std::size_t>(total), r_.Chance(0.7) ? '0' : '9');
        std::u16string text = Sign();
        if (r_.Chance(0.5)) {
            // All digits before the separator.
            text += U16(digits);
            if (r_.Chance(0.3))
                text += separator;
        } else {
            // Everything after the separator, perhaps scaled back up.
            text += u'0';
            text += separator;
            text += U16(digits);
            if (r_.Chance(0.5)) {
                text += u'E';  // not u"E" + ...: GCC 12 at -O3 warns falsely of overlap (-Wrestrict)
                text += U16(std::to_string(r_.Pick(0, 4999)));
            }
        }
        return text;
    }

    void Mutate(std::u16string &text, char16_t separator)
    {
        static constexpr char16_t kStray[] = u"0123456789,.eE+- \tаЕx\u00a0";
        // std::size counts the terminating zero of the literal and Pick includes its upper bound,
        // so the last index to draw from is the size less two.
        const char16_t c = r_.Chance(0.2) ? separator : kStray[r_.Pick(0, static_cast<long long>(std::size(kStray)) - 2)];
        // The position may be one past the end. That is valid for an insertion but not for a
        // replacement, hence the check below; an empty text can only gain a character.
        const auto at = static_cast<std::size_t>(r_.Pick(0, static_cast<long long>(text.size())));
        if (at < text.size() && r_.Chance(0.5))
            text[at] = c;
        else
            text.insert(at, 1, c);
    }

    // Held by reference, so the generator must not outlive its Random, and draws made elsewhere
    // from the same one shift the texts that follow.
    Random &r_;
    std::vector<exact::Decimal> anchors_;
};

// Checks one text; on a mismatch fails the running test with the details.
bool ReadsLikeTheModel(std::u16string_view text, char16_t separator, std::uint64_t seed)
{
    // The core's trimming and the model's are separate functions, so the treatment of blanks and
    // controls at the ends is compared along with the reading.
    const auto got = numbertext::ParseNumber(numbertext::TrimControls(text), separator);
    const auto expected = exact::Read(exact::Trim(text), separator);
    if (Same(got, expected))
        return true;
    // qFail records the failure but does not leave the test function. The caller has to return
    // when it gets false, or the loops would go on reporting.
    QTest::qFail(qPrintable(QStringLiteral("%1 with separator '%2' (seed %3): got %4, expected %5")
                                .arg(Shown(text), QChar(separator), QString::number(seed), Describe(got), Describe(expected))),
                 __FILE__, __LINE__);
    return false;
}

}  // namespace

// The macro specializes a Qt template and so has to stand at global scope, outside the unnamed
// namespace that holds the type.
Q_DECLARE_METATYPE(Value)

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // The syntax examples, each with the comma and, mirrored, with the point.
    void readsExamples_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");  // C notation, or "none"
        const auto row = [](const char *text, const char *expected) {
            const QString comma = QString::fromUtf8(text);
            QString point = comma;
            // Swaps the two characters instead of replacing one, so that "1.5", refused under the
            // comma, becomes "1,5", refused under the point.
            for (QChar &c : point)
                c = c == u',' ? u'.' : c == u'.' ? u',' : c;
            QTest::addRow("%s ,", qPrintable(Shown(U16(comma)))) << comma << QChar(u',') << QString::fromLatin1(expected);
            QTest::addRow("%s .", qPrintable(Shown(U16(point)))) << point << QChar(u'.') << QString::fromLatin1(expected);
        };
        row(" 12,5 ", "12.5");
        row("\t7,25\r\n", "7.25");
        row("+3", "3");
        // The sign matters here, because the comparison is by encoding: a plain 0 would fail this
        // row.
        row("-0", "-0");
        row(",", "0");
        row("-,", "-0");
        row("5,", "5");
        row(",5", "0.5");
        row("2E", "2");
        row("2e+", "2");
        row("1e3", "1000");
        row("1,5E-7", "1.5e-7");
        row("0,0175", "0.0175");
        row("0,1", "0.1");
        row("123456789012345678901234567890", "123456789012345678901234567890");
        row("1E0499", "1e499");
        row("0E1000", "0");
        row("0E4999", "0");
        row("1E-4999", "0");
        row("1E-4940", "1e-4940");
        // These 15 digits are what the largest finite number is written as. They are cut below its
        // exact value, so the text written for it can be read again.
        row("1,18973149535723E4932", "1.18973149535723e4932");
        row("", "none");
        row("   ", "none");
        row("+", "none");
        row("-", "none");
        row("1.5", "none");
        row("1 000", "none");
        row("1,2,3", "none");
        row("--1", "none");
        row("E5", "none");
        row("12a", "none");
        // The C library would take this text and the next one as numbers; the core has neither hex
        // digits nor names for special values.
        row("0x10", "none");
        row("inf", "none");
        row("1Е3", "none");  // Cyrillic letter
        row("1E4999", "none");
        row("1E5000", "none");
        // The exponent limit holds in both directions: 1E-4999 above is accepted and gives zero,
        // while one more step down is refused.
        row("1E-5000", "none");
        row("0E5000", "none");
        row("1,2E4932", "none");
    }
    void readsExamples()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        const auto got = numbertext::ParseNumber(numbertext::TrimControls(U16(text)), separator.unicode());
        const std::optional<Extended> want = expected == u"none" ? std::nullopt : exact::Read(U16(expected), u'.');
        // Without this check a mistyped expected number would turn into an empty optional and pass
        // for an expected refusal.
        QVERIFY(expected == u"none" || want);
        QVERIFY2(Same(got, want), qPrintable(Describe(got) + QStringLiteral(" instead of ") + Describe(want)));
        // The model has to meet the same written examples, since the random tests below take it as
        // their measure.
        QVERIFY(Same(exact::Read(exact::Trim(U16(text)), separator.unicode()), want));
        // The C library agrees, where its long double is the format.
        if (const auto c = CRead(expected); want && c)
            QVERIFY2(Same(c, want), qPrintable(Describe(c) + QStringLiteral(" from strtold")));
    }

    // Seeded random texts of every kind, with both separators, bit for bit.
    void matchesTheModel()
    {
        const std::uint64_t seed = Seed();
        Random random(seed);
        TextGenerator generator(random);
        int cases = 0;
        for (; cases < 30000; ++cases) {
            const char16_t separator = cases % 2 == 0 ? u',' : u'.';
            if (!ReadsLikeTheModel(generator.Next(separator), separator, seed))
                return;
        }
        qInfo("%d random texts read, 0 mismatches (seed %llu)", cases, static_cast<unsigned long long>(seed));
    }

    // Exact midpoints between neighbouring extended numbers and the decimals
    // just below and above them, across the whole range, in the fast domain
    // (19 digits, power of ten within 27) and far outside it.
    void roundsTiesAndNearTies()
    {
        const std::uint64_t seed = Seed();
        Random random(seed);
        int cases = 0;
        const auto check = [&](const std::u16string &text) {
            ++cases;
            return ReadsLikeTheModel(text, cases % 2 ? u',' : u'.', seed);
        };
        for (int round = 0; round < 1500; ++round) {
            // The midpoint (2m + 1) * 2^(e - 1) of the quantum 2^e.
            const bool subnormal = round % 50 == 0;
            // Shifting right clears bit 63, as a subnormal needs; setting that bit instead gives a
            // normal significand.
            const std::uint64_t m = subnormal ? random.Bits() >> 1 : random.Bits() | (std::uint64_t{1} << 63);
            // -16445 is the exponent of the lowest bit in the subnormal range. The upper bound of
            // 16319 keeps the neighbour above the midpoint well inside the finite range.
            const long long e = subnormal ? -16445
                              : round % 10 == 0 ? random.Pick(-16445, 16319)
                                                : random.Pick(-160, 90);  // mostly within the fast domain
            const exact::Decimal midpoint = exact::Expand(Natural(m) * 2 + Natural(1), e - 1);
            const char16_t separator = cases % 2 ? u',' : u'.';
            if (midpoint.digits.size() <= 4933 && !check(Scientific(midpoint.digits, midpoint.scale, separator)))
                return;
            for (std::size_t count : {std::size_t{19}, std::size_t(random.Pick(20, 45))}) {
                // A cut needs at least one digit to drop. The shortened digits then do not exceed
                // the midpoint, and one more in their last place goes beyond it.
                if (count >= midpoint.digits.size())
                    continue;
                const std::string below = midpoint.digits.substr(0, count);
                const std::string above = Increment(below);
                const long long aboveScale = midpoint.scale + (above.size() > below.size() ? 1 : 0);
                if (!check(Scientific(below, midpoint.scale, separator)) || !check(Scientific(above, aboveScale, separator)))
                    return;
            }
        }
        // Exact ties inside the fast domain: s * 10^q with s * 5^q odd and of
        // 65 bits is halfway between two neighbours.
        for (long long q = 1; q <= 27; ++q) {
            std::uint64_t power = 1;  // 5^q
            for (long long k = 0; k < q; ++k)
                power *= 5;
            // For q = 27 the power is 7450580596923828125, which goes twice into 2^64 - 1, so low
            // is 3 and high is 5. For q = 1 the cap applies, which keeps s to 19 digits and inside
            // the signed range of Pick.
            const auto low = static_cast<long long>(~std::uint64_t{0} / power + 1);  // ceil(2^64 / 5^q)
            const auto high = static_cast<long long>(std::min<std::uint64_t>(~std::uint64_t{0} / power * 2 + 1, 4999999999999999999));
            for (int k = 0; k < 40; ++k) {
                // Doubling and adding one makes s odd. Its product with 5^q is then odd too, so a
                // 65-bit product has a one exactly one place below a 64-bit significand.
                const std::uint64_t s = static_cast<std::uint64_t>(random.Pick(low / 2, high / 2)) * 2 + 1;
                const Natural scaled = Natural(s) * Natural::PowerOf(5, q);
                // Halving the bounds can let s slip just outside the range. With q = 27, s = 3
                // gives about 2.2E19 and stays, while s = 5 gives about 3.7E19, beyond 2^65, and
                // is skipped.
                if (scaled < (Natural(1) << 64) || scaled >= (Natural(1) << 65))
                    continue;
                if (!check(U16(std::to_string(s) + "E" + std::to_string(q))))
                    return;
            }
        }
        if (!check(u"3E27") || !check(u"3000000000000000000000000000") || !check(u"3" + std::u16string(27, u'0') + u",0"))
            return;
        qInfo("%d tie and near-tie texts read, 0 mismatches (seed %llu)", cases, static_cast<unsigned long long>(seed));
    }

    // The range limits in the forms a user can type.
    void keepsTheRangeRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        const QString max = QString::fromStdString(exact::Expand(kLargest).digits);  // 4933 digits
        QTest::newRow("largest finite, all digits") << max << true;
        QTest::newRow("largest finite, as 0,...E4933") << QStringLiteral("0,") + max + QStringLiteral("E4933") << true;
        // The length is allowed, but the value is close to 10^4933 and so beyond the largest
        // finite number.
        QTest::newRow("4933 digits of nines") << QString(4933, u'9') << false;
        QTest::newRow("10^4932 written out") << u'1' + QString(4932, u'0') << true;
        QTest::newRow("10^4933 written out") << u'1' + QString(4933, u'0') << false;
        // The value is just 1, yet the text has 4934 digits that count, one over the limit; the
        // next row has 4933 and is read.
        QTest::newRow("all digits count, fraction zeros too") << QStringLiteral("1,") + QString(4933, u'0') << false;
        QTest::newRow("4932 fraction zeros") << QStringLiteral("1,") + QString(4932, u'0') << true;
        // The mantissa alone must be in range before the exponent applies: 2E4932 is too large,
        // although the scaled value would be 2.
        QTest::newRow("2 and 4932 zeros, scaled down") << u'2' + QString(4932, u'0') + QStringLiteral("E-4932") << false;
        QTest::newRow("leading zeros do not count") << QString(20000, u'0') + QStringLiteral("1") << true;
        QTest::newRow("leading fraction zeros do not count") << QStringLiteral("0,") + QString(20000, u'0') + QStringLiteral("1E4999") << true;
        // The zeros before the 5 do not count as digits, and the tiny value rounds to zero, so
        // this remains a number.
        QTest::newRow("a million fraction digits") << QStringLiteral("0,") + QString(1000000, u'0') + QStringLiteral("5") << true;
        QTest::newRow("a million integer digits") << QString(1000000, u'7') << false;
        const exact::Decimal threshold = exact::Expand(OverflowThreshold(), 16319);
        const std::string below = threshold.digits.substr(0, 30);
        QTest::newRow("just below the overflow threshold") << ToQString(Scientific(below, threshold.scale, u',')) << true;
        QTest::newRow("just above the overflow threshold") << ToQString(Scientific(Increment(below), threshold.scale, u',')) << false;
        // An exact tie would round to the even neighbour, which is 2^16384 and no longer finite,
        // so the threshold itself is already refused.
        QTest::newRow("the overflow threshold exactly") << ToQString(Scientific(threshold.digits, threshold.scale, u',')) << false;
        // Half the smallest subnormal is about 1.82260E-4951. This text rounds to zero and the
        // next one to the smallest subnormal; both count as numbers, and the model comparison
        // tells the two values apart.
        QTest::newRow("below half the smallest subnormal") << QStringLiteral("1,8225E-4951") << true;
        QTest::newRow("above half the smallest subnormal") << QStringLiteral("1,8226E-4951") << true;
    }
    void keepsTheRangeRules()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        const std::u16string u = U16(text);
        const auto got = numbertext::ParseNumber(u, u',');
        // The verdict is held against the table first and only then against the model, so an error
        // shared by core and model would still show.
        QCOMPARE(got.has_value(), number);
        QVERIFY(ReadsLikeTheModel(u, u',', 0));
    }

    // The exact 18-digit expansion, and the one from approximated powers of
    // ten wherever it answers, over random encodings of every exponent.
    void expandsTo18Digits()
    {
        const std::uint64_t seed = Seed();
        Random random(seed);
        int cases = 0;
        const auto check = [&](Extended magnitude) {
            ++cases;
            const exact::Decimal want = exact::RoundDigits(exact::Expand(magnitude), 18);
            const auto agrees = [&](const char *way, const numbertext::Digits18 &got) {
                // The 18 digits are built into a string with an explicit length, and the scale has
                // to match as well, since equal digits at another power of ten are another number.
                if (std::string(got.digits, 18) == want.digits && got.scale == want.scale)
                    return true;
                QTest::qFail(qPrintable(QStringLiteral("%1 (seed %2): %3 got %4E%5, expected %6E%7")
                                            .arg(Describe(magnitude), QString::number(seed), QString::fromLatin1(way),
                                                 QString::fromLatin1(got.digits, 18), QString::number(got.scale),
                                                 QString::fromStdString(want.digits), QString::number(want.scale))),
                             __FILE__, __LINE__);
                return false;
            };
            numbertext::Digits18 got;
            numbertext::ExpandTo18DigitsExact(magnitude, got);
            if (!agrees("exactly", got))
                return false;
            // ExpandTo18DigitsByPowers may decline by returning false, which is no failure: the
            // exact expansion has been checked by then. Once it does answer, it has to give the
            // same digits.
            return !numbertext::ExpandTo18DigitsByPowers(magnitude, got) || agrees("by powers", got);
        };
        // Two thirds of the exponents lie within 120 of the bias, which is from about 7.5E-37 to
        // 2.7E36; the rest are drawn from the whole normal range.
        for (int k = 0; k < 3000; ++k) {
            // Every exponent now and then, mostly the everyday ones.
            const unsigned exponent = k % 3 == 0 ? static_cast<unsigned>(random.Pick(1, 0x7ffe))
                                                 : static_cast<unsigned>(random.Pick(16383 - 120, 16383 + 120));
            if (!check(FromEncoding(false, exponent, random.Bits() | (std::uint64_t{1} << 63))))
                return;
        }
        // The shift is done before the or. It clears bit 63, and the added lowest bit rules out
        // zero, which has no first significant digit.
        for (int k = 0; k < 50; ++k)
            if (!check(FromEncoding(false, 0, random.Bits() >> 1 | 1)))  // subnormals
                return;
        // 19-digit integers ending in 5 are exact ties at 18 digits.
        for (int k = 0; k < 200; ++k) {
            // The upper bound keeps the product within 64 bits: 1844674407370955160 * 10 + 5 is
            // 18446744073709551605, ten below the largest value.
            const std::uint64_t tie = static_cast<std::uint64_t>(random.Pick(100000000000000000LL, 1844674407370955160LL)) * 10 + 5;
            if (!check(exact::FromInteger(tie)))
                return;
        }
        for (Extended edge : {kLargest, kSmallestNormal, kSmallestSubnormal, Extended(1), Literal("0.1"), Literal("1e15"),
                              Literal("999999999999999.5")})
            if (!check(edge))
                return;
        qInfo("%d expansions, 0 mismatches (seed %llu)", cases, static_cast<unsigned long long>(seed));
    }

    // The written text against the two-step rule, for random values and for
    // values whose 16th digit sits at the rounding boundary.
    void formatsByTheTwoStepRule()
    {
        const std::uint64_t seed = Seed();
        Random random(seed);
        int cases = 0;
        const auto check = [&](Extended value, char16_t separator) {
            ++cases;
            char16_t text[numbertext::kMaxFormattedLength];
            // FormatNumber returns the number of characters it wrote, and the string is built from
            // that length.
            const std::u16string got(text, numbertext::FormatNumber(value, separator, text));
            const std::u16string want = exact::FormatText(value, separator);
            if (got == want)
                return true;
            QTest::qFail(qPrintable(QStringLiteral("%1 (seed %2): wrote %3, expected %4")
                                        .arg(Describe(value), QString::number(seed), ToQString(got), ToQString(want))),
                         __FILE__, __LINE__);
            return false;
        };
        for (int k = 0; k < 3000; ++k) {
            const char16_t separator = k % 2 ? u',' : u'.';
            const unsigned exponent = k % 4 == 0 ? static_cast<unsigned>(random.Pick(0, 0x7ffe))
                                                 : static_cast<unsigned>(random.Pick(16383 - 70, 16383 + 70));
            // With exponent field 0 bit 63 is left to chance, so both subnormals and encodings
            // with a set leading bit come up. With other exponents it is forced on, as the value
            // would not be a valid number without it.
            const std::uint64_t significand = random.Bits() | (exponent != 0 ? std::uint64_t{1} << 63 : 0);
            if (!check(FromEncoding(random.Chance(0.3), exponent, significand), separator))
                return;
            // d1...d15 followed by 5 (or 4999...): the cut decides.
            const std::string digits = std::to_string(random.Pick(100000000000000LL, 999999999999999LL))
                                     + (random.Chance(0.5) ? "5" : "4999");
            // Subtracting the number of digits puts the value at 0.d1d2... times the drawn power
            // of ten. At most 19 digits and a small exponent are within the limits, so the result
            // can be dereferenced below.
            const auto boundary = numbertext::ParseNumber(
                U16(digits + "E" + std::to_string(random.Pick(-40, 25) - static_cast<long long>(digits.size()))), u',');
            // Rounding to 18 digits first turns a tail of 4999 into 500, which then lifts the 15th
            // digit; rounding to 15 digits at once would have left it alone.
            if (!check(*boundary, separator))
                return;
        }
        qInfo("%d texts written, 0 mismatches (seed %llu)", cases, static_cast<unsigned long long>(seed));
    }

    // An exact decimal written from its digits is the text of the number
    // nearest to it: random decimals of up to 15 digits, from 0,0001 up.
    void formatsExactDecimalsAsTheNearest()
    {
        const std::uint64_t seed = Seed();
        Random random(seed);
        for (int k = 0; k < 20000; ++k) {
            const int decimals = static_cast<int>(random.Pick(0, 15));
            // The lower bound keeps nonzero values at 0.0001 or above: with 15 decimals there are
            // at least 12 digits, so at least 10^11 * 10^-15 = 10^-4.
            const int digits = static_cast<int>(random.Pick(std::max(1, decimals - 3), 15));
            // One case in a hundred is zero. The others start with a digit from 1 to 9, so they
            // have exactly the drawn number of digits.
            std::uint64_t value = k % 100 == 0 ? 0 : static_cast<std::uint64_t>(random.Pick(1, 9));
            for (int d = 1; d < digits && value != 0; ++d)
                value = value * 10 + static_cast<std::uint64_t>(random.Chance(0.3) ? 0 : random.Pick(0, 9));
            const std::string decimal = std::to_string(value) + "E-" + std::to_string(decimals);
            char16_t written[numbertext::kMaxFormattedLength], nearest[numbertext::kMaxFormattedLength];
            const std::u16string got(written, numbertext::FormatDecimal(value, decimals, u',', written));
            // FormatDecimal gets the integer and its number of decimals, while this side goes
            // through the nearest extended number. The text read here has an exponent but no
            // separator, so the point passed to ParseNumber has no effect.
            const std::u16string want(nearest, numbertext::FormatNumber(*numbertext::ParseNumber(U16(decimal), u'.'), u',', nearest));
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("%1 (seed %2): wrote %3, the nearest number is %4")
                                     .arg(QString::fromStdString(decimal), QString::number(seed), ToQString(got), ToQString(want))));
        }
    }

    // The worked examples, values as extended arithmetic gives them.
    void formatsWorkedExamples_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, Extended value, const char *text) {
            QTest::newRow(name) << Value{value} << QString::fromUtf8(text);
        };
        const Extended one = 1, two = 2, three = 3;  // computed at run time, as a panel does
        row("0.889", Literal("0.889"), "0,889");
        row("1/3", one / three, "0,333333333333333");
        row("2/3", two * one / three, "0,666666666666667");
        row("0.1 + 0.2", Literal("0.1") + one * Literal("0.2"), "0,3");
        row("0.0001", Literal("0.0001"), "0,0001");
        row("0.00001", Literal("0.00001"), "1E-5");
        // The switch to exponent notation depends on the value being below 0.0001, however close
        // to it.
        row("0.0000999999", Literal("0.0000999999"), "9,99999E-5");
        row("1.5e-7", Literal("1.5e-7"), "1,5E-7");
        row("0.0175 / 3", Literal("0.0175") * one / three, "0,00583333333333333");
        row("100", Extended(100), "100");
        row("10^14", Literal("1e14"), "100000000000000");
        row("999999999999999", Literal("999999999999999"), "999999999999999");
        row("999999999999999.5", Literal("999999999999999.5"), "1E15");
        row("10^15", Literal("1e15"), "1E15");
        row("10^20", Literal("1e20"), "1E20");
        row("123456789012345678", Literal("123456789012345678"), "1,23456789012346E17");
        row("123456789012345.67", Literal("123456789012345.67"), "123456789012346");
        // The 16th digit is a 5 and rounds up, though the digit before it is even: ...3445 becomes
        // ...345.
        row("0.1234567890123445", Literal("0.1234567890123445"), "0,123456789012345");
        row("-2.5", Literal("-2.5"), "-2,5");
        row("-0.000123", Literal("-0.000123"), "-0,000123");
        row("minus zero", -Extended(0), "0");
        row("smallest normal", kSmallestNormal, "3,36210314311209E-4932");
        // One step below the smallest normal number the text is already zero, so this row and the
        // one above mark the exact place of the cut-off.
        row("largest subnormal", kSmallestNormal - kSmallestSubnormal, "0");
        row("10^-4940", Literal("1e-4940"), "0");
        // The carry runs through the nines and adds a digit before the separator, so the result is
        // a plain 10 without a fraction.
        row("9.99999999999999999", Literal("9.99999999999999999"), "10");
        row("largest finite", -kLargest, "-1,18973149535723E4932");
        row("infinity", FromEncoding(true, 0x7fff, std::uint64_t{1} << 63), "-INF");
        // 3 << 62 sets the leading bit and the one below it. The leading bit alone means infinity,
        // as in the row above, and a missing leading bit, as in the row below, is written as NAN
        // too.
        row("not a number", FromEncoding(false, 0x7fff, std::uint64_t{3} << 62), "NAN");
        row("pseudo-infinity", FromEncoding(false, 0x7fff, 0), "NAN");
        // A nonzero exponent without the leading bit is no valid encoding in this format and is
        // written as NAN, although its bits would give a finite value.
        row("unnormal", FromEncoding(false, 16383, 12345), "NAN");
        // Exponent field 0 with the leading bit set has the scale of field 1, so this is the value
        // of the smallest normal number. The next row has 1.25 times that significand, and 3.3621
        // * 1.25 = 4.2026.
        row("pseudo-denormal", FromEncoding(false, 0, std::uint64_t{1} << 63), "3,36210314311209E-4932");
        row("pseudo-denormal with fraction", FromEncoding(false, 0, 0xa000000000000000), "4,20262892889012E-4932");
    }
    void formatsWorkedExamples()
    {
        QFETCH(Value, value);
        QFETCH(QString, text);
        char16_t out[numbertext::kMaxFormattedLength];
        // The buffer is filled while the argument is being built, before ToQString reads it, and
        // can be used again for the second separator.
        QCOMPARE(ToQString({out, numbertext::FormatNumber(value.value, u',', out)}), text);
        QString point = text;
        // The expected texts hold the comma only as separator, so replacing it gives the whole
        // text under the point.
        point.replace(u',', u'.');
        QCOMPARE(ToQString({out, numbertext::FormatNumber(value.value, u'.', out)}), point);
    }

    // The formulas' constants are the extended numbers nearest to their decimals.
    void constantsAreTheNearest_data()
    {
        QTest::addColumn<Value>("constant");
        QTest::addColumn<QString>("text");
        QTest::newRow("0,785") << Value{kDiameterToArea} << "0,785";
        QTest::newRow("1,27") << Value{kAreaToDiameterSquared} << "1,27";
        QTest::newRow("0,005") << Value{kFusingAllowance} << "0,005";
        QTest::newRow("0,0254") << Value{kMilInMillimetres} << "0,0254";
    }
    void constantsAreTheNearest()
    {
        QFETCH(Value, constant);
        QFETCH(QString, text);
        // The constant is compared bit for bit with both the core's reading and the model's, so a
        // wrong last bit cannot hide behind the same slip in one reader.
        QVERIFY(Same(constant.value, numbertext::ParseNumber(U16(text), u',')));
        QVERIFY(Same(constant.value, exact::Read(U16(text), u',')));
    }
};

VELTARIN_TEST_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
