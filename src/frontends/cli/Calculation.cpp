#include "frontends/cli/Calculation.h"

#include "bridge/CoreText.h"
#include "core/CableSection.h"
#include "core/Calculations.h"
#include "core/DecimalSeparator.h"
#include "core/Errors.h"
#include "core/Heater.h"
#include "core/HeaterCoil.h"
#include "core/NumberText.h"
#include "core/VoltageDrop.h"
#include "core/WireFormulas.h"
#include "core/WireGauges.h"
#include "frontends/cli/MaterialNames.h"
#include "frontends/cli/Working.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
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

    // Whether the material is the one called `englishName` in the command's list.
    bool IsMaterial(const char16_t *englishName) const
    {
        return material_ && std::u16string_view(request_.command->materials[*material_].englishName) == englishName;
    }

    Option WireOption() const { return request_.Has(Option::Diameter) ? Option::Diameter : Option::Area; }
    Measure WireMeasure() const { return request_.Has(Option::Diameter) ? Measure::Diameter : Measure::Area; }
    Text Wire() const { return (*this)[WireOption()]; }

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

// The options whose numbers the core read, in the order it read them (each
// calculation of the core says its order); a coefficient stands for itself
// whether a material or the option gave it.
class ReadOrder {
public:
    ReadOrder() = default;
    ReadOrder(std::initializer_list<Option> options) : count_(options.size())
    {
        std::copy(options.begin(), options.end(), options_.begin());
    }

    // Where the core kept the number of `option`, if it read one.
    std::optional<std::size_t> PlaceOf(Option option, std::size_t readCount) const
    {
        for (std::size_t place = 0; place < count_ && place < readCount; ++place)
            if (options_[place] == option)
                return place;
        return std::nullopt;
    }

private:
    std::array<Option, calc::Outcome::kMaxInputs> options_{};
    std::size_t count_ = 0;
};

// Warns of the inputs that make no physical sense below zero, from the numbers the core read.
void WarnOfNegativeInputs(const calc::Outcome &outcome, const ReadOrder &order, char16_t separator, QStringList &warnings)
{
    using enum Option;
    const auto read = std::span(outcome.read).first(outcome.readCount);
    if (std::none_of(read.begin(), read.end(), [](Extended value) { return value.IsNegative(); }))
        return;  // the usual case, found by the signs alone
    for (Option option : {Length, Diameter, Area, Current, Power, Voltage, Mandrel, Pitch}) {
        const std::optional<std::size_t> place = order.PlaceOf(option, outcome.readCount);
        if (place && outcome.read[*place] < 0)
            warnings << QStringLiteral("отрицательное значение параметра ") + NameOf(option) + QStringLiteral(": ") +
                            Writer(separator)(outcome.read[*place]);
    }
}

// The warnings of a calculation, its inputs' and the core's about the design;
// whether it computed (else `result` has its error).
bool Computed(const calc::Outcome &outcome, const ReadOrder &order, const calc::Warnings &design, char16_t separator,
              Result &result)
{
    WarnOfNegativeInputs(outcome, order, separator, result.warnings);
    for (const std::u16string &warning : design)
        result.warnings << ToQString(warning);
    result.computed = !Failed(outcome, result);
    return result.computed;
}

// Where a value is written: on a line of its own and as a field of a batch's
// line, or only one of the two.
enum class Shown { Always, OnItsLine, InBatch };

// A field's label or unit: the program's own literal, whose length the
// compiler counts, or a constant view.
class Caption {
public:
    template <std::size_t N>
    consteval Caption(const char16_t (&literal)[N]) : text_(literal, N - 1)
    {
    }
    constexpr Caption(std::u16string_view text = {}) : text_(text) {}
    std::u16string_view Text() const { return text_; }

private:
    std::u16string_view text_;
};

// The text of `value` / 10^decimals, exactly, kept in place: written once
// where a result shows it twice.
class DecimalText {
public:
    DecimalText(std::int64_t value, int decimals, char16_t separator)
        : size_(numbertext::FormatDecimal(static_cast<std::uint64_t>(value), decimals, separator, units_.data()))
    {
    }
    std::u16string_view View() const { return {units_.data(), size_}; }
    // Copies the text to `out`, which has room for kMaxFormattedLength
    // units, in one move of a fixed size; returns its length.
    std::size_t CopyTo(char16_t *out) const
    {
        std::memcpy(out, units_.data(), sizeof units_);
        return size_;
    }

private:
    std::array<char16_t, numbertext::kMaxFormattedLength> units_;
    std::size_t size_;
};

// A result's values written into its fields one after another, in the
// storage the fields have, so that a batch allocates little for each line;
// at its end the fields an earlier result had beyond these are dropped.
class FieldWriter {
public:
    FieldWriter(Result &result, char16_t separator)
        : result_(result), separator_(separator), existing_(result.fields.size())
    {
        result.computed = true;
    }
    ~FieldWriter()
    {
        if (count_ != existing_)
            result_.fields.resize(count_);
    }
    FieldWriter(const FieldWriter &) = delete;
    FieldWriter &operator=(const FieldWriter &) = delete;

    void Text(Caption label, std::u16string_view value, Caption unit = {}, Shown shown = Shown::Always)
    {
        if (Field *field = Next(label, unit, shown))
            field->value.Assign(value);
    }
    void Number(Caption label, Extended value, Caption unit = {}, Shown shown = Shown::Always)
    {
        if (Field *field = Next(label, unit, shown))
            field->value.Write([&](char16_t *out) { return numbertext::FormatNumber(value, separator_, out); });
    }
    // `value` / 10^decimals, exactly.
    void Decimal(Caption label, std::int64_t value, int decimals, Caption unit = {}, Shown shown = Shown::Always)
    {
        if (Field *field = Next(label, unit, shown))
            field->value.Write([&](char16_t *out) {
                return numbertext::FormatDecimal(static_cast<std::uint64_t>(value), decimals, separator_, out);
            });
    }
    // A text written before, shown again.
    void Decimal(Caption label, const DecimalText &text, Caption unit = {})
    {
        if (Field *field = Next(label, unit, Shown::Always))
            field->value.Write([&](char16_t *out) { return text.CopyTo(out); });
    }
    // A batch's field left empty.
    void Empty()
    {
        if (Field *field = Next({}, {}, Shown::InBatch))
            field->value.Write([](char16_t *) { return std::size_t{0}; });
    }

private:
    static_assert(FieldText::kInPlace >= numbertext::kMaxFormattedLength);

    // The next field, its value still to be written; null for a value the
    // result's form does not show, which is then not even written.
    Field *Next(Caption label, Caption unit, Shown shown)
    {
        if (shown == (result_.form == Form::Lines ? Shown::InBatch : Shown::OnItsLine))
            return nullptr;
        if (count_ == existing_)
            AddField();
        Field &field = result_.fields[count_++];
        field.label = label.Text();
        field.unit = unit.Text();
        return &field;
    }
    // A field beyond the storage: once in a batch, so kept apart from the
    // code that writes the fields of every line.
    [[gnu::cold]] [[gnu::noinline]] void AddField()
    {
        result_.fields.emplace_back();
        ++existing_;
    }

    Result &result_;
    char16_t separator_;
    std::size_t existing_;  // the fields the storage has
    std::size_t count_ = 0;
};

// The thin-wire limit of the fusing formulas, in mm.
bool AboveFusingLimit(Extended diameter)
{
    static const Extended limit = wire::DecimalConstant(u"0,2");
    return diameter > limit;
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

// A calculation of the windows' outcome and the order it read its options in.
struct WindowOutcome {
    calc::Outcome outcome;
    ReadOrder order;
};

// Each outcome is built in place: an Outcome is large to copy for every line of a batch.
WindowOutcome WindowCalculation(const Request &request, Texts &in, char16_t separator, calc::Trace *trace)
{
    using enum Option;
    const Option wire = in.WireOption();
    const Measure measure = in.WireMeasure();
    switch (request.command->command) {
    case Command::Resistance:
        return {calc::Resistance(in.Coefficient(Resistivity), in.Wire(), in[Length], measure, separator, trace),
                {Resistivity, wire, Length}};
    case Command::Temperature:
        return {calc::ResistanceAtTemperature(in.Coefficient(Alpha), in[Resistance], in[Temperature], separator, trace),
                {Alpha, Resistance, Temperature}};
    case Command::Length:
        return {calc::Length(in[Resistance], in.Wire(), in.Coefficient(Resistivity), measure, separator, trace),
                {Resistivity, Resistance, wire}};
    case Command::Area:
        return {calc::DiameterArea(in.Wire(), measure, separator, trace), {wire}};
    case Command::Current:
        return {calc::CurrentFromDensity(in[Density], in.Wire(), measure, separator, trace), {wire, Density}};
    case Command::FusingCurrent:
        return {calc::FusingCurrent(in.Coefficient(FusingCoefficient), in[Diameter], separator, trace),
                {FusingCoefficient, Diameter}};
    case Command::Diameter:
        return {calc::DiameterForCurrent(in[Current], in[Density], separator, trace), {Density, Current}};
    case Command::FusingDiameter:
        return {calc::FusingDiameter(in.Coefficient(FusingCoefficient), in[Current], separator, trace),
                {FusingCoefficient, Current}};
    default:
        return {};
    }
}

void WindowResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    const WindowOutcome computed = WindowCalculation(request, in, separator, trace);
    const calc::Outcome &outcome = computed.outcome;
    if (!Computed(outcome, computed.order, {}, separator, result))
        return;
    FieldWriter(result, separator).Text({}, outcome.text);
    const Command command = request.command->command;
    if ((command == Command::FusingCurrent && AboveFusingLimit(outcome.read[1]))
        || (command == Command::FusingDiameter && AboveFusingLimit(outcome.result)))
        result.warnings << FusingWarning(separator);
}

std::u16string_view SeriesTitle(calc::GaugeSeries series)
{
    switch (series) {
    case calc::GaugeSeries::Awg: return u"AWG";
    case calc::GaugeSeries::Swg: return u"SWG";
    case calc::GaugeSeries::Metric: return u"метрический";
    }
    return {};
}

std::u16string SizeName(calc::GaugeSeries series, std::size_t size, char16_t separator)
{
    return WithSeparator(calc::GaugeSizeNames(series)[size], separator);
}

void GaugeFields(calc::GaugeSeries series, const calc::GaugeFigures &f, char16_t separator, Result &result)
{
    FieldWriter write(result, separator);
    write.Text(u"ряд", SeriesTitle(series));
    write.Text(u"размер", SizeName(series, f.size, separator));
    write.Number(u"диаметр", f.diameter, u"мм");
    write.Number(u"площадь", f.area, u"мм кв.");
    if (f.resistivity)
        write.Number(u"сопротивление 1 м", f.resistance, u"Ом");
}

QString SizesOf(calc::GaugeSeries series, char16_t separator)
{
    const auto names = calc::GaugeSizeNames(series);
    return ToQString(SizeName(series, 0, separator) + u" … " + SizeName(series, names.size() - 1, separator));
}

// Each size a line of the listing, its values tab-separated.
void GaugeListing(calc::GaugeSeries series, char16_t separator, Result &result)
{
    Result size;
    for (std::size_t index = 0; index < calc::GaugeSizeNames(series).size(); ++index) {
        GaugeFields(series, calc::GaugeSize(series, index, std::nullopt, separator).figures, separator, size);
        std::u16string line;
        for (const Field &field : size.fields)
            line.append(line.empty() ? u"" : u"\t").append(field.value.View());
        result.listing << ToQString(line);
    }
    result.computed = true;
    result.fields.clear();
}

// The gauge of a series given by its size (--awg, --swg, --metric) or
// matched to a wire (--to).
void GaugeResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    if (request.Has(List))
        return GaugeListing(request.Chosen<calc::GaugeSeries>(List), separator, result);
    const std::optional<Text> resistivity = in.OptionalCoefficient(Resistivity);
    calc::GaugeSeries series;
    calc::GaugeOutcome outcome;
    ReadOrder order;
    if (request.Has(To)) {
        series = request.Chosen<calc::GaugeSeries>(To);
        const auto rounding = request.Has(Round) ? request.Chosen<calc::GaugeRounding>(Round) : calc::GaugeRounding::Nearest;
        outcome = calc::MatchGauge(series, in.Wire(), in.WireMeasure(), rounding, resistivity, separator, trace);
        order = {in.WireOption(), Resistivity};
    } else {
        const Option given = request.Has(Awg) ? Awg : request.Has(Swg) ? Swg : Metric;
        series = given == Awg ? calc::GaugeSeries::Awg : given == Swg ? calc::GaugeSeries::Swg : calc::GaugeSeries::Metric;
        const std::optional<std::size_t> size = calc::FindGaugeSize(series, in[given], separator);
        if (!size) {
            result.error = QStringLiteral("в ряду ") + ToQString(SeriesTitle(series)) + QStringLiteral(" нет размера ") +
                           Quoted(request.Value(given)) + QStringLiteral("; есть ") + SizesOf(series, separator);
            return;
        }
        outcome = calc::GaugeSize(series, *size, resistivity, separator, trace);
        order = {Resistivity};
    }
    if (Computed(outcome.outcome, order, outcome.warnings, separator, result))
        GaugeFields(series, outcome.figures, separator, result);
}

// With a mandrel, the coil of the heater's wire: its values follow the heater's.
void CoilFields(const calc::CoilFigures &f, FieldWriter &write)
{
    write.Number(u"средний диаметр спирали", f.steps.meanDiameter, u"мм");
    write.Number(u"число витков", f.steps.turns);
    if (f.pitchGiven)
        write.Number(u"длина спирали", f.steps.length, u"мм");
    else
        write.Number(u"длина спирали при шаге 2 × d", f.steps.length, u"мм");
}

void HeaterFields(const calc::HeaterFigures &f, FieldWriter &write)
{
    write.Number(u"ток", f.current, u"А");
    write.Number(u"сопротивление в работе", f.hotResistance, u"Ом");
    write.Number(u"сопротивление при 18 град. по С", f.coldResistance, u"Ом");
    write.Number(u"диаметр", f.diameter, u"мм");
    write.Number(u"длина", f.length, u"м");
    write.Number(u"поверхностная нагрузка", f.surfaceLoad, u"Вт/см кв.");
}

void HeaterResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"nichrome");
    const Text resistivity = in.Coefficient(Resistivity);
    const Text alpha = in.Coefficient(Alpha, kTemperatureCoefficientTable);
    const calc::HeaterOutcome outcome = calc::Heater(in[Power], in[Voltage], resistivity, alpha, in.Optional(Diameter),
                                                     in.IsMaterial(u"nichrome"), separator, trace);
    if (!Computed(outcome.outcome, {Power, Voltage, Resistivity, Alpha, Diameter}, outcome.warnings, separator, result))
        return;
    std::optional<calc::CoilOutcome> coil;
    if (request.Has(Mandrel)) {
        coil = calc::Coil(outcome.figures.diameter, outcome.figures.length, in[Mandrel], in.Optional(Pitch), separator, trace);
        if (!Computed(coil->outcome, {Mandrel, Pitch}, coil->warnings, separator, result))
            return;
    }
    FieldWriter write(result, separator);
    HeaterFields(outcome.figures, write);
    if (coil)
        CoilFields(coil->figures, write);
}

void DropResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    using enum Option;
    in.DefaultMaterial(u"copper");
    const bool threePhase = request.Has(Phases) && request.Chosen<int>(Phases) == 3;
    const calc::DropOutcome outcome = calc::VoltageDrop(in[Current], in[Length], in.Wire(), in.WireMeasure(),
                                                        in.Coefficient(Resistivity), threePhase, in.Optional(Voltage),
                                                        separator, trace);
    if (!Computed(outcome.outcome, {Current, Length, in.WireOption(), Resistivity, Voltage}, outcome.warnings, separator,
                  result))
        return;
    const calc::DropFigures &f = outcome.figures;
    FieldWriter write(result, separator);
    write.Number(u"падение напряжения", f.drop, u"В");
    write.Number(u"потери", f.loss, u"Вт");
    if (f.voltage)
        write.Number(u"падение в процентах", f.percent, u"%");
}

calc::SectionRequest SectionRequestOf(const Request &request, const Texts &in)
{
    using enum Option;
    calc::SectionRequest section;
    section.current = in.Optional(Current);
    section.power = in.Optional(Power);
    section.voltage = in.Optional(Voltage);
    section.threePhase = request.Has(Phases) && request.Chosen<int>(Phases) == 3;
    section.cosPhi = in.Optional(Cos);
    section.conductor = in.IsMaterial(u"aluminium") ? calc::Conductor::Aluminium : calc::Conductor::Copper;
    section.laying = request.Chosen<calc::Laying>(Laying);
    section.cores = request.Has(Cores) ? request.Chosen<int>(Cores) : 0;
    section.wires = in.Optional(Wires);
    section.ambient = in.Optional(Ambient);
    section.length = in.Optional(Length);
    section.maxDrop = in.Optional(MaxDrop);
    section.breaker = in.Optional(Breaker);
    return section;
}

// A section's area in hundredths of mm², a factor in hundredths or a
// current in millionths of an ampere, written exactly, as the program writes
// the number nearest to it.
constexpr int kSectionDecimals = 2;
constexpr int kFactorDecimals = 2;
constexpr int kProductDecimals = 6;

// The table of the permissible currents: its caption, the columns' headings,
// then a line per section, "—" where a column has no rating.
void SectionTable(const Request &request, const Texts &in, char16_t separator, Result &result)
{
    const calc::CurrentTable &table = request.Chosen<int>(Option::Table) == 0 ? calc::kWireCurrents : calc::kCableCurrents;
    const calc::Conductor conductor = in.IsMaterial(u"aluminium") ? calc::Conductor::Aluminium : calc::Conductor::Copper;
    result.computed = true;
    result.fields.clear();
    result.listing << ToQString(table.caption) + QStringLiteral(" (А): ") + ToQString(calc::ConductorName(conductor));
    QStringList headings = {QStringLiteral("Сечение (мм кв.)")};
    for (std::u16string_view heading : table.columns)
        headings << ToQString(heading);
    result.listing << headings.join(u'\t');
    for (int row = 0; row < table.Rows(); ++row) {
        QStringList cells = {ToQString(DecimalText(table.sections[static_cast<std::size_t>(row)], kSectionDecimals, separator).View())};
        for (int column = 0; column < table.Columns(); ++column)
            cells << ToQString(calc::CellText(table, conductor, row, column));
        result.listing << cells.join(u'\t');
    }
}

void SectionFields(const calc::SectionFigures &f, char16_t separator, Result &result)
{
    constexpr Caption ampere = u"А", squareMillimetre = u"мм кв.";
    const auto area = [&f](int row) { return f.table->sections[static_cast<std::size_t>(row)]; };
    const auto permissible = [&f](int row) {
        return calc::PermissibleMillionths(f.table->Current(f.conductor, row, f.column), f.bundled, f.fourCores, f.temperature);
    };
    FieldWriter write(result, separator);
    write.Number(u"расчетный ток", f.current, ampere);
    if (f.bundled != 100)
        write.Decimal(u"коэффициент kN (провода в трубе)", f.bundled, kFactorDecimals, {}, Shown::OnItsLine);
    if (f.fourCores != 100)
        write.Decimal(u"коэффициент k4 (четырехжильный кабель)", f.fourCores, kFactorDecimals, {}, Shown::OnItsLine);
    write.Decimal(u"коэффициент kt (температура среды)", f.temperature, kFactorDecimals, {}, Shown::OnItsLine);
    write.Decimal(u"поправочный коэффициент k", f.Factor(), kProductDecimals, {});
    // The section is most often the one by heating: its figures are then written once and shown twice.
    const DecimalText heatingArea(area(f.heatingRow), kSectionDecimals, separator);
    const DecimalText heatingPermissible(permissible(f.heatingRow), kProductDecimals, separator);
    write.Decimal(u"сечение по нагреву", heatingArea, squareMillimetre);
    write.Decimal(u"допустимый ток сечения по нагреву", heatingPermissible, ampere);
    if (f.dropRow)
        write.Decimal(u"сечение по потере напряжения", area(*f.dropRow), kSectionDecimals, squareMillimetre,
                      Shown::OnItsLine);
    if (f.sectionRow == f.heatingRow) {
        write.Decimal(u"сечение", heatingArea, squareMillimetre);
        write.Decimal(u"допустимый ток", heatingPermissible, ampere);
    } else {
        write.Decimal(u"сечение", area(f.sectionRow), kSectionDecimals, squareMillimetre);
        write.Decimal(u"допустимый ток", permissible(f.sectionRow), kProductDecimals, ampere);
    }
    if (f.drop) {
        write.Number(u"падение напряжения", *f.drop, u"В");
        write.Number(u"падение в процентах", *f.dropPercent, u"%");
    } else {
        write.Empty();
        write.Empty();
    }
}

// The section a load needs, or with --table the table of permissible currents.
void SectionResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    if (request.Has(Option::Table))
        return SectionTable(request, in, separator, result);
    const calc::SectionOutcome outcome = calc::CableSection(SectionRequestOf(request, in), separator, trace);
    // The load is read first, then the voltage where there is one.
    const Option load = request.Has(Option::Current) ? Option::Current : Option::Power;
    const ReadOrder order = request.Has(Option::Voltage) ? ReadOrder{load, Option::Voltage} : ReadOrder{load};
    if (!Computed(outcome.outcome, order, outcome.warnings, separator, result)) {
        if (outcome.outcome.ending == calc::Outcome::Ending::Reported)
            result.error = ToQString(outcome.message);
        return;
    }
    SectionFields(outcome.figures, separator, result);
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

void FieldText::Assign(std::u16string_view text)
{
    inPlace_ = text.size() <= kInPlace;
    if (inPlace_) {
        size_ = text.copy(units_.data(), kInPlace);
        long_.clear();
    } else {
        long_.assign(text);
    }
}

namespace {

// Without --explain no trace is passed: the core then records nothing.
void Run(const Request &request, char16_t separator, bool explain, Form form, Result &result)
{
    Clear(result);
    result.form = form;
    calc::Trace trace;
    calc::Trace *tracing = explain ? &trace : nullptr;
    Texts in(request, separator);
    switch (request.command->command) {
    case Command::Gauge: GaugeResult(request, in, separator, tracing, result); break;
    case Command::Heater: HeaterResult(request, in, separator, tracing, result); break;
    case Command::Drop: DropResult(request, in, separator, tracing, result); break;
    case Command::Section: SectionResult(request, in, separator, tracing, result); break;
    default: WindowResult(request, in, separator, tracing, result); break;
    }
    if (tracing)
        result.working = ToQStringList(calc::TraceText(trace, separator));
    if (!result.computed)
        result.fields.clear();
}

}  // namespace

Result Compute(const Request &request, char16_t separator, bool explain)
{
    Result result;
    Run(request, separator, explain, Form::Lines, result);
    return result;
}

void ComputeBatchLine(const Request &request, char16_t separator, Result &result)
{
    Run(request, separator, false, Form::BatchLine, result);
}

}  // namespace cli
