#include "frontends/cli/MaterialNames.h"

namespace cli {
namespace {

bool Names(const char16_t *known, QStringView name)
{
    return QStringView(known).compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

int FindMaterialRow(MaterialTable table, QStringView name)
{
    const MaterialTable materials = MaterialRows(table);
    for (std::size_t row = 0; row < materials.size(); ++row) {
        const MaterialRow &material = materials[row];
        if (Names(material.name, name) || Names(material.englishName, name))
            return static_cast<int>(row);
    }
    return -1;
}

QStringList MaterialList(MaterialTable table)
{
    QStringList materials;
    for (const MaterialRow &material : MaterialRows(table))
        materials << QString::fromUtf16(material.name) + QStringLiteral(" (") + QString::fromUtf16(material.englishName)
                         + u')';
    return materials;
}

QString MaterialChoices(MaterialTable table) { return MaterialList(table).join(QStringLiteral(", ")); }

}  // namespace cli
