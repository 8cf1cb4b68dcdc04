// The fault-loop check of the core, without any window: worked rows with
// their figures, verdicts, warnings and errors; the k table and the smallest
// protective conductor against the published tables; the section by
// disconnection and a motor's efficiency in the section calculation.

#include "support/Utf16Text.h"

#include "core/FieldText.h"

#include "core/CableSection.h"
#include "core/FaultLoop.h"

#include <QtTest>

#include <deque>

using namespace calc;
using testsupport::U16;

namespace {

// Texts that live as long as the request that views them.
using Store = std::deque<std::u16string>;

// The returned text views the string just added, so the store must outlive the request. A deque
// keeps its elements in place when it grows at the end. In a vector, a later word could move the
// strings and leave the earlier fields of the request pointing at freed memory.
Text Kept(Store &store, const QString &text)
{
    store.push_back(U16(text));
    return store.back();
}

// A fault request from "name=value" words: U L S Spe p a θ Ze Ik0 In Ia c t
// E, "curve=B", "ins=xlpe", "mat=al" or "mat=other", "3ph". Copper's p and a
// unless given.
FaultRequest FaultOf(const QString &words, Store &store)
{
    // Copper's figures go in first and the words are read after them, so a later "p=" or "a="
    // simply replaces the view. The replaced text stays in the store unused.
    FaultRequest r;
    r.resistivity = Kept(store, "0,0175");
    r.alpha = Kept(store, "0,004");
    for (const QString &word : words.split(u' ', Qt::SkipEmptyParts)) {
        // The value is everything after the first "=", so a bare word such as "3ph" has an empty
        // one and is recognised by its name alone. A name outside the list ends the run through
        // qFatal, so a typing error in a row can't pass as a missing input.
        const QString name = word.section(u'=', 0, 0), value = word.section(u'=', 1);
        const Text text = Kept(store, value);
        if (name == "U") r.voltage = text;
        else if (name == "L") r.length = text;
        else if (name == "S") r.area = text;
        else if (name == "Spe") r.peArea = text;
        else if (name == "p") r.resistivity = text;
        else if (name == "a") r.alpha = text;
        else if (name == "θ") r.conductorTemp = text;
        else if (name == "Ze") r.ze = text;
        else if (name == "Ik0") r.ik = text;
        else if (name == "In") r.breaker = text;
        else if (name == "Ia") r.tripCurrent = text;
        else if (name == "c") r.cmin = text;
        else if (name == "t") r.time = text;
        else if (name == "E") r.letThrough = text;
        else if (name == "curve") r.curve = value == "B" ? Curve::B : value == "D" ? Curve::D : Curve::C;
        else if (name == "ins") r.insulation = value == "xlpe" ? PeInsulation::Xlpe : value == "rubber" ? PeInsulation::Rubber : PeInsulation::Pvc;
        else if (name == "mat") r.conductor = value == "al" ? std::optional(Conductor::Aluminium) : std::nullopt;
        else if (name == "3ph") r.threePhase = true;
        else qFatal("unknown input %s", qPrintable(name));
    }
    // The copy returned still views the texts in the caller's store, not anything local to this
    // function.
    return r;
}

// Figures are compared as printed text with a decimal comma, so a change in the last printed digit
// or in the rounding fails a row, even where the numbers are nearly equal.
QString Written(Extended value) { return ToQString(NumberText(value, u',')); }

// The figures as the command line prints them: Zл, Zs, Ik, Ia, the verdict,
// Zs,max, Lmax, then Smin and the withstand where checked.
QString FaultLine(const FaultFigures &f)
{
    // The order here is the order of the figures in the rows of fault_data: seven fields without
    // the withstand check, nine with it.
    QStringList fields = {Written(f.lineLoop), Written(f.loop), Written(f.faultCurrent), Written(f.tripCurrent),
                          f.disconnects ? "да" : "нет", Written(f.maxLoop), Written(f.maxLength)};
    // The presence of minPeArea stands for the whole withstand check: withstands is read without a
    // test of its own, so the core must set the two together. Rows without t or E expect neither
    // field.
    if (f.minPeArea)
        fields << Written(*f.minPeArea) << (*f.withstands ? "да" : "нет");
    return fields.join(u' ');
}

// "word" is among the texts.
bool Mentions(const Warnings &warnings, const QString &word)
{
    // A plain substring search that respects case. An empty word would match the first warning
    // there is, so callers pass a word that isn't empty.
    for (const std::u16string &warning : warnings)
        if (ToQString(warning).contains(word))
            return true;
    return false;
}

// A section request from words: I P U cos η L In Ze Ik0 c θ ΔU, "curve=B",
// "laying=air" (three cores), "al", "3ph".
SectionRequest SectionOf(const QString &words, Store &store)
{
    // Unlike FaultOf, no resistivity or coefficient is put in: the metal is chosen by the
    // conductor field, which "al" changes.
    SectionRequest r;
    for (const QString &word : words.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = word.section(u'=', 0, 0), value = word.section(u'=', 1);
        const Text text = Kept(store, value);
        if (name == "I") r.current = text;
        else if (name == "P") r.power = text;
        else if (name == "U") r.voltage = text;
        else if (name == "cos") r.cosPhi = text;
        else if (name == "η") r.efficiency = text;
        else if (name == "L") r.length = text;
        else if (name == "ΔU") r.maxDrop = text;
        else if (name == "In") r.breaker = text;
        else if (name == "Ze") r.ze = text;
        else if (name == "Ik0") r.ik = text;
        else if (name == "c") r.cmin = text;
        else if (name == "θ") r.conductorTemp = text;
        else if (name == "curve") r.curve = value == "B" ? Curve::B : value == "D" ? Curve::D : Curve::C;
        else if (name == "laying") r.laying = value == "air" ? Laying::Air : Laying::Pipe;
        else if (name == "al") r.conductor = Conductor::Aluminium;
        else if (name == "3ph") r.threePhase = true;
        else qFatal("unknown input %s", qPrintable(name));
    }
    // Done after the loop so that "laying=air" may stand anywhere among the words.
    if (r.laying == Laying::Air)
        r.cores = 3;
    return r;
}

// The figures hold a table and a row in it, not the section itself. The table pointer is followed
// without a test, so call this after the outcome is known to be Shown.
QString Section(const SectionFigures &f) { return Written(SectionArea(*f.table, f.sectionRow)); }

}  // namespace

class FaultTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the first test, so PrepareArithmetic comes ahead of all
    // calculations here, those in the data functions included.
    void initTestCase() { PrepareArithmetic(); }

    // Qt Test calls this before fault() and then runs fault() once for each row. The column names
    // must match those fetched there, and the values must be streamed in the order the columns are
    // added.
    void fault_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("figures");  // FaultLine, or empty with an error
        QTest::addColumn<QString>("warning");  // a word of the one warning expected, or empty for none
        QTest::addColumn<QString>("error");
        // The error column is left empty, which is how fault() tells a row with figures from one
        // that must be refused.
        const auto row = [](const char *name, const char *inputs, const char *figures, const char *warning = "") {
            QTest::newRow(name) << inputs << figures << warning << "";
        };
        // The message comes from the core's own constant, so rewording it there needs no change
        // here. Figures and warning stay empty, as fault() doesn't reach them for such a row.
        const auto error = [](const char *name, const char *inputs, const char16_t *message) {
            QTest::newRow(name) << inputs << "" << "" << ToQString(message);
        };
        // 0,0175 × 1,188 = 0,02079 Ом·мм кв./м; z = 0,016632 Ом/м.
        row("C16, not ensured", "U=230 L=40 S=2,5 Ze=0,8 In=16",
            "0,66528 1,46528 156,966586590959 160 нет 1,4375 38,3297258297258");
        // Both changes show in the figures: Ia = 5 × 16 = 80 А, and c lowers the voltage to 0,95 ×
        // 230 = 218,5 В, so Zs,max = 218,5 / 80 = 2,73125 Ом.
        row("B16 with c = 0,95, ensured", "U=230 L=40 S=2,5 Ze=0,8 In=16 curve=B c=0,95",
            "0,66528 1,46528 149,118257261411 80 да 2,73125 116,116522366522");
        row("D curve", "U=230 L=10 S=2,5 Ze=0,3 In=10 curve=D", "0,16632 0,46632 493,223537484989 200 да 1,15 51,1063011063011");
        // Ze = 230 / 287,5 = 0,8 Ом, so the figures must equal those of the first row to the last
        // digit.
        row("Ik0 instead of Ze", "U=230 L=40 S=2,5 Ik0=287,5 In=16",
            "0,66528 1,46528 156,966586590959 160 нет 1,4375 38,3297258297258");
        // The two sections enter separately: pθ = 1,188 × 0,0281 = 0,0333828, and z = 0,0333828 /
        // 50 + 0,0333828 / 25 = 0,002002968 Ом/м. The voltage given is between lines, so U0 = 400
        // / sqrt(3).
        row("PEN of a smaller section, three phases, aluminium", "U=400 3ph L=100 S=50 Spe=25 p=0,0281 a=0,004 mat=al Ze=0,15 In=100",
            "0,2002968 0,3502968 659,269818267967 1000 нет 0,23094010767585 40,4100852713824");
        row("three phases", "U=400 3ph L=30 S=4 Ze=0,4 In=25", "0,31185 0,71185 324,422431236708 250 да 0,923760430703401 50,385803819471");
        // With Ia given there is neither In nor a curve multiple: Zs,max = 230 / 320 = 0,71875 Ом.
        row("a fuse by its trip current", "U=230 L=60 S=4 Ze=0,5 Ia=320", "0,6237 1,1237 204,680964670286 320 нет 0,71875 21,043771043771", "");
        // A zero length is valid: Zл is 0, Zs equals Ze and Ik is the supply's own 287,5 А. Lmax
        // doesn't depend on L and stays as in the first row.
        row("at the line's start", "U=230 L=0 S=2,5 Ze=0,8 In=16", "0 0,8 287,5 160 да 1,4375 38,3297258297258");
        row("at 90 °C", "U=230 L=40 S=2,5 θ=90 Ze=0,8 In=16",
            "0,72128 1,52128 151,188472864956 160 нет 1,4375 35,3538154392192");
        row("withstands by time", "U=230 L=40 S=2,5 Ze=0,8 In=16 curve=B t=0,4",
            "0,66528 1,46528 156,966586590959 80 да 2,875 124,7594997595 0,86325553072952 да");
        // Smin = sqrt(1000000) / 115 = 8,70 mm², more than the 2,5 mm² of the conductor. The
        // disconnection is still ensured, so the two verdicts are independent.
        row("does not withstand by I²t", "U=230 L=40 S=2,5 Ze=0,8 In=16 curve=B E=1000000",
            "0,66528 1,46528 156,966586590959 80 да 2,875 124,7594997595 8,69565217391304 нет");
        row("XLPE", "U=230 L=40 S=2,5 Ze=0,8 In=16 curve=B E=1000000 ins=xlpe",
            "0,66528 1,46528 156,966586590959 80 да 2,875 124,7594997595 6,99300699300699 нет");
        row("rubber, aluminium", "U=230 L=40 S=16 p=0,0281 a=0,004 mat=al Ze=0,3 In=40 E=1000000 ins=rubber",
            "0,166914 0,466914 492,596066941664 400 да 0,575 65,9022011335179 10,752688172043 да");
        // A 50 mm² phase asks for at least 25 mm² of protective conductor, so 16 draws the
        // warning. It is a warning and not an error: the figures are still worked out.
        row("PE below table 1.7.5", "U=230 L=20 S=50 Spe=16 Ze=0,2 In=100",
            "0,0343035 0,2343035 981,632796778537 1000 нет 0,23 17,4909265818357", "табл. 1.7.5");
        row("extra-low voltage", "U=48 L=5 S=2,5 Ze=0,05 In=6", "0,08316 0,13316 360,46860919195 60 да 0,8 45,0937950937951", "50 В");
        // The 95 mm² protective conductor is above the 75 that 150 mm² asks for, so the reactance
        // warning comes alone, as fault() allows one.
        row("a large section's reactance", "U=400 3ph L=100 S=150 Spe=95 Ze=0,05 In=250",
            "0,0357442105263158 0,0857442105263158 2693,3609424857 2500 да 0,0923760430703401 118,553585171903", "реактивное сопротивление");
        // Zs,max = 1,4375 Ом is already below Ze = 2 Ом. The formula would give a length of about
        // −34 m, and the result expected is 0 with a warning.
        row("does not trip even at the start", "U=230 L=40 S=2,5 Ze=2 In=16", "0,66528 2,66528 86,2948733341337 160 нет 1,4375 0",
            "не срабатывает даже в начале линии");
        // The rows down to "E zero" add or replace one value in the first row's inputs, so the
        // message can come from that value alone.
        error("U zero", "U=0 L=40 S=2,5 Ze=0,8 In=16", kVoltageNotPositive);
        error("L below zero", "U=230 L=-1 S=2,5 Ze=0,8 In=16", kLengthNegative);
        error("S zero", "U=230 L=40 S=0 Ze=0,8 In=16", kAreaNotPositive);
        error("Spe zero", "U=230 L=40 S=2,5 Spe=0 Ze=0,8 In=16", kPeAreaNotPositive);
        error("p zero", "U=230 L=40 S=2,5 p=0 Ze=0,8 In=16", kResistivityNotPositive);
        // At −300 °C the factor is (−300 − 18) × 0,004 + 1 = −0,272, which makes pθ negative. The
        // temperature itself is readable, so the refusal rests on the derived value.
        error("pθ below zero", "U=230 L=40 S=2,5 θ=-300 Ze=0,8 In=16", kHotResistivityNotPositive);
        error("Ze zero", "U=230 L=40 S=2,5 Ze=0 In=16", kSupplyLoopNotPositive);
        error("Ik0 below zero", "U=230 L=40 S=2,5 Ik0=-5 In=16", kSupplyCurrentNotPositive);
        error("In zero", "U=230 L=40 S=2,5 Ze=0,8 In=0", kBreakerNotPositive);
        error("Ia zero", "U=230 L=40 S=2,5 Ze=0,8 Ia=0", kTripCurrentNotPositive);
        // The limits of c: 0 is refused here and 1,05 in the next row, while the 1 used when c
        // isn't given is accepted.
        error("c zero", "U=230 L=40 S=2,5 Ze=0,8 In=16 c=0", kCminOutOfRange);
        error("c above 1", "U=230 L=40 S=2,5 Ze=0,8 In=16 c=1,05", kCminOutOfRange);
        error("t zero", "U=230 L=40 S=2,5 Ze=0,8 In=16 t=0", kTimeNotPositive);
        error("E zero", "U=230 L=40 S=2,5 Ze=0,8 In=16 E=0", kLetThroughNotPositive);
        // The loop needs just p and a, but the withstand needs a k, and there is none without a
        // known conductor. It is the t in this row that brings in that check.
        error("another material with t", "U=230 L=40 S=2,5 p=0,135 a=0,005 mat=other Ze=0,8 In=16 t=0,4", kNoPeFactor);
        error("not a number", "U=230 L=4o S=2,5 Ze=0,8 In=16", kBadNumber);
    }

    void fault()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, figures);
        QFETCH(QString, warning);
        QFETCH(QString, error);
        Store store;
        const FaultOutcome outcome = FaultLoop(FaultOf(inputs, store), u',');
        // A refused request is judged by its ending and whole message. The return keeps the empty
        // figures column from being compared with figures that don't apply.
        if (!error.isEmpty()) {
            QCOMPARE(outcome.outcome.ending, Outcome::Ending::Reported);
            QCOMPARE(ToQString(outcome.message), error);
            return;
        }
        QCOMPARE(outcome.outcome.ending, Outcome::Ending::Shown);
        QCOMPARE(FaultLine(outcome.figures), figures);
        // The count is checked before the text, so an extra warning fails the row too. QCOMPARE
        // leaves the function on a mismatch, so front() below is reached with exactly one warning
        // present.
        QCOMPARE(outcome.warnings.size(), warning.isEmpty() ? 0u : 1u);
        if (!warning.isEmpty())
            QVERIFY2(Mentions(outcome.warnings, warning), qPrintable(ToQString(outcome.warnings.front())));
    }

    // The working: the formulas, the values read, each intermediate value and the verdict.
    void working()
    {
        Store store;
        Trace trace;
        // Ik0 in place of Ze and a t bring the two optional steps into the working: Ze derived
        // from the current, and Smin with its k. θ and c aren't given, so their defaults of 65 and
        // 1 must appear among the values read.
        FaultLoop(FaultOf("U=230 L=40 S=2,5 Ik0=287,5 In=16 t=0,4", store), u',', &trace);
        const QStringList expected = {
            "pθ = ((θ − 18) × a + 1) × p; z = (pθ / S) + (pθ / Spe); Zл = z × L", "Ze = U0 / Ik0",
            "Ia = m × Iн; m = 5 (B), 10 (C), 20 (D)", "Zs = Ze + Zл; Ik = (c × U0) / Zs; отключение обеспечено при Ik ≥ Ia",
            "Zs,max = (c × U0) / Ia; Lmax = (Zs,max − Ze) / z",
            "Smin = (Ik × sqrt(t)) / k; термическая стойкость PE обеспечена при Spe ≥ Smin",
            "U = 230 В", "L = 40 м", "S = 2,5 мм кв.", "Spe = 2,5 мм кв.", "p = 0,0175 Ом·мм кв./м", "a = 0,004 1/град. по С",
            "θ = 65 град. по С", "Ik0 = 287,5 А", "Iн = 16 А", "c = 1", "t = 0,4 с", "U0 = 230 В", "pθ = 0,02079 Ом·мм кв./м",
            "Ze = 0,8 Ом", "m = 10", "Ia = 160 А", "z = 0,016632 Ом/м", "Zл = 0,66528 Ом", "Zs = 1,46528 Ом",
            "Ik = 156,966586590959 А", "Zs,max = 1,4375 Ом", "Lmax = 38,3297258297258 м", "k = 115",
            "Smin = 0,86325553072952 мм кв.", "отключение не обеспечено", "термическая стойкость PE обеспечена"};
        // The whole list is compared, so a missing, added or reordered line fails, not just a
        // wrong value.
        QCOMPARE(ToQStringList(TraceText(trace, u',')), expected);
    }

    // The k of every conductor and insulation, the table's and as the check
    // uses it (Smin = sqrt(E) / k), a PVC conductor above 300 mm² by its own.
    void peFactors()
    {
        // The first index is the conductor and the second the insulation. Both are cast to the
        // core's enums below, so these figures and the word lists must keep the order of the
        // enumerators.
        constexpr int kPublished[2][3] = {{115, 143, 141}, {76, 94, 93}};  // PVC, XLPE, rubber
        constexpr int kPvcAbove300[2] = {103, 68};
        const char *materials[] = {"p=0,0175 a=0,004", "p=0,0281 a=0,004 mat=al"};
        const char *insulations[] = {"ins=pvc", "ins=xlpe", "ins=rubber"};
        for (int m = 0; m < 2; ++m) {
            for (int i = 0; i < 3; ++i) {
                const auto conductor = static_cast<Conductor>(m);
                const auto insulation = static_cast<PeInsulation>(i);
                // The large section changes k for PVC alone; the other two insulations keep the
                // table's figure on both sides of 300 mm².
                const int large = i == 0 ? kPvcAbove300[m] : kPublished[m][i];
                QCOMPARE(PeFactor(conductor, insulation, false), kPublished[m][i]);
                QCOMPARE(PeFactor(conductor, insulation, true), large);
                // Exactly 300 still takes the table's k, and 300,5 is the first size tried beyond
                // it. Spe isn't given, so it equals S and both conductors cross the limit
                // together.
                for (const auto &[area, k] : {std::pair{"300", kPublished[m][i]}, std::pair{"300,5", large}}) {
                    Store store;
                    const FaultOutcome outcome = FaultLoop(
                        FaultOf(QString("U=400 3ph L=100 S=%1 Ze=0,05 In=250 E=1000000 %2 %3").arg(area, materials[m], insulations[i]), store),
                        u',');
                    QCOMPARE(outcome.figures.peFactor, k);
                    // E = 1000000 has the whole root 1000, so the expected quotient can be formed
                    // directly and compared without a tolerance, for instance 1000 / 103 for a
                    // large copper conductor in PVC.
                    QCOMPARE(*outcome.figures.minPeArea, Extended(1000) / Extended(k));
                }
            }
        }
    }

    // The smallest protective conductor for each phase section of the
    // rules' sizes, and the warning just below it and none at it.
    void smallestPe()
    {
        // The pairs cover three ranges: up to 16 mm² the same section, above that to 35 a constant
        // 16, and beyond it half the phase, as 95 gives 47,5. The sizes 16, 25, 35 and 50 hold the
        // changes of rule.
        const std::pair<const char *, const char *> published[] = {
            {"1,5", "1,5"}, {"2,5", "2,5"}, {"4", "4"},    {"6", "6"},      {"10", "10"},   {"16", "16"}, {"25", "16"},
            {"35", "16"},   {"50", "25"},   {"70", "35"},  {"95", "47,5"},  {"120", "60"},  {"150", "75"}, {"185", "92,5"},
            {"240", "120"}, {"300", "150"}, {"400", "200"}};
        for (const auto &[area, smallest] : published) {
            Store store;
            const Extended s = ReadNumberText(Kept(store, area), u',');
            QCOMPARE(Written(SmallestPe(s)), QString(smallest));
            // A tenth is formed from whole numbers in Extended, so no rounding of a double literal
            // enters. The step is small enough to stay close under the limit: 47,4 for a 95 mm²
            // phase.
            const Extended below = SmallestPe(s) - Extended(1) / Extended(10);
            // The limit itself must pass and a tenth less must warn, which pins the comparison as
            // strict. Both go in as text, the way a user's entry would.
            for (const auto &[pe, warned] : {std::pair{Written(SmallestPe(s)), false}, std::pair{Written(below), true}}) {
                const FaultOutcome outcome =
                    FaultLoop(FaultOf(QString("U=230 L=10 S=%1 Spe=%2 Ze=0,1 Ia=100").arg(area, pe), store), u',');
                // The search is for this one warning and not for a count, because large sections
                // can bring the reactance warning as well.
                QCOMPARE(Mentions(outcome.warnings, "табл. 1.7.5"), warned);
            }
        }
    }

    // An empty error means a section is expected; an empty faultCurrent means that the calculation
    // must leave the figure unset.
    void section_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("current");       // I
        QTest::addColumn<QString>("section");       // mm², or empty with an error
        QTest::addColumn<QString>("decider");       // the working's last line
        QTest::addColumn<QString>("faultCurrent");  // Ik at the section, or empty without the check
        QTest::addColumn<QString>("error");         // the whole message
        // The rows name the deciding condition alone, and the fixed words before it are added here
        // to give the full last line of the working.
        const auto row = [](const char *name, const char *inputs, const char *current, const char *section, const char *decider,
                            const char *faultCurrent = "") {
            QTest::newRow(name) << inputs << current << section << QString("определяющее условие: ") + decider << faultCurrent << "";
        };
        // Takes a finished QString because some messages are a constant followed by the figures of
        // the row.
        const auto error = [](const char *name, const char *inputs, const QString &message) {
            QTest::newRow(name) << inputs << "" << "" << "" << "" << message;
        };
        // Heating alone would allow 1 mm². At 2,5 the loop is 0,8 + 0,99792 = 1,79792 Ом and Ik
        // about 128 А, short of the 160 needed. At 4 it is 1,4237 Ом and 161,55 А, so 4 is the
        // first to pass.
        row("moved up by the disconnection", "I=16 U=230 L=60 ΔU=10 In=16 Ze=0,8", "16", "4", "отключение КЗ", "161,550888529887");
        row("Ik0 for Ze", "I=16 U=230 L=60 ΔU=10 In=16 Ik0=287,5", "16", "4", "отключение КЗ", "161,550888529887");
        // The B curve needs 80 А, and 1 mm² gives 230 / (0,8 + 1,2474) = 112,3 А, so the
        // disconnection is met without moving up.
        row("B curve trips on the section by heating", "I=16 U=230 L=30 ΔU=20 In=16 Ze=0,8 curve=B", "16", "1", "нагрев", "112,337598905929");
        // At 2,5 mm² Ik is already about 177 А, above the 160 needed, so it is the voltage drop,
        // with its default limit, that brings 4.
        row("the drop above the disconnection", "I=16 U=230 L=60 In=16 Ze=0,3", "16", "4", "потеря напряжения", "248,99859261665");
        // Without Ze or Ik0 the disconnection is left out rather than refused, even though the
        // breaker is known.
        row("no check without a supply", "I=16 U=230 L=60 ΔU=20 In=16", "16", "1", "нагрев");
        // No section helps here, since the supply's loop alone exceeds Zs,max. The next row fails
        // for another cause: the line's loop is too large even at 400 mm², with a protective
        // conductor of 200. The detail after the shared text must tell the two apart.
        error("the breaker does not trip even at the start", "I=16 U=230 L=60 In=16 Ze=2",
              ToQString(kNoSectionByFault) + ": автомат не срабатывает даже в начале линии (Zs,max = 1,4375 Ом не больше Ze = 2 Ом)");
        // (1,4375 − 0,8) / (0,02079 × (1 / 400 + 1 / 200)) m
        error("longer than the largest section allows", "I=16 U=230 L=5000 ΔU=100 In=16 Ze=0,8",
              ToQString(kNoSectionByFault) + ": у наибольшего сечения в столбце (400 мм кв.) наибольшая длина линии — 4088,50408850409 м");
        error("Ze zero", "I=16 U=230 L=60 In=16 Ze=0", ToQString(kSupplyLoopNotPositive));
        error("Ik0 zero", "I=16 U=230 L=60 In=16 Ik0=0", ToQString(kSupplyCurrentNotPositive));
        error("c above 1", "I=16 U=230 L=60 In=16 Ze=0,8 c=2", ToQString(kCminOutOfRange));
        // Once a supply is given the check is wanted, so a missing breaker, or a missing length in
        // the next row, is an error and not a reason to skip it.
        error("a supply without a breaker", "I=16 U=230 L=60 Ze=0,8", ToQString(kFaultWithoutBreaker));
        error("a supply without a length", "I=16 U=230 In=16 Ze=0,8", ToQString(kFaultWithoutLength));
        error("θ far below zero", "I=16 U=230 L=60 In=16 Ze=0,8 θ=-300", ToQString(kHotResistivityNotPositive));
        // A motor: the power its shaft gives over its efficiency.
        row("a motor's efficiency", "P=11000 U=400 3ph cos=0,85 η=0,875 laying=air", "21,3474049112131", "2,5", "нагрев");
        // The pair shows what the efficiency does: 18,679 / 0,875 = 21,347 А, enough to move the
        // section from 1,5 to 2,5 mm². Neither has a length or a supply, so heating decides.
        row("the motor without it", "P=11000 U=400 3ph cos=0,85 laying=air", "18,6789792973114", "1,5", "нагрев");
        row("one phase with an efficiency", "P=2000 U=230 cos=0,9 η=0,8 laying=air", "12,0772946859903", "1,5", "нагрев");
        // Zero would be a divisor in the current formula, and above 1 the shaft would give more
        // power than the motor takes.
        error("efficiency zero", "P=11000 U=400 3ph cos=0,85 η=0", ToQString(kEfficiencyOutOfRange));
        error("efficiency above 1", "P=11000 U=400 3ph cos=0,85 η=1,5", ToQString(kEfficiencyOutOfRange));
        error("efficiency not a number", "P=11000 U=400 3ph cos=0,85 η=abc", ToQString(kBadNumber));
    }

    void section()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, current);
        QFETCH(QString, section);
        QFETCH(QString, decider);
        QFETCH(QString, faultCurrent);
        QFETCH(QString, error);
        Store store;
        Trace trace;
        // The trace is passed on each row because the deciding condition is read from the working,
        // not from the figures.
        const SectionOutcome outcome = CableSection(SectionOf(inputs, store), u',', &trace);
        if (!error.isEmpty()) {
            QCOMPARE(outcome.outcome.ending, Outcome::Ending::Reported);
            QCOMPARE(ToQString(outcome.message), error);
            return;
        }
        QCOMPARE(outcome.outcome.ending, Outcome::Ending::Shown);
        QCOMPARE(Written(outcome.figures.current), current);
        QCOMPARE(Section(outcome.figures), section);
        const QStringList working = ToQStringList(TraceText(trace, u','));
        QCOMPARE(working.back(), decider);
        // The efficiency must show in the opening formula too, in the form for the number of
        // phases. Rows without η skip this test.
        if (inputs.contains("η="))
            QVERIFY(working.front().startsWith(inputs.contains("3ph") ? "I = P / (((sqrt(3) × U) × cos φ) × η)" : "I = P / ((U × cos φ) × η)"));
        // An unset current becomes an empty string and matches the empty column, so a row without
        // a supply also fails if a fault current turns up.
        QCOMPARE(outcome.figures.faultCurrent ? Written(*outcome.figures.faultCurrent) : QString(), faultCurrent);
    }
};

// Starts the tests with a core application, so they run on a machine without a display. The moc
// file is included below it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(FaultTest)
#include "tst_fault.moc"
