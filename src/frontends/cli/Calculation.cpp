#include "frontends/cli/Calculation.h"

#include "core/DecimalSeparator.h"
#include "core/Errors.h"
#include "bridge/CoreText.h"

#include <string>

namespace cli {
namespace {

using calc::Measure;
using calc::Text;

// The request's texts in the order and form the core takes them.
class Texts {
public:
    Texts(const Request &request, char16_t separator) : request_(request)
    {
        if (request.materialRow >= 0) {
            const MaterialRow &row = request.command->materials[static_cast<std::size_t>(request.materialRow)];
            materialCoefficient_ = WithSeparator(row.coefficient, separator);
        }
    }

    Text operator[](Option option) const { return Utf16(request_.values.at(option)); }

    // The material's coefficient, or the one given by `option`.
    Text Coefficient(Option option) const
    {
        return request_.materialRow >= 0 ? Text(materialCoefficient_) : (*this)[option];
    }

    Measure WireMeasure() const { return request_.Has(Option::Diameter) ? Measure::Diameter : Measure::Area; }
    Text Wire() const { return (*this)[WireMeasure() == Measure::Diameter ? Option::Diameter : Option::Area]; }

private:
    const Request &request_;
    std::u16string materialCoefficient_;
};

}  // namespace

calc::Outcome Calculate(const Request &request, char16_t separator)
{
    using enum Option;
    const Texts in(request, separator);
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
    }
    return {};
}

Answer AnswerOf(const calc::Outcome &outcome)
{
    using Ending = calc::Outcome::Ending;
    switch (outcome.ending) {
    case Ending::Shown:
        return {ToQString(outcome.text), true};
    case Ending::Reported:
        return {ToQString(outcome.text), false};
    case Ending::Uncaught:
        return {ErrorBoxText(QString::fromStdString(outcome.uncaughtMessage)), false};
    }
    return {};
}

}  // namespace cli
