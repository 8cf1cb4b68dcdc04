#pragma once

// The working of a calculation for --explain, as the core recorded it: the
// formula in symbols, the values read with their units and each intermediate
// value, written as the program writes numbers, so that a reader can check
// the result by hand.

#include "core/Extended.h"
#include "core/Trace.h"

#include <QString>
#include <QStringList>

namespace cli {

// A number as the result label writes it, in one separator.
class Writer {
public:
    explicit Writer(char16_t separator) : separator_(separator) {}
    QString operator()(Extended value) const;

private:
    char16_t separator_;
};

// The trace's lines, as --explain writes them after "# ".
QStringList WorkingLines(const calc::Trace &trace, char16_t separator);

}  // namespace cli
