// section: the cross-section a load needs, or with --table the table of permissible currents.

#include "frontends/cli/Adapters.h"

#include "core/CableSection.h"

namespace cli {
namespace {

// Each member made once, in its place: a request assigned member by member
// would first be cleared whole.
calc::SectionRequest SectionRequestOf(const Request &request, const Texts &in)
{
    using enum Option;
    calc::SectionRequest section{
        .current = in.Optional(Current),
        .power = in.Optional(Power),
        .voltage = in.Optional(Voltage),
        .threePhase = request.Has(Phases) && request.Chosen<int>(Phases) == 3,
        .cosPhi = in.Optional(Cos),
        .efficiency = in.Optional(Efficiency),
        .conductor = in.IsMaterial(u"aluminium") ? calc::Conductor::Aluminium : calc::Conductor::Copper,
        .laying = request.Chosen<calc::Laying>(Laying),
        .cores = request.Has(Cores) ? request.Chosen<int>(Cores) : 0,
        .wires = in.Optional(Wires),
        .ambient = in.Optional(Ambient),
        .length = in.Optional(Length),
        .maxDrop = in.Optional(MaxDrop),
        .breaker = in.Optional(Breaker),
        .ze = in.Optional(Ze),
        .ik = in.Optional(Ik),
        .cmin = in.Optional(Cmin),
        .conductorTemp = in.Optional(ConductorTemp),
    };
    if (request.Has(Curve))
        section.curve = request.Chosen<calc::Curve>(Curve);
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
    constexpr Caption byFault = u"сечение по отключению КЗ";
    if (f.faultRow)
        write.Decimal(byFault, area(*f.faultRow), kSectionDecimals, squareMillimetre, Shown::OnItsLine);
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
    // With the supply's loop: the section by disconnection (in a batch here,
    // after the drop) and the fault current at the section chosen.
    if (f.faultRow) {
        write.Decimal(byFault, area(*f.faultRow), kSectionDecimals, squareMillimetre, Shown::InBatch);
        write.Number(u"ток однофазного КЗ", *f.faultCurrent, ampere);
    } else {
        write.Empty();
        write.Empty();
    }
}


// A section's error names the option of the input it is about.
void NameSectionError(const calc::Outcome &outcome, const calc::SectionRequest &section, Option load, Result &result)
{
    using enum Option;
    // By SectionInput; the load and the supply are one of two options each.
    static constexpr std::array kOptions{Current, Voltage, Cos, Wires, Ambient, Length, MaxDrop, Breaker, Cores, Efficiency, Ze, Cmin, ConductorTemp};
    const std::optional<calc::SectionInput> input = calc::SectionErrorInput(outcome, section);
    if (!input)
        return;
    if (*input == calc::SectionInput::Load)
        NameOption(load, result);
    else if (*input == calc::SectionInput::Supply)
        NameOption(section.ze ? Ze : Ik, result);
    else
        NameOption(kOptions[static_cast<std::size_t>(*input)], result);
}

}  // namespace

// The section a load needs, or with --table the table of permissible currents.
void SectionResult(const Request &request, Texts &in, char16_t separator, calc::Trace *trace, Result &result)
{
    if (request.Has(Option::Table))
        return SectionTable(request, in, separator, result);
    const calc::SectionRequest section = SectionRequestOf(request, in);
    const calc::SectionOutcome outcome = calc::CableSection(section, separator, trace);
    // The load is read first, then the voltage where there is one.
    const Option load = request.Has(Option::Current) ? Option::Current : Option::Power;
    const ReadOrder order = request.Has(Option::Voltage) ? ReadOrder{load, Option::Voltage} : ReadOrder{load};
    if (!Computed(outcome.outcome, order, outcome.warnings, separator, result)) {
        if (outcome.outcome.ending == calc::Outcome::Ending::Reported)
            result.error = ToQString(outcome.message);
        return NameSectionError(outcome.outcome, section, load, result);
    }
    SectionFields(outcome.figures, separator, result);
}

}  // namespace cli
