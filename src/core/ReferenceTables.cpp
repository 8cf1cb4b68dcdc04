/*
 * Holds two fixed tables as nested views: a table spans its rows, and a row spans one array of
 * texts. The views own nothing and rely on the arrays' static storage. Values of different rows
 * belong together by index alone, so adding a column means a new entry in each array of that
 * table.
 */
#include "core/ReferenceTables.h"

namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view kCurrents[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7"};
constexpr std::u16string_view kNichromeDiameters[] = {u"0,17", u"0,3",  u"0,45", u"0,55",
                                                      u"0,65", u"0,75", u"0,85"};
// Rounded circle areas of the diameters at the same index: 0,3 gives π · 0,3² / 4 = 0,0707.
constexpr std::u16string_view kNichromeAreas[] = {u"0,0227", u"0,0707", u"0,159", u"0,238",
                                                  u"0,332",  u"0,442",  u"0,57"};

constexpr ReferenceRow kHeatingRows[] = {
    {{u"Допустимая сила тока (А)"sv, u""sv}, kCurrents},
    {{u"Диаметр нихромовой проволоки"sv, u"при температуре 700 С (мм)"sv}, kNichromeDiameters},
    {{u"Площадь поперечного сечения"sv, u"проволоки (мм кв.)"sv}, kNichromeAreas},
};

constexpr std::u16string_view kCrossSections[] = {u"0,05", u"0,07", u"0,1", u"0,2", u"0,3",
                                                  u"0,4",  u"0,5",  u"0,7", u"1",   u"1,5",
                                                  u"2",    u"2,5",  u"4",   u"6",   u"11"};
constexpr std::u16string_view kCopperCurrents[] = {u"0,7", u"1",  u"1,3", u"2,5", u"3,5", u"4",  u"5", u"7",
                                                   u"10",  u"14", u"17",  u"20",  u"25",  u"30", u"54"};

constexpr ReferenceRow kCopperRows[] = {
    {{u"Параметр"sv, u""sv}, kCrossSections},
    {{u"Наибольший"sv, u"допустимый ток (А)"sv}, kCopperCurrents},
};

}  // namespace

// The header's extern declarations give these const objects external linkage, so its include must
// stay.
const ReferenceTable kHeatingElementTable{u"Таблица для расчета нагревательных элементов", {}, kHeatingRows};
const ReferenceTable kCopperLoadTable{u"Допустимые нагрузки медных проводов (монтажных)", u"Сечение провода (мм кв.)",
                                      kCopperRows};
