#pragma once

// Materials named on the command line: by the name the window's list writes,
// or by the English name, in any letter case.

#include "core/Materials.h"

#include <QString>
#include <QStringList>

namespace cli {

// The row of the material called `name` in the table, -1 when the table has none.
int FindMaterialRow(MaterialTable table, QStringView name);

// The table's materials, each as "Медь (copper)".
QStringList MaterialList(MaterialTable table);
// The same for a message: "Медь (copper), Никелин (nickeline), …".
QString MaterialChoices(MaterialTable table);

}  // namespace cli
