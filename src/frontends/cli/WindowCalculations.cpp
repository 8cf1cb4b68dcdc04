// The eight calculations of the main window, each the core's own, with its one result.

#include "frontends/cli/Adapters.h"

#include "core/WireFormulas.h"

namespace cli {
namespace {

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


}  // namespace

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

}  // namespace cli
