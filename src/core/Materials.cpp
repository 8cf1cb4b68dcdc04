#include "core/Materials.h"

namespace {

// The blanks after each name align the coefficients in the list.
constexpr MaterialRow kResistivity[] = {
    {u"Медь            p=0,0175", u"0,0175"},
    {u"Алюминий   p=0,0281", u"0,0281"},
    {u"Железо       p=0,135", u"0,135"},
    {u"Сталь           p=0,176", u"0,176"},
    {u"Никелин      p=0,4", u"0,4"},
    {u"Константан p=0,49", u"0,49"},
    {u"Манганин    p=0,43 ", u"0,43"},
    {u"Нихром        p=1,1", u"1,1"},
    {u"Другое...", u""},
};

constexpr MaterialRow kTemperatureCoefficient[] = {
    {u"Медь            a=0,004", u"0,004"},
    {u"Алюминий   a=0,004", u"0,004"},
    {u"Железо       a=0,005", u"0,005"},
    {u"Сталь           a=0,0052", u"0,0052"},
    {u"Никелин      a=0,00022", u"0,00022"},
    {u"Константан a=-0,000005", u"-0,000005"},
    {u"Манганин    a=0,00002", u"0,00002"},
    {u"Нихром        a=0,00017", u"0,00017"},
    {u"Другое...", u""},
};

constexpr MaterialRow kFusingCoefficient[] = {
    {u"Медь       k=0,034", u"0,034"},
    {u"Никелин k=0,07", u"0,07"},
    {u"Железо  k=0,127", u"0,127"},
    {u"Другое...", u""},
};

}  // namespace

const MaterialTable kResistivityTable{kResistivity};
const MaterialTable kTemperatureCoefficientTable{kTemperatureCoefficient};
const MaterialTable kFusingCoefficientTable{kFusingCoefficient};
