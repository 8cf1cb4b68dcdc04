#include "frontends/cli/Working.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"
#include "core/NumberText.h"
#include "core/WireConstants.h"
#include "core/WireFormulas.h"

#include <map>
#include <stdexcept>

namespace cli {
namespace {

using namespace Qt::StringLiterals;
using calc::Measure;

// The lines of a working: "formula", "name = value unit", "expression = value".
class Steps {
public:
    explicit Steps(const Writer &write) : write_(write) {}

    // The constants of formulas and names are written with a comma here,
    // and shown in the chosen separator.
    void Formula(const QString &formula) { lines_ << InSeparator(formula); }
    void Value(const QString &name, Extended value, const QString &unit = {})
    {
        lines_ << InSeparator(name) + QStringLiteral(" = ") + write_(value) + (unit.isEmpty() ? QString() : u' ' + unit);
    }
    QStringList Lines() const { return lines_; }

private:
    QString InSeparator(QString text) const { return text.replace(u',', QChar(write_.Separator())); }

    const Writer &write_;
    QStringList lines_;
};

// The given inputs of the eight calculations, with their symbols and units.
struct Given {
    Option option;
    const char16_t *symbol;
    const char16_t *unit;
};

constexpr Given kGiven[] = {
    {Option::Resistance, u"R", u"Ом"}, {Option::Temperature, u"t", u"град. по С"}, {Option::Diameter, u"d", u"мм"},
    {Option::Area, u"S", u"мм кв."},   {Option::Length, u"L", u"м"},               {Option::Density, u"j", u"А/мм кв."},
    {Option::Current, u"I", u"А"},
};

// The coefficient's symbol and unit for a command of the windows.
std::pair<QString, QString> CoefficientSymbol(Command command)
{
    switch (command) {
    case Command::Temperature: return {QStringLiteral("a"), QStringLiteral("1/град. по С")};
    case Command::FusingCurrent:
    case Command::FusingDiameter: return {QStringLiteral("k"), QStringLiteral("мм/А")};
    default: return {QStringLiteral("p"), QStringLiteral("Ом·мм кв./м")};
    }
}

QString Formula(Command command, Measure measure)
{
    const bool byDiameter = measure == Measure::Diameter;
    switch (command) {
    case Command::Resistance: return byDiameter ? u"R = 1,27 × p × L / (d × d)"_s : u"R = p × L / S"_s;
    case Command::Temperature: return u"Rt = ((t − 18) × a + 1) × R"_s;
    case Command::Length: return byDiameter ? u"L = ((d × d) × (0,785 × R)) / p"_s : u"L = (R × S) / p"_s;
    case Command::Area: return byDiameter ? u"S = (d × d) × 0,785"_s : u"d = sqrt(1,27 × S)"_s;
    case Command::Current: return byDiameter ? u"I = (d × d) × (0,785 × j)"_s : u"I = j × S"_s;
    case Command::FusingCurrent: return u"I = (d − 0,005) / k"_s;
    case Command::Diameter: return u"d = sqrt((1,27 × I) / j)"_s;
    case Command::FusingDiameter: return u"d = k × I + 0,005"_s;
    default: return {};
    }
}

// The steps of a calculation of the windows, in the order it computes them.
void WindowSteps(Command command, Measure measure, const std::map<Option, Extended> &v, std::optional<Extended> c, Steps &steps)
{
    using enum Option;
    const bool byDiameter = measure == Measure::Diameter;
    const auto wireValue = [&] { return v.at(byDiameter ? Diameter : Area); };
    switch (command) {
    case Command::Resistance:
        if (byDiameter) {
            const Extended x = wireValue(), square = x * x, a = kAreaToDiameterSquared * *c, b = a * v.at(Length);
            steps.Value(u"d × d"_s, square);
            steps.Value(u"1,27 × p"_s, a);
            steps.Value(u"1,27 × p × L"_s, b);
            steps.Value(u"R"_s, b / square, u"Ом"_s);
        } else {
            const Extended a = *c * v.at(Length);
            steps.Value(u"p × L"_s, a);
            steps.Value(u"R"_s, a / wireValue(), u"Ом"_s);
        }
        return;
    case Command::Temperature: {
        const Extended u = v.at(Temperature) - 18, w = u * *c, z = w + 1;
        steps.Value(u"t − 18"_s, u);
        steps.Value(u"(t − 18) × a"_s, w);
        steps.Value(u"(t − 18) × a + 1"_s, z);
        steps.Value(u"Rt"_s, z * v.at(Resistance), u"Ом"_s);
        return;
    }
    case Command::Length:
        if (byDiameter) {
            const Extended x = wireValue(), square = x * x, y = kDiameterToArea * v.at(Resistance), z = square * y;
            steps.Value(u"d × d"_s, square);
            steps.Value(u"0,785 × R"_s, y);
            steps.Value(u"(d × d) × (0,785 × R)"_s, z);
            steps.Value(u"L"_s, z / *c, u"м"_s);
        } else {
            const Extended product = v.at(Resistance) * wireValue();
            steps.Value(u"R × S"_s, product);
            steps.Value(u"L"_s, product / *c, u"м"_s);
        }
        return;
    case Command::Area:
        if (byDiameter) {
            steps.Value(u"d × d"_s, wireValue() * wireValue());
            steps.Value(u"S"_s, wire::AreaOfDiameter(wireValue()), u"мм кв."_s);
        } else {
            steps.Value(u"1,27 × S"_s, kAreaToDiameterSquared * wireValue());
            steps.Value(u"d"_s, wire::DiameterOfArea(wireValue()), u"мм"_s);
        }
        return;
    case Command::Current:
        if (byDiameter) {
            const Extended x = wireValue(), square = x * x, y = kDiameterToArea * v.at(Density);
            steps.Value(u"d × d"_s, square);
            steps.Value(u"0,785 × j"_s, y);
            steps.Value(u"I"_s, square * y, u"А"_s);
        } else {
            steps.Value(u"I"_s, v.at(Density) * wireValue(), u"А"_s);
        }
        return;
    case Command::FusingCurrent: {
        const Extended u = v.at(Diameter) - kFusingAllowance;
        steps.Value(u"d − 0,005"_s, u);
        steps.Value(u"I"_s, u / *c, u"А"_s);
        return;
    }
    case Command::Diameter: {
        const Extended u = kAreaToDiameterSquared * v.at(Current), w = u / v.at(Density);
        steps.Value(u"1,27 × I"_s, u);
        steps.Value(u"(1,27 × I) / j"_s, w);
        steps.Value(u"d"_s, sqrt(w), u"мм"_s);
        return;
    }
    case Command::FusingDiameter: {
        const Extended u = *c * v.at(Current);
        steps.Value(u"k × I"_s, u);
        steps.Value(u"d"_s, u + kFusingAllowance, u"мм"_s);
        return;
    }
    default: return;
    }
}

}  // namespace

QString Writer::operator()(Extended value) const
{
    char16_t text[numbertext::kMaxFormattedLength];
    return ToQString({text, numbertext::FormatNumber(value, separator_, text)});
}

std::optional<Extended> Read(QStringView text, char16_t separator)
{
    return numbertext::ParseNumber(numbertext::TrimControls(Utf16(text)), separator);
}

QStringList WindowWorking(const Request &request, std::optional<calc::Text> coefficient, char16_t separator)
{
    const Writer write(separator);
    Steps steps(write);
    const Command command = request.command->command;
    const Measure measure = request.Has(Option::Area) ? Measure::Area : Measure::Diameter;
    steps.Formula(Formula(command, measure));
    std::optional<Extended> c;
    if (coefficient) {
        c = numbertext::ParseNumber(numbertext::TrimControls(*coefficient), separator);
        const auto [symbol, unit] = CoefficientSymbol(command);
        if (c)
            steps.Value(symbol, *c, unit);
    }
    std::map<Option, Extended> values;
    for (const Given &given : kGiven) {
        if (!request.Has(given.option))
            continue;
        if (const std::optional<Extended> value = Read(request.Value(given.option), separator)) {
            values[given.option] = *value;
            steps.Value(QString::fromUtf16(given.symbol), *value, QString::fromUtf16(given.unit));
        }
    }
    try {
        WindowSteps(command, measure, values, c, steps);
    } catch (const Exception &) {
        // The steps end where the calculation's error is; its message follows.
    } catch (const std::out_of_range &) {
        // An input was not a number: nothing to compute.
    }
    return steps.Lines();
}

QStringList GaugeWorking(calc::GaugeSeries series, const calc::GaugeFigures &f, std::optional<Extended> matched,
                         const Writer &write)
{
    Steps steps(write);
    if (matched)
        steps.Value(u"диаметр провода d0"_s, *matched, u"мм"_s);
    switch (series) {
    case calc::GaugeSeries::Awg:
        steps.Formula(u"d = 0,127 × r; r = 92 ^ ((36 − n) / 39); S = (d × d) × 0,785"_s);
        steps.Value(u"n"_s, f.gaugeNumber);
        steps.Value(u"(36 − n) / 39"_s, f.exponent);
        steps.Value(u"r"_s, f.ratio);
        break;
    case calc::GaugeSeries::Swg:
        steps.Formula(u"d = дюймы × 25,4; S = (d × d) × 0,785"_s);
        steps.Value(u"дюймы"_s, f.inches);
        break;
    case calc::GaugeSeries::Metric:
        steps.Formula(u"d = sqrt(1,27 × S)"_s);
        break;
    }
    steps.Value(u"d"_s, f.diameter, u"мм"_s);
    steps.Value(u"S"_s, f.area, u"мм кв."_s);
    if (f.resistivity) {
        steps.Formula(series == calc::GaugeSeries::Metric ? u"R1 = p × 1 / S"_s : u"R1 = 1,27 × p × 1 / (d × d)"_s);
        steps.Value(u"p"_s, *f.resistivity, u"Ом·мм кв./м"_s);
        steps.Value(u"R1"_s, f.resistance, u"Ом"_s);
    }
    return steps.Lines();
}

QStringList HeaterWorking(const calc::HeaterFigures &f, const Writer &write)
{
    Steps steps(write);
    steps.Formula(u"I = P / U; Rг = (U × U) / P; R18 = Rг / ((700 − 18) × a + 1)"_s);
    steps.Formula(u"L = ((d × d) × (0,785 × R18)) / p; q = P / (((3,14 × d) × L) × 10)"_s);
    steps.Value(u"P"_s, f.power, u"Вт"_s);
    steps.Value(u"U"_s, f.voltage, u"В"_s);
    steps.Value(u"p"_s, f.resistivity, u"Ом·мм кв./м"_s);
    steps.Value(u"a"_s, f.alpha, u"1/град. по С"_s);
    steps.Value(u"I"_s, f.current, u"А"_s);
    steps.Value(u"Rг"_s, f.hotResistance, u"Ом"_s);
    steps.Value(u"(700 − 18) × a + 1"_s, f.coldFactor);
    steps.Value(u"R18"_s, f.coldResistance, u"Ом"_s);
    if (f.tableDiameter)
        steps.Value(u"диаметр по таблице"_s, *f.tableDiameter, u"мм"_s);
    steps.Value(u"d"_s, f.diameter, u"мм"_s);
    steps.Value(u"L"_s, f.length, u"м"_s);
    steps.Value(u"q"_s, f.surfaceLoad, u"Вт/см кв."_s);
    return steps.Lines();
}

QStringList DropWorking(const calc::DropFigures &f, Measure measure, bool threePhase, const Writer &write)
{
    Steps steps(write);
    const bool byDiameter = measure == Measure::Diameter;
    steps.Formula((byDiameter ? u"R1 = 1,27 × p × L / (d × d)"_s : u"R1 = p × L / S"_s) +
                  (threePhase ? u"; ΔU = (sqrt(3) × I) × R1; Pп = ((I × I) × R1) × 3"_s
                              : u"; ΔU = (2 × I) × R1; Pп = ((I × I) × R1) × 2"_s));
    steps.Value(u"I"_s, f.current, u"А"_s);
    steps.Value(u"L"_s, f.length, u"м"_s);
    steps.Value(byDiameter ? u"d"_s : u"S"_s, f.wire, byDiameter ? u"мм"_s : u"мм кв."_s);
    steps.Value(u"p"_s, f.resistivity, u"Ом·мм кв./м"_s);
    steps.Value(u"R1"_s, f.resistance, u"Ом"_s);
    steps.Value(u"k"_s, f.factor);
    steps.Value(u"ΔU"_s, f.drop, u"В"_s);
    steps.Value(u"Pп"_s, f.loss, u"Вт"_s);
    if (f.voltage) {
        steps.Formula(u"ΔU% = (ΔU / U) × 100"_s);
        steps.Value(u"U"_s, *f.voltage, u"В"_s);
        steps.Value(u"ΔU%"_s, f.percent, u"%"_s);
    }
    return steps.Lines();
}

}  // namespace cli
