// The two arithmetic backends of the extended number against each other: the
// x87 unit and MPFR must give the same encoding and the same error kind for
// every operation, over a million random operations across the normal,
// subnormal and overflow ranges, zeros, negatives and the encodings the x87
// unit rejects. Also: the error rules on their edge cases, the comparisons,
// and the x87 control word that PrepareArithmetic sets.
//
// The random operations are seeded; VELTARIN_SEED=<number> replays a run.

#include "support/BackendRun.h"
#include "support/TestSupport.h"

#include "core/Extended.h"
#include "core/ExtendedMpfr.h"
#include "core/ExtendedX87.h"
#include "core/CableSection.h"
#include "core/FaultLoop.h"
#include "core/HeaterCoil.h"
#include "core/NumberText.h"
#include "core/WireConstants.h"
#include "core/WireGauges.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

// The macro has to stand before mpfr.h is included: with it the header declares the functions that
// take uintmax_t, and gaugeRatiosCorrectlyRounded needs two of them, mpfr_set_uj_2exp and
// mpfr_get_uj.
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

namespace {

using extended::Make;

using backendrun::Operation;
using backendrun::Outcome;
using backendrun::Run;

// Both fields are zero-padded to full width, four and sixteen hexadecimal digits, so equal texts
// mean equal bits. One third reads 3ffd:aaaaaaaaaaaaaaab, and the sign shows in the first digit,
// as in c01e for a negative number.
QString Hex(ExtendedEncoding e)
{
    return QStringLiteral("%1:%2").arg(e.signAndExponent, 4, 16, QChar(u'0')).arg(e.significand, 16, 16, QChar(u'0'));
}

// The error's name takes the place of the result, so one text column in the data tables can expect
// either an encoding or an error kind.
QString Describe(const Outcome &outcome)
{
    return outcome.error ? QString::fromLatin1(backendrun::ErrorName(outcome.error)) : Hex(outcome.result);
}

// The table is indexed by the enumerator's value, so its order must follow that of Operation, and
// a new operation needs an entry here as well as a wider range in backendsAgree.
const char *Symbol(Operation operation)
{
    static constexpr const char *kSymbols[] = {"+", "-", "*", "/", "sqrt"};
    return kSymbols[static_cast<int>(operation)];
}

// The variable is read as a decimal number. When it is unset or does not parse, the fixed default
// is used, so a plain run repeats the same operands too.
std::uint64_t Seed()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("VELTARIN_SEED").toULongLong(&ok);
    return ok ? seed : 20240717;
}

constexpr int kBias = extended::kBias;
// The largest biased exponent of a finite number; 0x7fff above it is kept for infinities and NaNs.
constexpr int kMaxExponent = 0x7ffe;
// Bit 63 of the significand. The format stores this leading bit explicitly, which is why encodings
// that contradict their exponent can exist at all.
constexpr std::uint64_t kTop = extended::kIntegerBit;

// Operands of every kind a calculation can meet, and some it cannot.
class OperandGenerator {
public:
    // Every draw advances this one engine, so adding, removing or reordering a draw changes all
    // operands after it, and a seed noted from an earlier run then no longer reproduces its
    // failure.
    explicit OperandGenerator(std::uint64_t seed) : engine_(seed) {}

    // Both ends are included, so a random index into n entries is Pick(0, n - 1).
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    // A significand with its integer bit: all bits random, or only the top
    // few, so that exact results and exact ties come up.
    std::uint64_t Significand()
    {
        const std::uint64_t bits = engine_() | kTop;
        // The mask clears between 1 and 62 low bits. At 62 just bits 63 and 62 are left, so the
        // integer bit set above survives in each case.
        return Chance(0.3) ? bits & ~((std::uint64_t{1} << Pick(1, 62)) - 1) : bits;
    }

    ExtendedEncoding Any()
    {
        // The sign is drawn before the kind, so it takes its place in the sequence even for the
        // small integers, which bring their own sign.
        const bool negative = Chance(0.3);
        // Seven kinds have one chance in twenty each, and the remaining thirteen in twenty go to
        // the everyday range.
        switch (Pick(0, 19)) {
        case 0: return Make(negative, 0, 0);
        // Shifting by at least one place clears the integer bit, which an exponent of zero
        // requires of a true subnormal. A shift of 63 leaves one bit, so zero can come up here as
        // well.
        case 1: return Make(negative, 0, engine_() >> Pick(1, 63));                   // subnormal
        case 2: return Make(negative, kMaxExponent - Pick(0, 70), Significand());     // huge
        case 3: return Make(negative, 1 + Pick(0, 70), Significand());                // tiny
        case 4: return Make(negative, Pick(1, kMaxExponent), Significand());          // anywhere
        case 5: return Extended(Pick(-1000, 1000)).Encoding();                       // small integers
        case 6: return Rare(negative);
        // Exponents 70 either side of the bias let two operands lie up to 140 binary places apart,
        // further than the 64 bits of a significand, so sums in which the smaller operand only
        // affects rounding are covered.
        default: return Make(negative, kBias + Pick(-70, 70), Significand());       // everyday
        }
    }

    // A second operand that puts the result near a limit: cancellation, or a
    // product or quotient near overflow or the subnormal range.
    ExtendedEncoding Partner(Operation operation, ExtendedEncoding a)
    {
        // The exponent is taken as stored, so it is 0 for zeros and subnormals and 0x7fff for
        // infinities and NaNs; the clamps below also keep the partner's exponent normal for those.
        const int ea = extended::BiasedExponent(a);
        const bool negative = Chance(0.5);
        switch (operation) {
        case Operation::Add:
        case Operation::Subtract: {
            // Starting from a itself with a random sign makes the operation either cancel nearly
            // everything or nearly double the operand, whichever of addition and subtraction it
            // is.
            ExtendedEncoding b = extended::WithSign(a, negative);
            // Flips none up to all but the top of the low bits: a shift of 64
            // leaves the significand as it is, for exact cancellation.
            const int shift = Pick(1, 64);
            // Shifting a 64-bit value by 64 is undefined in C++, so that draw skips the change
            // instead of computing it.
            if (shift < 64)
                b.significand ^= engine_() >> shift;
            // With a nonzero exponent the integer bit is put back, in case a was one of the rare
            // encodings without it. With a zero exponent it is left alone, or a subnormal would
            // turn into a pseudo-denormal.
            if (ea != 0)
                b.significand |= kTop;
            return b;
        }
        case Operation::Multiply: {
            // The target is the biased exponent wanted for the result: within 2 of the largest
            // finite one, or from 3 down to -66. Subnormals reach down to -62 on this scale, so
            // the lowest targets lie below the smallest of them and round away.
            const int target = Chance(0.5) ? kMaxExponent + Pick(-2, 2) : Pick(-66, 3);
            // A product's biased exponent is about ea + eb - kBias, solved here for eb. With ea =
            // 16393 and a target of 32766, eb = 32766 + 16383 - 16393 = 32756. The clamp gives up
            // the target when no normal partner can reach it.
            return Make(negative, std::clamp(target + kBias - ea, 1, kMaxExponent), Significand());
        }
        // Square root lands here along with division.
        default: {
            const int target = Chance(0.5) ? kMaxExponent + Pick(-2, 2) : Pick(-66, 3);
            // A quotient's biased exponent is about ea - eb + kBias, solved for eb. With ea =
            // 16383 and a target of 3, eb = 16383 - 3 + 16383 = 32763; with a target of 32766 the
            // sum is 0 and the clamp raises it to 1.
            return Make(negative, std::clamp(ea - target + kBias, 1, kMaxExponent), Significand());
        }
        }
    }

private:
    ExtendedEncoding Rare(bool negative)
    {
        // The first four kinds have one chance in seven each, and pseudo-denormals take the other
        // three.
        switch (Pick(0, 6)) {
        case 0: return extended::WithSign(extended::kInfinity, negative);
        // The last bit is forced on, because a zero fraction would make this an infinity. The
        // shift by two leaves bit 62 clear, which makes it a signalling NaN; the quiet kind is in
        // the edge tables.
        case 1: return Make(negative, 0x7fff, kTop | (engine_() >> 2) | 1);     // NaN
        // The shift clears the integer bit, which a real infinity or NaN must have set.
        case 2: return Make(negative, 0x7fff, engine_() >> 1);                  // pseudo-NaN, pseudo-infinity
        case 3: return Make(negative, Pick(1, kMaxExponent), engine_() >> 1);   // unnormal, pseudo-zero
        // The integer bit is set although the exponent is zero. Unlike the unnormals this is a
        // valid operand, with the value it would have under exponent 1.
        default: return Make(negative, 0, engine_() | kTop);                    // pseudo-denormal
        }
    }

    std::mt19937_64 engine_;
};

// a ^ b through a backend and the checked arithmetic.
template <class Backend>
Outcome Power(ExtendedEncoding a, ExtendedEncoding b)
{
    // The conversions stand inside the block as well, so an error raised while loading an operand
    // counts as the outcome. Exceptions of other types are not caught and end the test.
    try {
        return {std::nullopt, Backend::ToEncoding(CheckedArithmetic<Backend>::Power(Backend::FromEncoding(a), Backend::FromEncoding(b)))};
    } catch (const Exception &error) {
        return {error.kind(), {}};
    }
}

// One backend's number under the calculator's error rules, so that the
// core's formulas written over any number run on either backend.
template <class Backend>
class BackendNumber {
public:
    BackendNumber() = default;
    // Implicit on purpose of use: a formula written over any number may mix plain integers with
    // it, and WindOn relies on it for the factor 2.
    BackendNumber(int value) : value_(Backend::FromInteger(value)) {}  // NOLINT: as Extended's
    static BackendNumber FromEncoding(ExtendedEncoding encoding) { return Of(Backend::FromEncoding(encoding)); }
    // Results are compared through this encoding, since the two backends may hold their values in
    // different storage types.
    ExtendedEncoding Encoding() const { return Backend::ToEncoding(value_); }

    // Each operator goes through the checked arithmetic, so an error leaves a formula as an
    // Exception at the operation that caused it. That is what lets the runs below record how far
    // each backend came.
    friend BackendNumber operator+(BackendNumber a, BackendNumber b) { return Of(Checked::Add(a.value_, b.value_)); }
    friend BackendNumber operator-(BackendNumber a, BackendNumber b) { return Of(Checked::Subtract(a.value_, b.value_)); }
    friend BackendNumber operator*(BackendNumber a, BackendNumber b) { return Of(Checked::Multiply(a.value_, b.value_)); }
    friend BackendNumber operator/(BackendNumber a, BackendNumber b) { return Of(Checked::Divide(a.value_, b.value_)); }
    // Being a friend defined in the class, it is found through its argument's type, so a formula
    // calling plain sqrt gets this one for either backend.
    friend BackendNumber sqrt(BackendNumber a) { return Of(Checked::SquareRoot(a.value_)); }
    // Equal by their encodings, as two numbers that are neither zero nor NaN are.
    friend bool operator==(BackendNumber a, BackendNumber b) { return a.Encoding() == b.Encoding(); }

private:
    using Checked = CheckedArithmetic<Backend>;
    // Wraps a raw backend value without the public integer constructor, which could otherwise
    // accept an arithmetic storage type by converting it to int and dropping the fraction.
    static BackendNumber Of(typename Backend::Storage value)
    {
        BackendNumber number;
        number.value_ = value;
        return number;
    }
    typename Backend::Storage value_{};
};

// A heater's coil on one backend: each step's encoding as it comes, and the
// error that ended it, if any. Without a pitch, s = 2 × d as the heater takes it.
struct CoilRun {
    // The defaulted comparison covers the steps as well as the error, so two runs that fail alike
    // but after a different number of steps, or with one differing step, count as a mismatch.
    std::vector<ExtendedEncoding> steps;
    std::optional<ErrorKind> error;
    friend bool operator==(const CoilRun &, const CoilRun &) = default;
};

// Runs the core's own template on one backend. The pitch argument is ignored unless pitchGiven is
// set.
template <class Backend>
CoilRun WindOn(ExtendedEncoding mandrel, ExtendedEncoding wire, ExtendedEncoding pitch, bool pitchGiven, ExtendedEncoding length)
{
    using Number = BackendNumber<Backend>;
    CoilRun run;
    try {
        const Number d = Number::FromEncoding(wire);
        // Doubling the wire is itself checked arithmetic and can overflow for an extreme operand,
        // so it belongs inside the try block.
        const Number s = pitchGiven ? Number::FromEncoding(pitch) : Number(2) * d;
        // The pitch is recorded before the winding starts, so it is the first step in the list
        // even when WindCoil fails at once.
        run.steps.push_back(s.Encoding());
        // The callback writes straight into run, so the steps reported before an exception are
        // kept and still compared.
        calc::WindCoil(Number::FromEncoding(mandrel), d, s, Number::FromEncoding(length),
                       [&run](std::u16string_view, Number value, std::u16string_view) { run.steps.push_back(value.Encoding()); });
    } catch (const Exception &error) {
        run.error = error.kind();
    }
    return run;
}

// The optional error is passed on as it is, so ErrorName has to accept an empty one.
QString Described(const CoilRun &run)
{
    QStringList steps;
    for (ExtendedEncoding step : run.steps)
        steps << Hex(step);
    return steps.join(u' ') + u' ' + QString::fromLatin1(backendrun::ErrorName(run.error));
}

// A size in kcmil's diameter on one backend, each step's encoding as it comes.
template <class Backend>
std::vector<ExtendedEncoding> KcmilOn(ExtendedEncoding kcmil)
{
    using Number = BackendNumber<Backend>;
    std::vector<ExtendedEncoding> steps;
    // No exception is caught here, unlike in WindOn: the caller passes the program's own sizes,
    // for which an error would itself be a failure.
    calc::KcmilDiameter(Number::FromEncoding(kcmil),
                        [&steps](std::u16string_view, Number value, std::u16string_view) { steps.push_back(value.Encoding()); });
    return steps;
}

// A section's arithmetic on one backend: the design current from a power,
// the temperature factor and a permissible current, or the error that ended it.
struct SectionRun {
    // Stays empty when an error ended the run before the current was found, which keeps a missing
    // current apart from a current of zero.
    std::optional<ExtendedEncoding> current;
    int temperature = 0;
    ExtendedEncoding permissible;
    std::optional<ErrorKind> error;
    friend bool operator==(const SectionRun &, const SectionRun &) = default;
};

template <class Backend>
SectionRun SectionOn(ExtendedEncoding power, ExtendedEncoding voltage, ExtendedEncoding cosPhi, bool threePhase,
                     ExtendedEncoding ambient, int reference, std::int64_t millionths)
{
    using Number = BackendNumber<Backend>;
    SectionRun run;
    try {
        // The permissible current and the temperature factor come before the design current, so an
        // overflow or a zero voltage in the last step still leaves the first two to be compared.
        run.permissible = calc::FromMillionths<Number>(millionths).Encoding();
        run.temperature = calc::TemperatureFactor(Number::FromEncoding(ambient), reference);
        run.current = calc::DesignCurrent(Number::FromEncoding(power), Number::FromEncoding(voltage), Number::FromEncoding(cosPhi),
                                          threePhase).Encoding();
    } catch (const Exception &error) {
        run.error = error.kind();
    }
    return run;
}

// A dash marks the current that was not reached.
QString Described(const SectionRun &run)
{
    return (run.current ? Hex(*run.current) : QStringLiteral("-")) + QStringLiteral(" kt %1 ").arg(run.temperature) +
           Hex(run.permissible) + u' ' + QString::fromLatin1(backendrun::ErrorName(run.error));
}

// A fault loop's arithmetic on one backend, in the order the core runs it
// (U0, pθ, z, Ze from Ik0, Zл, Zs, Ik, Ia, Zs,max, Lmax, Smin by time and by
// I²t), then a motor's design current with its efficiency: each step's
// encoding as it comes, and the error that ended it.
struct FaultRun {
    std::vector<ExtendedEncoding> steps;
    std::optional<ErrorKind> error;
    friend bool operator==(const FaultRun &, const FaultRun &) = default;
};

enum FaultInput { kU, kP, kAlpha, kTheta, kS, kSpe, kIk0, kL, kC, kIn, kT, kE, kPower, kCos, kEta, kFaultInputs };

template <class Backend>
FaultRun FaultOn(const std::array<ExtendedEncoding, kFaultInputs> &in, bool threePhase, int multiple, int k)
{
    using Number = BackendNumber<Backend>;
    const auto n = [&in](FaultInput i) { return Number::FromEncoding(in[i]); };
    FaultRun run;
    const auto step = [&run](Number value) {
        run.steps.push_back(value.Encoding());
        return value;
    };
    try {
        const Number u0 = step(calc::PhaseVoltage(n(kU), threePhase));
        const Number hot = step(calc::HotResistivity(n(kP), n(kAlpha), n(kTheta)));
        const Number z = step(calc::LoopPerMetre(hot, n(kS), n(kSpe)));
        const Number ze = step(u0 / n(kIk0));
        const Number loop = step(ze + step(z * n(kL)));
        const Number ik = step(calc::OverLoop(n(kC), u0, loop));
        const Number ia = step(Number(multiple) * n(kIn));
        const Number maxLoop = step(calc::OverLoop(n(kC), u0, ia));
        step(calc::MaxLength(maxLoop, ze, z));
        step(calc::MinPeAreaByTime(ik, n(kT), k));
        step(calc::MinPeAreaByLetThrough(n(kE), k));
        step(calc::DesignCurrent(n(kPower), n(kU), n(kCos), threePhase, std::optional<Number>(n(kEta))));
    } catch (const Exception &error) {
        run.error = error.kind();
    }
    return run;
}

QString Described(const FaultRun &run)
{
    QStringList steps;
    for (ExtendedEncoding step : run.steps)
        steps << Hex(step);
    return steps.join(u' ') + u' ' + QString::fromLatin1(backendrun::ErrorName(run.error));
}

// All 64 significand bits are set, so adding even half of the last unit carries out of the
// significand and past the range.
constexpr ExtendedEncoding kLargest = Make(false, kMaxExponent, ~std::uint64_t{0});
constexpr ExtendedEncoding kSmallestNormal = Make(false, 1, kTop);
// One unit in the last place at the bottom of the range: 2 to the power 1 - 16383 - 63 = -16445,
// as the power table uses it.
constexpr ExtendedEncoding kSmallestSubnormal = Make(false, 0, 1);

}  // namespace

// These make the types usable in test data columns and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and before the
// first use.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(ExtendedEncoding)

class ExtendedBackendsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the others, so the x87 control word is set before any result
    // is compared.
    void initTestCase() { PrepareArithmetic(); }

    // A million random operations, bit for bit and kind for kind.
    void backendsAgree()
    {
        const std::uint64_t seed = Seed();
        OperandGenerator random(seed);
        int errors = 0;
        constexpr int kOperations = 1000000;
        for (int k = 0; k < kOperations; ++k) {
            // The cast relies on the five operations having the values 0 to 4.
            const auto operation = static_cast<Operation>(random.Pick(0, 4));
            const ExtendedEncoding a = random.Any();
            // A quarter of the pairs are matched to the first operand, because two independent
            // draws would seldom cancel or land right at a limit.
            const ExtendedEncoding b = random.Chance(0.25) ? random.Partner(operation, a) : random.Any();
            const Outcome x87 = Run<X87Backend>(operation, a, b);
            const Outcome mpfr = Run<MpfrBackend>(operation, a, b);
            // QFAIL returns from the slot, so the first mismatch ends the run, and the line with 0
            // mismatches below is printed just when there were none.
            if (x87 != mpfr)
                QFAIL(qPrintable(QStringLiteral("operation %1 (seed %2): %3 %4 %5: x87 %6, MPFR %7")
                                     .arg(k).arg(seed)
                                     .arg(Hex(a), QString::fromLatin1(Symbol(operation)), Hex(b), Describe(x87), Describe(mpfr))));
            // Counting one side is enough, since both outcomes have just been found equal. The
            // total shows how much of the run went to the error rules.
            errors += x87.error ? 1 : 0;
        }
        qInfo("%d random operations, %d of them errors, 0 mismatches (seed %llu)", kOperations, errors,
              static_cast<unsigned long long>(seed));
    }

    // The unit's own comparison against the portable one, over random pairs
    // of every kind: zeros of both signs, pseudo-denormals and their normal twins,
    // neighbours and the encodings the unit rejects among them.
    void comparisonsAgree()
    {
        const std::uint64_t seed = Seed();
        OperandGenerator random(seed);
        for (int k = 0; k < 1000000; ++k) {
            const ExtendedEncoding a = random.Any();
            ExtendedEncoding b = random.Any();
            switch (random.Pick(0, 3)) {
            case 0: b = extended::WithSign(a, random.Chance(0.5)); break;
            case 1: b = {a.significand + static_cast<std::uint64_t>(random.Pick(-1, 1)), a.signAndExponent}; break;
            case 2: b = {a.significand, static_cast<std::uint16_t>(a.signAndExponent ^ 1)}; break;  // pseudo-denormal twins
            default: break;
            }
            const auto x = X87Backend::FromEncoding(a), y = X87Backend::FromEncoding(b);
            const bool x87[] = {X87Backend::Equal(x, y), X87Backend::Less(x, y), X87Backend::Less(y, x),
                                X87Backend::LessOrEqual(x, y), X87Backend::LessOrEqual(y, x)};
            const bool mpfr[] = {MpfrBackend::Equal(a, b), MpfrBackend::Less(a, b), MpfrBackend::Less(b, a),
                                 MpfrBackend::LessOrEqual(a, b), MpfrBackend::LessOrEqual(b, a)};
            if (!std::equal(std::begin(x87), std::end(x87), std::begin(mpfr)))
                QFAIL(qPrintable(QStringLiteral("pair %1 (seed %2): %3 and %4 ordered differently")
                                     .arg(k).arg(seed).arg(Hex(a), Hex(b))));
        }
    }

    // The power, on both backends' error rules, for random operands of every kind.
    void powersAgree()
    {
        const std::uint64_t seed = Seed();
        OperandGenerator random(seed);
        for (int k = 0; k < 100000; ++k) {
            const ExtendedEncoding a = random.Any();
            // Half of the exponents have a magnitude from 2^-70 to just under 2^15. With base 2
            // the upper end passes 16384, so overflow and, with the sign negative, underflow are
            // both reached.
            const ExtendedEncoding b = random.Chance(0.5) ? Make(random.Chance(0.5), kBias + random.Pick(-70, 14), random.Significand()) : random.Any();
            const Outcome x87 = Power<X87Backend>(a, b);
            const Outcome mpfr = Power<MpfrBackend>(a, b);
            if (x87 != mpfr)
                QFAIL(qPrintable(QStringLiteral("power %1 (seed %2): %3 ^ %4: x87 %5, MPFR %6")
                                     .arg(k).arg(seed).arg(Hex(a), Hex(b), Describe(x87), Describe(mpfr))));
        }
    }

    // A heater's coil, step by step, over random rows: mostly sizes a coil
    // has (a mandrel of 0,01 to 1000 mm, a wire of 0,001 to 10 mm and 1 mm
    // to 10 km, a pitch given or 2 × d), some of every kind.
    void coilsAgree()
    {
        const std::uint64_t seed = Seed();
        OperandGenerator random(seed);
        // An exponent e gives a value from 2^e to just under 2^(e + 1), so size(-10, 3) runs from
        // about 0.00098 to just under 16. One draw in ten comes from Any instead and brings zeros,
        // negatives and invalid encodings.
        const auto size = [&random](int lowest, int highest) {
            return random.Chance(0.9) ? Make(false, kBias + random.Pick(lowest, highest), random.Significand()) : random.Any();
        };
        int errors = 0;
        constexpr int kRows = 100000;
        for (int k = 0; k < kRows; ++k) {
            const ExtendedEncoding mandrel = size(-7, 10), wire = size(-10, 3), length = size(-10, 13);
            // The pitch is drawn even for rows that will not use it, so each row takes its draws
            // in the same order.
            const ExtendedEncoding pitch = size(-10, 4);
            const bool pitchGiven = random.Chance(0.5);
            const CoilRun x87 = WindOn<X87Backend>(mandrel, wire, pitch, pitchGiven, length);
            const CoilRun mpfr = WindOn<MpfrBackend>(mandrel, wire, pitch, pitchGiven, length);
            if (!(x87 == mpfr))
                QFAIL(qPrintable(QStringLiteral("coil %1 (seed %2): D %3, d %4, s %5, L %6: x87 %7; MPFR %8")
                                     .arg(k).arg(seed)
                                     .arg(Hex(mandrel), Hex(wire), pitchGiven ? Hex(pitch) : QStringLiteral("2 × d"), Hex(length),
                                          Described(x87), Described(mpfr))));
            errors += x87.error ? 1 : 0;
        }
        qInfo("%d random coils, %d of them errors, 0 mismatches (seed %llu)", kRows, errors, static_cast<unsigned long long>(seed));
    }

    // Each AWG size in kcmil, step by step: the same bits on both backends,
    // and the diameter the program gives.
    void kcmilSizesAgree()
    {
        const auto names = calc::GaugeSizeNames(calc::GaugeSeries::Awg);
        int sizes = 0;
        // The loop expects the kcmil sizes at the front of the list and stops at the first name
        // without that suffix. It has no bound of its own, so some other name must follow them.
        for (std::size_t size = 0; names[size].ends_with(calc::kKcmil); ++size, ++sizes) {
            const std::u16string_view number = names[size].substr(0, names[size].find(u' '));
            // The result is dereferenced unchecked: the text before the blank has to be a number
            // that parses with a comma as decimal separator.
            const ExtendedEncoding kcmil = numbertext::ParseNumber(number, u',')->Encoding();
            const std::vector<ExtendedEncoding> x87 = KcmilOn<X87Backend>(kcmil), mpfr = KcmilOn<MpfrBackend>(kcmil);
            // The diameter formula reports three values, the last of them the diameter, which the
            // comparison with the program's figure below takes as back().
            QCOMPARE(x87.size(), std::size_t{3});
            for (std::size_t step = 0; step < x87.size(); ++step)
                QCOMPARE(Hex(x87[step]), Hex(mpfr[step]));
            const calc::GaugeOutcome program = calc::GaugeSize(calc::GaugeSeries::Awg, size, std::nullopt, u',');
            QCOMPARE(Hex(program.figures.diameter.Encoding()), Hex(x87.back()));
        }
        // Without this count the test would also pass if the loop ended early or found no kcmil
        // size at all.
        QCOMPARE(sizes, 15);
    }

    // A section's own arithmetic over random rows: mostly loads a line has
    // (0,1 W to 10 MW at 1 V to 100 kV, cos φ of 0,01 to 1), some of every
    // kind; ambient temperatures anywhere from -5 to 50 °C; every table's
    // cells with any of the rules' factors.
    void sectionsAgree()
    {
        const std::uint64_t seed = Seed();
        OperandGenerator random(seed);
        const auto size = [&random](int lowest, int highest) {
            return random.Chance(0.9) ? Make(false, kBias + random.Pick(lowest, highest), random.Significand()) : random.Any();
        };
        // Any cell of either table, for either conductor. Pick includes its upper end, hence the -
        // 1 on rows and columns.
        const auto cell = [&random] {
            const calc::CurrentTable &table = random.Chance(0.5) ? calc::kWireCurrents : calc::kCableCurrents;
            const auto conductor = random.Chance(0.5) ? calc::Conductor::Copper : calc::Conductor::Aluminium;
            return table.Current(conductor, random.Pick(0, table.Rows() - 1), random.Pick(0, table.Columns() - 1));
        };
        constexpr calc::Hundredths kBundled[] = {100, 68, 63, 60};
        int errors = 0;
        constexpr int kRows = 100000;
        for (int k = 0; k < kRows; ++k) {
            const ExtendedEncoding power = size(-4, 23), voltage = size(0, 16);
            // The highest exponent, -1, stops just short of 1, so a power factor of exactly 1 has
            // to be put in separately for a fifth of the rows.
            ExtendedEncoding cosPhi = size(-7, -1);
            if (random.Chance(0.2))
                cosPhi = Extended(1).Encoding();
            ExtendedEncoding ambient = Extended(random.Pick(-5, 50)).Encoding();  // whole degrees, the printed factors' among them
            // NaN would fail both comparisons and so count as out of range, but the candidates
            // made below have normal exponents.
            const auto inRange = [](ExtendedEncoding t) { return Extended::FromEncoding(t) >= -5 && Extended::FromEncoding(t) <= 50; };
            if (random.Chance(0.8)) {
                // Exponents up to 5 allow magnitudes just under 64, so values above 50 or below -5
                // are drawn again until one fits. A fifth of the candidates are negative.
                do
                    ambient = Make(random.Chance(0.2), kBias + random.Pick(-20, 5), random.Significand());
                while (!inRange(ambient));
            }
            const int reference = random.Chance(0.5) ? calc::kAirTemperature : calc::kGroundTemperature;
            // The last factor is drawn on its own, not derived from the ambient temperature above,
            // so the whole span from 55 to 132 meets every kind of cell.
            const std::int64_t millionths = calc::PermissibleMillionths(cell(), kBundled[random.Pick(0, 3)], random.Chance(0.5) ? 92 : 100,
                                                                        random.Pick(55, 132));
            const bool threePhase = random.Chance(0.5);
            const SectionRun x87 = SectionOn<X87Backend>(power, voltage, cosPhi, threePhase, ambient, reference, millionths);
            const SectionRun mpfr = SectionOn<MpfrBackend>(power, voltage, cosPhi, threePhase, ambient, reference, millionths);
            if (!(x87 == mpfr))
                QFAIL(qPrintable(QStringLiteral("section %1 (seed %2): P %3, U %4, cos %5, t %6: x87 %7; MPFR %8")
                                     .arg(k).arg(seed)
                                     .arg(Hex(power), Hex(voltage), Hex(cosPhi), Hex(ambient), Described(x87), Described(mpfr))));
            errors += x87.error ? 1 : 0;
        }
        qInfo("%d random sections, %d of them errors, 0 mismatches (seed %llu)", kRows, errors, static_cast<unsigned long long>(seed));
    }

    // Random fault loops of everyday sizes (and now and then any number at
    // all), every curve's multiple and every k of the table.
    void faultsAgree()
    {
        const std::uint64_t seed = Seed();
        OperandGenerator random(seed);
        const auto size = [&random](int lowest, int highest) {
            return random.Chance(0.95) ? Make(false, kBias + random.Pick(lowest, highest), random.Significand()) : random.Any();
        };
        // Low exponents of two and high ones: each input's everyday range.
        constexpr std::pair<int, int> kRanges[kFaultInputs] = {{3, 11}, {-7, -1}, {-9, -7}, {-3, 8}, {-1, 10}, {-1, 10}, {0, 15},
                                                               {-2, 12}, {-1, -1}, {0, 11}, {-7, 3}, {0, 30}, {5, 23}, {-3, -1}, {-3, -1}};
        int errors = 0;
        constexpr int kRows = 100000;
        for (int row = 0; row < kRows; ++row) {
            std::array<ExtendedEncoding, kFaultInputs> in;
            for (int i = 0; i < kFaultInputs; ++i)
                in[static_cast<std::size_t>(i)] = size(kRanges[i].first, kRanges[i].second);
            if (random.Chance(0.2))
                in[kC] = Extended(1).Encoding();
            const bool threePhase = random.Chance(0.5);
            const int multiple = calc::kTripMultiples[static_cast<std::size_t>(random.Pick(0, 2))];
            const int k = calc::kPeFactors[static_cast<std::size_t>(random.Pick(0, 1))][static_cast<std::size_t>(random.Pick(0, 2))];
            const FaultRun x87 = FaultOn<X87Backend>(in, threePhase, multiple, k);
            const FaultRun mpfr = FaultOn<MpfrBackend>(in, threePhase, multiple, k);
            if (!(x87 == mpfr)) {
                QStringList inputs;
                for (ExtendedEncoding e : in)
                    inputs << Hex(e);
                QFAIL(qPrintable(QStringLiteral("fault loop %1 (seed %2): %3, m %4, k %5: x87 %6; MPFR %7")
                                     .arg(row).arg(seed).arg(inputs.join(u' ')).arg(multiple).arg(k).arg(Described(x87), Described(mpfr))));
            }
            errors += x87.error ? 1 : 0;
        }
        qInfo("%d random fault loops, %d of them errors, 0 mismatches (seed %llu)", kRows, errors, static_cast<unsigned long long>(seed));
    }

    void power_data()
    {
        // The columns must be added in the order in which the rows below stream their values, and
        // QFETCH finds them by these names.
        QTest::addColumn<ExtendedEncoding>("a");
        QTest::addColumn<ExtendedEncoding>("b");
        QTest::addColumn<QString>("expected");  // an encoding or an error kind
        const ExtendedEncoding zero{}, one = Extended(1).Encoding(), two = Extended(2).Encoding();
        const ExtendedEncoding half = (Extended(1) / Extended(2)).Encoding(), minusOne = Extended(-1).Encoding();
        QTest::newRow("92 ^ 1") << Extended(92).Encoding() << one << Hex(Extended(92).Encoding());
        QTest::newRow("4 ^ 0.5") << Extended(4).Encoding() << half << Hex(two);
        QTest::newRow("x ^ 0") << Extended(7).Encoding() << zero << Hex(one);
        // A zero exponent gives 1 before the base is looked at as zero, unlike the negative
        // exponent further down, which divides by zero.
        QTest::newRow("0 ^ 0") << zero << zero << Hex(one);
        QTest::newRow("2 ^ -16445") << two << Extended(-16445).Encoding() << Hex(kSmallestSubnormal);
        // This is exactly half of the smallest subnormal, so it ties and rounds to the even
        // neighbour, zero. Underflow is a result here, not an error.
        QTest::newRow("2 ^ -16446") << two << Extended(-16446).Encoding() << Hex(zero);
        // The largest finite number lies just below 2^16384, so this is the first power of two
        // that overflows.
        QTest::newRow("2 ^ 16384") << two << Extended(16384).Encoding() << QStringLiteral("EOverflow");
        QTest::newRow("-1 ^ 0.5") << minusOne << half << QStringLiteral("EInvalidOp");
        // A negative base is refused even where a whole exponent would give a real result, here 4.
        QTest::newRow("-2 ^ 2") << Extended(-2).Encoding() << two << QStringLiteral("EInvalidOp");
        QTest::newRow("0 ^ -1") << zero << minusOne << QStringLiteral("EZeroDivide");
        QTest::newRow("NaN ^ 1") << Make(false, 0x7fff, kTop | kTop >> 1) << one << QStringLiteral("EInvalidOp");
    }
    // Runs once for each row; both backends are held to the written expectation, which also
    // catches an error they would share.
    void power()
    {
        QFETCH(ExtendedEncoding, a);
        QFETCH(ExtendedEncoding, b);
        QFETCH(QString, expected);
        QCOMPARE(Describe(Power<X87Backend>(a, b)), expected);
        QCOMPARE(Describe(Power<MpfrBackend>(a, b)), expected);
    }

    // The wire gauge's ratios 92 ^ ((36 − n) / 39), the exponent rounded
    // first, are the extended numbers nearest to the exact power: against
    // MPFR at 256 bits rounded once to 64.
    void gaugeRatiosCorrectlyRounded()
    {
        // The exponent runs from 39 / 39 = 1 at n = -3, where the ratio is 92 itself, through 0 at
        // n = 36 to -20 / 39 at n = 56.
        for (int n = -3; n <= 56; ++n) {
            const Extended exponent = (Extended(36) - Extended(n)) / Extended(39);
            const Extended ratio = pow(Extended(92), exponent);
            mpfr_t e, r;
            // The argument list is variadic and ends at a null pointer, which needs the cast to be
            // passed with the right type.
            mpfr_inits2(256, e, r, static_cast<mpfr_ptr>(nullptr));
            const ExtendedEncoding x = exponent.Encoding();
            // The significand counts as a whole number, so its scale is the unbiased exponent less
            // 63. For 1 that is 2^63 × 2^-63. The 64 bits fit into 256, so nothing is rounded
            // here.
            mpfr_set_uj_2exp(e, x.significand, extended::BiasedExponent(x) - kBias - 63, MPFR_RNDN);
            // The significand was loaded as an unsigned number, so the sign has to be applied
            // separately.
            if (extended::IsNegative(x))
                mpfr_neg(e, e, MPFR_RNDN);
            mpfr_ui_pow(r, 92, e, MPFR_RNDN);
            mpfr_prec_round(r, 64, MPFR_RNDN);
            // MPFR keeps its fraction between 1/2 and 1, so with the exponent replaced by 64 the
            // 64-bit number becomes a whole number with bit 63 set: the significand, read without
            // rounding. The real exponent has to be saved first.
            const long exponentOfR = mpfr_get_exp(r);
            mpfr_set_exp(r, 64);
            const std::uint64_t significand = mpfr_get_uj(r, MPFR_RNDN);
            // Freed before the comparison, because a failing QCOMPARE returns from the slot.
            mpfr_clears(e, r, static_cast<mpfr_ptr>(nullptr));
            // The - 1 allows for the encoding's fraction lying between 1 and 2. For 92 MPFR's
            // exponent is 7, as 0.71875 × 2^7, and the encoding needs 6 above the bias: 7 + 16383
            // - 1 = 16389.
            QCOMPARE(Hex(ratio.Encoding()), Hex(Make(false, static_cast<int>(exponentOfR + kBias - 1), significand)));
        }
    }

    // The error rules and the rounding at the edges, on both backends.
    void edges_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<ExtendedEncoding>("a");
        QTest::addColumn<ExtendedEncoding>("b");
        QTest::addColumn<QString>("expected");  // an encoding or an error kind
        const ExtendedEncoding zero{}, one = Extended(1).Encoding(), two = Extended(2).Encoding();
        const ExtendedEncoding minusOne = Extended(-1).Encoding(), minusZero = Make(true, 0, 0);
        // The shift binds tighter than the or, so bits 63 and 62 are set: a quiet NaN.
        const ExtendedEncoding infinity = extended::kInfinity, nan = Make(false, 0x7fff, kTop | kTop >> 1);
        // Operands keep the column order. Square root takes a single operand, so its rows give
        // zero as the second.
        const auto row = [](const char *name, Operation op, ExtendedEncoding a, ExtendedEncoding b, const QString &expected) {
            QTest::newRow(name) << op << a << b << expected;
        };
        // The pattern 1010 goes on past the 64th bit, and the part cut off is more than half a
        // unit, so the last digit rounds up from a to b.
        row("1/3", Operation::Divide, one, Extended(3).Encoding(), QStringLiteral("3ffd:aaaaaaaaaaaaaaab"));
        // In the division rows an invalid operand or 0/0 outranks the zero divisor: NaN, unnormals
        // and pseudo-zeros give EInvalidOp, while any other nonzero dividend, even an infinity,
        // gives EZeroDivide.
        row("0/0", Operation::Divide, zero, minusZero, QStringLiteral("EInvalidOp"));
        row("1/0", Operation::Divide, one, zero, QStringLiteral("EZeroDivide"));
        row("-1/-0", Operation::Divide, minusOne, minusZero, QStringLiteral("EZeroDivide"));
        row("subnormal/0", Operation::Divide, kSmallestSubnormal, zero, QStringLiteral("EZeroDivide"));
        row("infinity/0", Operation::Divide, infinity, zero, QStringLiteral("EZeroDivide"));
        row("NaN/0", Operation::Divide, nan, zero, QStringLiteral("EInvalidOp"));
        row("unnormal/0", Operation::Divide, Make(false, kBias, 1), zero, QStringLiteral("EInvalidOp"));
        row("0/pseudo-zero", Operation::Divide, zero, Make(false, kBias, 0), QStringLiteral("EInvalidOp"));
        row("sqrt -1", Operation::SquareRoot, minusOne, zero, QStringLiteral("EInvalidOp"));
        row("sqrt -subnormal", Operation::SquareRoot, Make(true, 0, 1), zero, QStringLiteral("EInvalidOp"));
        row("sqrt -0", Operation::SquareRoot, minusZero, zero, Hex(minusZero));
        row("sqrt infinity", Operation::SquareRoot, infinity, zero, Hex(infinity));
        row("sqrt -infinity", Operation::SquareRoot, extended::WithSign(infinity, true), zero, QStringLiteral("EInvalidOp"));
        // The operand is 2^-16382, so its root is 2^-8191, and the biased exponent is 16383 - 8191
        // = 8192, or 2000 in hexadecimal.
        row("sqrt pseudo-denormal", Operation::SquareRoot, Make(false, 0, kTop), zero, QStringLiteral("2000:8000000000000000"));
        row("largest * 2", Operation::Multiply, kLargest, two, QStringLiteral("EOverflow"));
        row("largest + largest", Operation::Add, kLargest, kLargest, QStringLiteral("EOverflow"));
        // The last unit of the largest number is 63 places below its leading bit, so 64 places
        // below is half a unit. The tie goes to even, which carries through all the set bits into
        // the next power of two.
        row("largest + half its last unit rounds past", Operation::Add, kLargest, Make(false, kMaxExponent - 64, kTop), QStringLiteral("EOverflow"));
        row("largest / 0.5", Operation::Divide, kLargest, Make(false, kBias - 1, kTop), QStringLiteral("EOverflow"));
        row("infinity + 1", Operation::Add, infinity, one, QStringLiteral("EOverflow"));
        row("infinity - infinity", Operation::Subtract, infinity, infinity, QStringLiteral("EInvalidOp"));
        row("infinity * 0", Operation::Multiply, infinity, zero, QStringLiteral("EInvalidOp"));
        row("1 / infinity", Operation::Divide, one, infinity, Hex(zero));
        row("NaN + 1", Operation::Add, nan, one, QStringLiteral("EInvalidOp"));
        row("pseudo-infinity * 1", Operation::Multiply, Make(false, 0x7fff, 0), one, QStringLiteral("EInvalidOp"));
        row("pseudo-NaN - 1", Operation::Subtract, Make(false, 0x7fff, 5), one, QStringLiteral("EInvalidOp"));
        row("unnormal + 0", Operation::Add, Make(false, kBias, kTop >> 1), zero, QStringLiteral("EInvalidOp"));
        row("pseudo-denormal + 0", Operation::Add, Make(false, 0, kTop), zero, Hex(kSmallestNormal));
        // In units of the smallest subnormal this is 2^63 - 1, so the integer bit is lost and the
        // exponent field drops to zero.
        row("smallest normal - smallest subnormal", Operation::Subtract, kSmallestNormal, kSmallestSubnormal, QStringLiteral("0000:7fffffffffffffff"));
        row("smallest subnormal / 2 ties to zero", Operation::Divide, kSmallestSubnormal, two, Hex(zero));
        // One and a half units lie midway between 1 and 2, and the even one is taken.
        row("3 smallest subnormals / 2 ties to even", Operation::Divide, Make(false, 0, 3), two, QStringLiteral("0000:0000000000000002"));
        // The second operand is a quarter, so the product is far below half a unit and becomes
        // zero, with the sign of the product.
        row("underflow keeps the sign", Operation::Multiply, Make(true, 0, 1), Make(false, kBias - 2, kTop), Hex(minusZero));
        row("x - x is +0", Operation::Subtract, minusOne, minusOne, Hex(zero));
        row("-0 + -0 is -0", Operation::Add, minusZero, minusZero, Hex(minusZero));
    }
    void edges()
    {
        QFETCH(Operation, operation);
        QFETCH(ExtendedEncoding, a);
        QFETCH(ExtendedEncoding, b);
        QFETCH(QString, expected);
        QCOMPARE(Describe(Run<X87Backend>(operation, a, b)), expected);
        QCOMPARE(Describe(Run<MpfrBackend>(operation, a, b)), expected);
    }

    // Comparisons: the order of the reals, zeros equal, NaN unordered.
    void compares()
    {
        const Extended nan = Extended::FromEncoding(0x7fff, kTop | kTop >> 1);
        const Extended pseudoDenormal = Extended::FromEncoding(0, kTop);
        const Extended smallestNormal = Extended::FromEncoding(kSmallestNormal);
        const Extended infinity = Extended::FromEncoding(extended::kInfinity);
        // The two zeros have different encodings, so this would fail if the comparison went by
        // bits.
        QVERIFY(Extended(0) == -Extended(0));
        QVERIFY(Extended(-2) < Extended(-1) && Extended(-1) < -Extended(0) && Extended(0) < Extended(1));
        QVERIFY(Extended::FromEncoding(kSmallestSubnormal) < smallestNormal);
        // Two encodings of the same value, 2^-16382.
        QVERIFY(pseudoDenormal == smallestNormal);
        QVERIFY(-infinity < Extended(-1000000) && Extended::FromEncoding(kLargest) < infinity);
        QVERIFY(Extended(3) >= Extended(3) && Extended(3) <= Extended(3) && Extended(4) > Extended(3));
        // Against NaN all comparisons but != are false, so in code using Extended the negation of
        // < may not be replaced by >=.
        QVERIFY(!(nan == nan) && nan != nan && !(nan < Extended(1)) && !(nan >= Extended(1)));
        // An exponent of a normal number without the integer bit: the comparisons treat it as they
        // treat NaN.
        const Extended unnormal = Extended::FromEncoding(kBias, 1);
        QVERIFY(!(unnormal == unnormal) && !(unnormal <= Extended(1)));
        // The lowest int is written as a difference because 2147483648 does not fit an int. Its
        // magnitude is 2^31, so the exponent field is 3fff + 1f = 401e, and the sign bit makes it
        // c01e.
        QCOMPARE(Hex(Extended(-2147483647 - 1).Encoding()), QStringLiteral("c01e:8000000000000000"));
    }

    // A library may lower the x87 precision to 53 bits; PrepareArithmetic
    // brings the 64-bit results back.
    void preparesTheControlWord()
    {
        // The operands are parsed from text rather than written as constants, which keeps the
        // divisions at run time, under the control word of that moment.
        const auto read = [](const char16_t *text) { return *numbertext::ParseNumber(text, u','); };
        // The precision field, bits 8 and 9, selects 53 bits here; 0x037f, checked below, differs
        // from it just in that field and selects 64.
        const unsigned short doublePrecision = 0x027f;
        // This changes the unit for the rest of the thread, so no check that could return from the
        // slot may stand between here and PrepareArithmetic, or later tests would run at the lower
        // precision.
        __asm__ volatile("fldcw %0" : : "m"(doublePrecision));
        const ExtendedEncoding lowered = X87Backend::ToEncoding(
            X87Backend::Divide(X87Backend::FromEncoding(read(u"1").Encoding()), X87Backend::FromEncoding(read(u"3").Encoding())));
        PrepareArithmetic();
        const Extended third = read(u"1") / read(u"3");
        const Extended fusing = read(u"0,005");

        // Worked out by MPFR, so the expected value does not depend on the control word under
        // test.
        const ExtendedEncoding wanted = MpfrBackend::Divide(Extended(1).Encoding(), Extended(3).Encoding());
        // Shows that the lowering took effect, without which the rest would prove nothing. At 53
        // bits the quotient's significand ends in 800 instead of aab.
        QVERIFY2(lowered != wanted, "the lowered precision should change 1/3");
        QCOMPARE(Hex(third.Encoding()), Hex(wanted));
        QCOMPARE(Hex(fusing.Encoding()), Hex(kFusingAllowance.Encoding()));
        unsigned short now = 0;
        // Read before X87Backend::Prepare below, so that the value is what PrepareArithmetic left
        // and not what the backend sets.
        __asm__ volatile("fnstcw %0" : "=m"(now));
        X87Backend::Prepare();  // MPFR leaves the unit alone
#if !defined(VELTARIN_PORTABLE_EXTENDED)
        QCOMPARE(now, static_cast<unsigned short>(0x037f));
#endif
    }
};

VELTARIN_TEST_MAIN(ExtendedBackendsTest)
#include "tst_extendedbackends.moc"
