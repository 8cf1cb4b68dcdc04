#pragma once

// The working of a calculation for --explain: the formula in symbols, the
// values read with their units and each intermediate value, written as the
// program writes numbers, so that a reader can check the result by hand.

#include "core/Calculations.h"
#include "core/Heater.h"
#include "core/VoltageDrop.h"
#include "core/WireGauges.h"
#include "frontends/cli/Arguments.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

// A number as the result label writes it, in one separator.
class Writer {
public:
    explicit Writer(char16_t separator) : separator_(separator) {}
    QString operator()(Extended value) const;
    char16_t Separator() const { return separator_; }

private:
    char16_t separator_;
};

// A text read as a field reads it (trimmed), or nothing.
std::optional<Extended> Read(QStringView text, char16_t separator);

// The eight calculations of the windows, redone step by step from the texts.
QStringList WindowWorking(const Request &request, std::optional<calc::Text> coefficient, char16_t separator);
QStringList GaugeWorking(calc::GaugeSeries series, const calc::GaugeFigures &figures, std::optional<Extended> matched,
                         const Writer &write);
QStringList HeaterWorking(const calc::HeaterFigures &figures, const Writer &write);
QStringList DropWorking(const calc::DropFigures &figures, calc::Measure measure, bool threePhase, const Writer &write);

}  // namespace cli
