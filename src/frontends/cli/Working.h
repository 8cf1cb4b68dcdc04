#pragma once

// Numbers as the command line writes its values. The working of --explain
// is the core's trace (core/Trace.h), written in the same way.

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

}  // namespace cli
