#include "frontends/cli/Calculation.h"

#include "bridge/CoreText.h"
#include "core/Calculations.h"
#include "core/DecimalSeparator.h"
#include "core/Errors.h"
#include "core/Heater.h"
#include "core/NumberText.h"
#include "core/VoltageDrop.h"
#include "core/WireFormulas.h"
#include "core/WireGauges.h"
#include "frontends/cli/MaterialNames.h"
#include "frontends/cli/Working.h"

#include <array>
#include <string>

namespace cli {
namespace {

using calc::Measure;
using calc::Text;

// The request's texts in the order and form the core takes them.
class Texts {
public:
    Texts(const Request &request, char16_t separator) : request_(request), separator_(separator)
    {
        if (request.materialRow >= 0)
            material_ = static_cast<std::size_t>(request.materialRow);
    }

    // A command with a default material uses it when none is given.
    void DefaultMaterial(const char16_t *englishName)
    {
        if (!material_ && !request_.Has(Option::Resistivity))
            material_ = static_cast<std::size_t>(FindMaterialRow(request_.command->materials, QStringView(englishName)));
    }

    Text operator[](Option option) const { return Utf16(request_.Value(option)); }
    std::optional<Text> Optional(Option option) const
    {
        return request_.Has(option) ? std::optional<Text>((*this)[option]) : std::nullopt;
    }

    // The material's coefficient from `table` (whose rows follow the
    // command's list), or the one given by `option`.
    Text Coefficient(Option option, MaterialTable table = {})
    {
        if (!material_)
            return (*this)[option];
        const MaterialTable rows = table.empty() ? request_.command->materials : table;
        std::u16string &text = coefficients_[CoefficientPlace(option)];
        text = WithSeparator(rows[*material_].coefficient, separator_);
        return text;
    }
    std::optional<Text> OptionalCoefficient(Option option)
    {
        return material_ || request_.Has(option) ? std::optional<Text>(Coefficient(option)) : std::nullopt;
    }

    Measure WireMeasure() const { return request_.Has(Option::Diameter) ? Measure::Diameter : Measure::Area; }
    Text Wire() const { return (*this)[WireMeasure() == Measure::Diameter ? Option::Diameter : Option::Area]; }

private:
    // Each option giving a coefficient keeps its text in a place of its own,
    // so the views handed out stay valid (the texts are short: no allocation).
    static std::size_t CoefficientPlace(Option option)
    {
        return option == Option::Resistivity ? 0 : option == Option::Alpha ? 1 : 2;
    }

    const Request &request_;
    char16_t separator_;
    std::optional<std::size_t> material_;
    std::array<std::u16string, 3> coefficients_;
};

// Whether the calculation ended without a result; then `result` has its error.
bool Failed(const calc::Outcome &outcome, Result &result)
{
    if (outcome.ending == calc::Outcome::Ending::Shown)
        return false;
    result.error = outcome.ending == calc::Outcome::Ending::Uncaught
                       ? ErrorBoxText(QString::fromStdString(outcome.uncaughtMessage))
                       : ToQString(outcome.text);
    return true;
}

// The computed result's `count` fields, in the storage the result has.
std::vector<Field> &Fields(Result &result, std::size_t count)
{
    result.computed = true;
    result.fields.resize(count);
    return result.fields;
}

calc::Outcome WindowCalculation(const Request &request, Texts &in, char16_t separator)
{
    using enum Option;
    switch (request.command->command) {
    case Command::Resistance:
        return calc::Resistance(in.Coefficient(Resistivity), in.Wire(), in[Length], in.WireMeasure(), separator);
    case Command::Temperature:
        return calc::ResistanceAtTemperature(in.Coefficient(Alpha), in[Resistance], in[Temperature], separator);
    case Command::Length:
        return calc::Length(in[Resistance], in.Wire(), in.Coefficient(Resistivity), in.WireMeasure(), separator);
    case Command::Area:
        return calc::DiameterArea(in.Wire(), in.WireMeasure(), separator);
    case Command::Current:
        return calc::CurrentFromDensity(in[Density], in.Wire(), in.WireMeasure(), separator);
    case Command::FusingCurrent:
        return calc::FusingCurrent(in.Coefficient(FusingCoefficient), in[Diameter], separator);
    case Command::Diameter:
        return calc::DiameterForCurrent(in[Current], in[Density], separator);
    case Command::FusingDiameter:
        return calc::FusingDiameter(in.Coefficient(FusingCoefficient), in[Current], separator);
    default:
        return {};
    }
}

// The thin-wire limit of the fusing formulas, in mm.
bool AboveFusingLimit(std::optional<Extended> diameter)
{
    static const Extended limit = wire::DecimalConstant(u"0,2");
    return diameter && *diameter > limit;
}

// Its numbers are written with a comma, and shown in the separator. Built
// once for a separator, since a batch may give it on many lines.
QString FusingWarning(char16_t separator)
{
    thread_local char16_t builtFor = 0;
    thread_local QString warning;
    if (warning.isEmpty() || builtFor != separator) {
        warning = QStringLiteral("диаметр больше 0,2 мм: формула плавления верна для тонких проволочек до 0,2 мм")
                      .replace(u',', QChar(separator));
        builtFor = separator;
    }
    return warning;
}

// The coefficient of a command that takes one: from its material or as given.
std::optional<Text> CoefficientOf(const Request &request, Texts &in)
{
    switch (request.command->command) {
    case Command::Temperature: return in.Coefficient(Option::Alpha);
    case Command::FusingCurrent:
    case Command::FusingDiameter: return in.Coefficient(Option::FusingCoefficient);
    case Command::Resistance:
    case Command::Length: return in.Coefficient(Option::Resistivity);
    default: return std::nullopt;
    }
}

void WindowResult(const Request &request, Texts &in, char16_t separator, bool explain, Result &result)
{
    const calc::Outcome outcome = WindowCalculation(request, in, separator);
    if (Failed(outcome, result))
        return;
    Field &field = Fields(result, 1).front();
    field.label = QString();
    SetQString(field.value, outcome.text);
    field.unit = QString();
    const Command command = request.command->command;
    if ((command == Command::FusingCurrent && AboveFusingLimit(Read(request.Value(Option::Diameter), separator)))
        || (command == Command::FusingDiameter && AboveFusingLimit(Read(field.value, separator))))
        result.warnings << FusingWarning(separator);
    if (explain)
        result.working = WindowWorking(request, CoefficientOf(request, in), separator);
}

calc::GaugeSeries SeriesNamed(QStringView name)
{
    if (name == u"awg")
        return calc::GaugeSeries::Awg;
    return name == u"swg" ? calc::GaugeSeries::Swg : calc::GaugeSeries::Metric;
}

QString SeriesTitle(calc::GaugeSeries series)
{
    switch (series) {
    case calc::GaugeSeries::Awg: return QStringLiteral("AWG");
    case calc::GaugeSeries::Swg: return QStringLiteral("SWG");
    case calc::GaugeSeries::Metric: return QStringLiteral("метрический");
    }
    return {};
}

QString SizeName(calc::GaugeSeries series, std::size_t size, char16_t separator)
{
    return ToQString(WithSeparator(calc::GaugeSizeNames(series)[size], separator));
}

std::vector<Field> GaugeFields(calc::GaugeSeries series, const calc::GaugeFigures &f, const Writer &write, char16_t separator)
{
    std::vector<Field> fields = {{QStringLiteral("ряд"), SeriesTitle(series), {}},
                                 {QStringLiteral("размер"), SizeName(series, f.size, separator), {}},
                                 {QStringLiteral("диаметр"), write(f.diameter), QStringLiteral("мм")},
                                 {QStringLiteral("площадь"), write(f.area), QStringLiteral("мм кв.")}};
    if (f.resistivity)
        fields.push_back({QStringLiteral("сопротивление 1 м"), write(f.resistance), QStringLiteral("Ом")});
    return fields;
}

QString SizesOf(calc::GaugeSeries series, char16_t separator)
{
    const auto names = calc::GaugeSizeNames(series);
    return SizeName(series, 0, separator) + QStringLiteral(" … ") + SizeName(series, names.size() - 1, separator);
}

void GaugeListing(calc::GaugeSeries series, const Writer &write, char16_t separator, Result &result)
{
    result.computed = true;
    for (std::size_t size = 0; size < calc::GaugeSizeNames(series).size(); ++size) {
        const calc::GaugeOutcome one = calc::GaugeSize(series, size, std::nullopt, separator);
        QStringList cells;
        for (const Field &field : GaugeFields(series, one.figures, write, separator))
            cells << field.value;
        result.listing << cells.join(u'\t');
    }
}

void GaugeResult(const Request &request, Texts &in, char16_t separator, bool explain, Result &result)
{
    using enum Option;
    const Writer write(separator);
    if (request.Has(List))
        return GaugeListing(SeriesNamed(request.Value(List)), write, separator, result);
    const std::optional<Text> resistivity = in.OptionalCoefficient(Resistivity);
    calc::GaugeSeries series;
    calc::GaugeOutcome outcome;
    std::optional<Extended> matched;
    if (request.Has(To)) {
        series = SeriesNamed(request.Value(To));
        const QStringView rounding = request.Has(Round) ? request.Value(Round) : QStringView();
        const calc::GaugeRounding mode = rounding == u"up" ? calc::GaugeRounding::Up
                                         : rounding == u"down" ? calc::GaugeRounding::Down
                                                                : calc::GaugeRounding::Nearest;
        const calc::GaugeMatch match = calc::MatchGauge(series, in.Wire(), in.WireMeasure(), mode, resistivity, separator);
        outcome = match.size;
        matched = match.wireDiameter;
    } else {
        const Option given = request.Has(Awg) ? Awg : request.Has(Swg) ? Swg : Metric;
        series = given == Awg ? calc::GaugeSeries::Awg : given == Swg ? calc::GaugeSeries::Swg : calc::GaugeSeries::Metric;
        const std::optional<std::size_t> size = calc::FindGaugeSize(series, in[given], separator);
        if (!size) {
            result.error = QStringLiteral("в ряду ") + SeriesTitle(series) + QStringLiteral(" нет размера ") +
                           Quoted(request.Value(given)) + QStringLiteral("; есть ") + SizesOf(series, separator);
            return;
        }
        outcome = calc::GaugeSize(series, *size, resistivity, separator);
    }
    if (Failed(outcome.outcome, result))
        return;
    result.computed = true;
    result.fields = GaugeFields(series, outcome.figures, write, separator);
    if (explain)
        result.working = GaugeWorking(series, outcome.figures, matched, write);
}

void HeaterResult(Texts &in, char16_t separator, bool explain, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"nichrome");
    const Text resistivity = in.Coefficient(Resistivity);
    const Text alpha = in.Coefficient(Alpha, kTemperatureCoefficientTable);
    const calc::HeaterOutcome outcome =
        calc::Heater(in[Power], in[Voltage], resistivity, alpha, in.Optional(Diameter), separator);
    if (Failed(outcome.outcome, result))
        return;
    const calc::HeaterFigures &f = outcome.figures;
    const Writer write(separator);
    result.computed = true;
    result.fields = {{QStringLiteral("ток"), write(f.current), QStringLiteral("А")},
                     {QStringLiteral("сопротивление в работе"), write(f.hotResistance), QStringLiteral("Ом")},
                     {QStringLiteral("сопротивление при 18 град. по С"), write(f.coldResistance), QStringLiteral("Ом")},
                     {QStringLiteral("диаметр"), write(f.diameter), QStringLiteral("мм")},
                     {QStringLiteral("длина"), write(f.length), QStringLiteral("м")},
                     {QStringLiteral("поверхностная нагрузка"), write(f.surfaceLoad), QStringLiteral("Вт/см кв.")}};
    if (outcome.thinnerThanTable)
        result.warnings << QStringLiteral("диаметр тоньше, чем по таблице нагревательных элементов для тока ") + write(f.current) +
                               QStringLiteral(" А: ") + write(*f.tableDiameter) + QStringLiteral(" мм");
    if (outcome.beyondTable)
        result.warnings << QStringLiteral("ток больше 7 А: таблица нагревательных элементов кончается на 7 А, диаметр по ней не проверен");
    if (explain)
        result.working = HeaterWorking(f, write);
}

void DropResult(const Request &request, Texts &in, char16_t separator, bool explain, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"copper");
    const bool threePhase = request.Has(Phases) && request.Value(Phases) == u"3";
    const calc::DropOutcome outcome = calc::VoltageDrop(in[Current], in[Length], in.Wire(), in.WireMeasure(),
                                                        in.Coefficient(Resistivity), threePhase, in.Optional(Voltage), separator);
    if (Failed(outcome.outcome, result))
        return;
    const calc::DropFigures &f = outcome.figures;
    const Writer write(separator);
    result.computed = true;
    result.fields = {{QStringLiteral("падение напряжения"), write(f.drop), QStringLiteral("В")},
                     {QStringLiteral("потери"), write(f.loss), QStringLiteral("Вт")}};
    if (f.voltage) {
        result.fields.push_back({QStringLiteral("падение в процентах"), write(f.percent), QStringLiteral("%")});
        if (f.percent > calc::kDropWarningPercent)
            result.warnings << QStringLiteral("падение напряжения больше ") + QString::number(calc::kDropWarningPercent) +
                                   QStringLiteral(" %");
    }
    if (explain)
        result.working = DropWorking(f, in.WireMeasure(), threePhase, write);
}

// Only a text with a minus sign can read as a number below zero.
bool HasMinusSign(QStringView text) { return numbertext::TrimControls(Utf16(text)).starts_with(u'-'); }

// Warns of the inputs that make no physical sense below zero.
void WarnOfNegativeInputs(const Request &request, char16_t separator, QStringList &warnings)
{
    using enum Option;
    for (Option option : {Length, Diameter, Area, Current, Power, Voltage}) {
        if (!request.Has(option) || !HasMinusSign(request.Value(option)))
            continue;
        if (const std::optional<Extended> value = Read(request.Value(option), separator); value && *value < 0)
            warnings << QStringLiteral("отрицательное значение параметра ") + EntryOf(option).name.toString() +
                            QStringLiteral(": ") + Writer(separator)(*value);
    }
}

// Empties the result, keeping the storage of its fields for the next values.
void Clear(Result &result)
{
    result.computed = false;
    result.error.clear();
    result.listing.clear();
    result.warnings.clear();
    result.working.clear();
}

}  // namespace

Result Compute(const Request &request, char16_t separator, bool explain)
{
    Result result;
    Compute(request, separator, explain, result);
    return result;
}

void Compute(const Request &request, char16_t separator, bool explain, Result &result)
{
    Clear(result);
    WarnOfNegativeInputs(request, separator, result.warnings);
    Texts in(request, separator);
    switch (request.command->command) {
    case Command::Gauge: GaugeResult(request, in, separator, explain, result); break;
    case Command::Heater: HeaterResult(in, separator, explain, result); break;
    case Command::Drop: DropResult(request, in, separator, explain, result); break;
    default: WindowResult(request, in, separator, explain, result); break;
    }
    if (!result.computed)
        result.fields.clear();
}

}  // namespace cli
