#include "panels/DesignCalculation.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"
#include "core/Heater.h"
#include "core/NumberText.h"
#include "core/VoltageDrop.h"

namespace design {
namespace {

using namespace Qt::StringLiterals;
using calc::Measure;

// A number as the result label and the command line write it.
QString Written(Extended value, char16_t separator)
{
    char16_t text[numbertext::kMaxFormattedLength];
    return ToQString({text, numbertext::FormatNumber(value, separator, text)});
}

QString WithUnit(const QString &value, const QString &unit) { return unit.isEmpty() ? value : value + u' ' + unit; }

// The working's lines: "formula" and "name = value unit"; the constants of
// formulas and names are written with a comma and shown in the separator.
class Working {
public:
    explicit Working(char16_t separator) : separator_(separator) {}

    void Formula(QString formula) { lines_ << formula.replace(u',', QChar(separator_)); }
    void Value(QString name, Extended value, const QString &unit = {})
    {
        lines_ << name.replace(u',', QChar(separator_)) + u" = "_s + WithUnit(Written(value, separator_), unit);
    }
    QStringList Lines() const { return lines_; }

private:
    char16_t separator_;
    QStringList lines_;
};

// The error window's text for a message of the core: its catalogue stands
// as it is, the design's own messages are written in capitals as the
// catalogue is, and the heater's beyond the table names the window's field.
QString WindowMessage(std::u16string_view core)
{
    if (core == calc::kBeyondHeatingTable)
        return u"ТОК БОЛЬШЕ 7 А: ЗАДАЙТЕ ДИАМЕТР ПРОВОДА"_s;
    return ToQString(core).toUpper();
}

// Whether the calculation ended without results; then `answer` says how.
bool Failed(const calc::Outcome &outcome, Answer &answer)
{
    answer.ending = outcome.ending;
    switch (outcome.ending) {
    case calc::Outcome::Ending::Shown: return false;
    case calc::Outcome::Ending::Reported: answer.message = WindowMessage(outcome.text); break;
    case calc::Outcome::Ending::Uncaught:
        answer.uncaughtKind = outcome.uncaughtKind;
        answer.uncaughtMessage = outcome.uncaughtMessage;
        break;
    }
    answer.warnings.clear();
    return true;
}

std::u16string_view Trimmed(const QString &text) { return numbertext::TrimControls(Utf16(text)); }

// Warns of an input that makes no physical sense below zero.
void WarnIfNegative(const QString &caption, const QString &text, char16_t separator, Answer &answer)
{
    if (const std::optional<Extended> value = numbertext::ParseNumber(Trimmed(text), separator); value && *value < 0)
        answer.warnings << u"отрицательное значение параметра «"_s + caption + u"»: "_s + Written(*value, separator);
}

std::optional<calc::Text> Given(const QString &text)
{
    return Trimmed(text).empty() ? std::nullopt : std::optional<calc::Text>(Utf16(text));
}

QStringList GaugeWorking(calc::GaugeSeries series, const calc::GaugeFigures &f, std::optional<Extended> matched,
                         char16_t separator)
{
    Working w(separator);
    if (matched)
        w.Value(u"диаметр провода d0"_s, *matched, u"мм"_s);
    switch (series) {
    case calc::GaugeSeries::Awg:
        w.Formula(u"d = 0,127 × r; r = 92 ^ ((36 − n) / 39); S = (d × d) × 0,785"_s);
        w.Value(u"n"_s, f.gaugeNumber);
        w.Value(u"(36 − n) / 39"_s, f.exponent);
        w.Value(u"r"_s, f.ratio);
        break;
    case calc::GaugeSeries::Swg:
        w.Formula(u"d = дюймы × 25,4; S = (d × d) × 0,785"_s);
        w.Value(u"дюймы"_s, f.inches);
        break;
    case calc::GaugeSeries::Metric: w.Formula(u"d = sqrt(1,27 × S)"_s); break;
    }
    w.Value(u"d"_s, f.diameter, u"мм"_s);
    w.Value(u"S"_s, f.area, u"мм кв."_s);
    if (f.resistivity) {
        w.Formula(series == calc::GaugeSeries::Metric ? u"R1 = p × 1 / S"_s : u"R1 = 1,27 × p × 1 / (d × d)"_s);
        w.Value(u"p"_s, *f.resistivity, u"Ом·мм кв./м"_s);
        w.Value(u"R1"_s, f.resistance, u"Ом"_s);
    }
    return w.Lines();
}

QStringList HeaterWorking(const calc::HeaterFigures &f, char16_t separator)
{
    Working w(separator);
    w.Formula(u"I = P / U; Rг = (U × U) / P; R18 = Rг / ((700 − 18) × a + 1)"_s);
    w.Formula(u"L = ((d × d) × (0,785 × R18)) / p; q = P / (((3,14 × d) × L) × 10)"_s);
    w.Value(u"P"_s, f.power, u"Вт"_s);
    w.Value(u"U"_s, f.voltage, u"В"_s);
    w.Value(u"p"_s, f.resistivity, u"Ом·мм кв./м"_s);
    w.Value(u"a"_s, f.alpha, u"1/град. по С"_s);
    w.Value(u"I"_s, f.current, u"А"_s);
    w.Value(u"Rг"_s, f.hotResistance, u"Ом"_s);
    w.Value(u"(700 − 18) × a + 1"_s, f.coldFactor);
    w.Value(u"R18"_s, f.coldResistance, u"Ом"_s);
    if (f.tableDiameter)
        w.Value(u"диаметр по таблице"_s, *f.tableDiameter, u"мм"_s);
    w.Value(u"d"_s, f.diameter, u"мм"_s);
    w.Value(u"L"_s, f.length, u"м"_s);
    w.Value(u"q"_s, f.surfaceLoad, u"Вт/см кв."_s);
    return w.Lines();
}

QStringList DropWorking(const calc::DropFigures &f, Measure measure, bool threePhase, char16_t separator)
{
    Working w(separator);
    const bool byDiameter = measure == Measure::Diameter;
    w.Formula(byDiameter ? u"R1 = 1,27 × p × L / (d × d)"_s : u"R1 = p × L / S"_s);
    w.Formula(threePhase ? u"ΔU = (sqrt(3) × I) × R1; Pп = ((I × I) × R1) × 3"_s
                         : u"ΔU = (2 × I) × R1; Pп = ((I × I) × R1) × 2"_s);
    w.Value(u"I"_s, f.current, u"А"_s);
    w.Value(u"L"_s, f.length, u"м"_s);
    w.Value(byDiameter ? u"d"_s : u"S"_s, f.wire, byDiameter ? u"мм"_s : u"мм кв."_s);
    w.Value(u"p"_s, f.resistivity, u"Ом·мм кв./м"_s);
    w.Value(u"R1"_s, f.resistance, u"Ом"_s);
    w.Value(u"k"_s, f.factor);
    w.Value(u"ΔU"_s, f.drop, u"В"_s);
    w.Value(u"Pп"_s, f.loss, u"Вт"_s);
    if (f.voltage) {
        w.Formula(u"ΔU% = (ΔU / U) × 100"_s);
        w.Value(u"U"_s, *f.voltage, u"В"_s);
        w.Value(u"ΔU%"_s, f.percent, u"%"_s);
    }
    return w.Lines();
}

}  // namespace

Answer Gauge(const GaugeTexts &in, char16_t separator)
{
    Answer answer;
    std::optional<calc::Text> resistivity;
    if (in.resistivity)
        resistivity = Utf16(*in.resistivity);
    calc::GaugeOutcome outcome;
    std::optional<Extended> matched;
    if (in.bySize) {
        const std::optional<std::size_t> size = calc::FindGaugeSize(in.series, Trimmed(in.size), separator);
        if (!size) {
            answer.ending = calc::Outcome::Ending::Reported;
            answer.message = kNoSuchSize;
            return answer;
        }
        outcome = calc::GaugeSize(in.series, *size, resistivity, separator);
    } else {
        WarnIfNegative(in.measure == Measure::Diameter ? kDiameterCaption : kAreaCaption, in.wire, separator, answer);
        const calc::GaugeMatch match =
            calc::MatchGauge(in.series, Utf16(in.wire), in.measure, in.rounding, resistivity, separator);
        outcome = match.size;
        matched = match.wireDiameter;
    }
    if (Failed(outcome.outcome, answer))
        return answer;
    const calc::GaugeFigures &f = outcome.figures;
    answer.results = {ToQString(WithSeparator(calc::GaugeSizeNames(in.series)[f.size], separator)),
                      WithUnit(Written(f.diameter, separator), u"мм"_s),
                      WithUnit(Written(f.area, separator), u"мм кв."_s),
                      f.resistivity ? WithUnit(Written(f.resistance, separator), u"Ом"_s) : QString()};
    answer.working = GaugeWorking(in.series, f, matched, separator);
    return answer;
}

Answer Heater(const HeaterTexts &in, char16_t separator)
{
    Answer answer;
    WarnIfNegative(kPowerCaption, in.power, separator, answer);
    WarnIfNegative(kVoltageCaption, in.voltage, separator, answer);
    WarnIfNegative(kDiameterCaption, in.diameter, separator, answer);
    const calc::HeaterOutcome outcome = calc::Heater(Utf16(in.power), Utf16(in.voltage), Utf16(in.resistivity),
                                                     Utf16(in.alpha), Given(in.diameter), separator);
    if (Failed(outcome.outcome, answer))
        return answer;
    const calc::HeaterFigures &f = outcome.figures;
    const auto write = [separator](Extended value, const QString &unit) { return WithUnit(Written(value, separator), unit); };
    answer.results = {write(f.current, u"А"_s),       write(f.hotResistance, u"Ом"_s),
                      write(f.coldResistance, u"Ом"_s), write(f.diameter, u"мм"_s),
                      write(f.length, u"м"_s),          write(f.surfaceLoad, u"Вт/см кв."_s)};
    if (outcome.thinnerThanTable)
        answer.warnings << u"диаметр тоньше, чем по таблице нагревательных элементов для тока "_s + write(f.current, u"А"_s)
                               + u": "_s + write(*f.tableDiameter, u"мм"_s);
    if (outcome.beyondTable)
        answer.warnings << u"ток больше 7 А: таблица нагревательных элементов кончается на 7 А, диаметр по ней не проверен"_s;
    answer.working = HeaterWorking(f, separator);
    return answer;
}

Answer Drop(const DropTexts &in, char16_t separator)
{
    Answer answer;
    WarnIfNegative(kCurrentCaption, in.current, separator, answer);
    WarnIfNegative(kLineLengthCaption, in.length, separator, answer);
    WarnIfNegative(in.measure == Measure::Diameter ? kDiameterCaption : kAreaCaption, in.wire, separator, answer);
    WarnIfNegative(in.threePhase ? kLineVoltageCaption : kVoltageCaption, in.voltage, separator, answer);
    const calc::DropOutcome outcome = calc::VoltageDrop(Utf16(in.current), Utf16(in.length), Utf16(in.wire), in.measure,
                                                        Utf16(in.resistivity), in.threePhase, Given(in.voltage), separator);
    if (Failed(outcome.outcome, answer))
        return answer;
    const calc::DropFigures &f = outcome.figures;
    answer.results = {WithUnit(Written(f.drop, separator), u"В"_s), WithUnit(Written(f.loss, separator), u"Вт"_s),
                      f.voltage ? WithUnit(Written(f.percent, separator), u"%"_s) : QString()};
    if (f.voltage && f.percent > calc::kDropWarningPercent)
        answer.warnings << u"падение напряжения больше "_s + QString::number(calc::kDropWarningPercent) + u" %"_s;
    answer.working = DropWorking(f, in.measure, in.threePhase, separator);
    return answer;
}

}  // namespace design
