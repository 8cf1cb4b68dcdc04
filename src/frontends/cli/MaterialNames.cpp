#include "frontends/cli/MaterialNames.h"

namespace cli {
namespace {

constexpr auto kSameUnit = [](QChar a, QChar b) { return a == b; };
constexpr auto kSameLetter = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };

// Whether the table's name `known` is `name`, unit by unit alike. Folding the
// letter case keeps every unit in place, so names of other lengths differ.
template <typename Alike>
bool Names(const char16_t *known, QStringView name, Alike alike)
{
    for (QChar unit : name) {
        if (*known == u'\0' || !alike(QChar(*known), unit))
            return false;
        ++known;
    }
    return *known == u'\0';
}

template <typename Alike>
int RowNamed(MaterialTable materials, QStringView name, Alike alike)
{
    for (std::size_t row = 0; row < materials.size(); ++row) {
        const MaterialRow &material = materials[row];
        if (Names(material.name, name, alike) || Names(material.englishName, name, alike))
            return static_cast<int>(row);
    }
    return -1;
}

}  // namespace

// A name written as the list or the English name writes it is found without
// folding the letter case of every name.
int FindMaterialRow(MaterialTable table, QStringView name)
{
    const MaterialTable materials = MaterialRows(table);
    const int row = RowNamed(materials, name, kSameUnit);
    return row >= 0 ? row : RowNamed(materials, name, kSameLetter);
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
