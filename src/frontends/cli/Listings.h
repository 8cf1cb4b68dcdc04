#pragma once

// The program's data printed for reading and for scripts: the materials with
// their coefficients and the two reference tables, tab-separated.

#include "frontends/cli/Arguments.h"

#include <QString>

namespace cli {

// A heading line, then one line per material: its name as the lists write it,
// its English name, and its coefficients p, a and k as the windows write
// them in `separator` (empty where its lists lack it).
QString MaterialsListing(char16_t separator);

// The table's caption, its column heading (where it has one), then one line
// per row: the row's heading, then its values, the texts the window shows
// with the comma replaced by `separator`.
QString TableListing(TableName table, char16_t separator);

}  // namespace cli
