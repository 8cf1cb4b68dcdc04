#include "frontends/cli/MaterialNames.h"

namespace cli {
namespace {

// Every row but the custom one, which has no name.
bool IsMaterial(const MaterialRow &row) { return row.name[0] != u'\0'; }

bool Names(const char16_t *known, const QString &name)
{
    return QString::compare(QStringView(known), name, Qt::CaseInsensitive) == 0;
}

}  // namespace

int FindMaterialRow(MaterialTable table, const QString &name)
{
    for (std::size_t row = 0; row < table.size(); ++row) {
        const MaterialRow &material = table[row];
        if (IsMaterial(material) && (Names(material.name, name) || Names(material.englishName, name)))
            return static_cast<int>(row);
    }
    return -1;
}

QStringList MaterialList(MaterialTable table)
{
    QStringList materials;
    for (const MaterialRow &material : table)
        if (IsMaterial(material))
            materials << QString::fromUtf16(material.name) + QStringLiteral(" (") +
                             QString::fromUtf16(material.englishName) + u')';
    return materials;
}

QString MaterialChoices(MaterialTable table) { return MaterialList(table).join(QStringLiteral(", ")); }

}  // namespace cli
