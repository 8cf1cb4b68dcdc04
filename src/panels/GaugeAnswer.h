#pragma once

// The gauge mode's adapter: a size of a series, or the size matched to a wire.

#include "core/WireGauges.h"
#include "panels/DesignAnswer.h"

#include <QString>

namespace design {

// The inputs an error can be about.
enum class GaugeInput { Size, Wire, Resistivity };

struct GaugeTexts {
    calc::GaugeSeries series = calc::GaugeSeries::Awg;
    bool bySize = true;  // a size of the series is given; otherwise one is matched to the wire
    QString size;
    calc::Measure measure = calc::Measure::Diameter;
    QString wire;
    calc::GaugeRounding rounding = calc::GaugeRounding::Nearest;
    std::optional<QString> resistivity;  // with a material
};

// Results: size, diameter, area, resistance of 1 m.
Answer Gauge(const GaugeTexts &in, char16_t separator);

}  // namespace design
