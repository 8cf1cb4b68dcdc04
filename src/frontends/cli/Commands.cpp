#include "frontends/cli/Commands.h"

#include <algorithm>

namespace cli {

const std::vector<OptionEntry> &Options()
{
    static const std::vector<OptionEntry> options = {
        {Option::Material, u"--material", u"ИМЯ", u"материал из списка окна (см. veltarin-calc materials)"},
        {Option::Resistivity, u"--resistivity", u"P", u"удельное сопротивление (Ом·мм кв./м)"},
        {Option::Alpha, u"--alpha", u"A", u"температурный коэффициент сопротивления (1/град. по С), с учетом знака"},
        {Option::FusingCoefficient, u"--fusing-coefficient", u"K", u"коэффициент плавления (мм/А)"},
        {Option::Resistance, u"--resistance", u"R", u"сопротивление провода (Ом)"},
        {Option::Temperature, u"--temperature", u"T", u"температура провода (град. по С)"},
        {Option::Diameter, u"--diameter", u"D", u"диаметр провода (мм)"},
        {Option::Area, u"--area", u"S", u"площадь поперечного сечения провода (мм кв.)"},
        {Option::Length, u"--length", u"L", u"длина провода (м)"},
        {Option::Density, u"--density", u"J", u"плотность тока (А/мм кв.)"},
        {Option::Current, u"--current", u"I", u"сила тока (А)"},
        {Option::Power, u"--power", u"P", u"мощность (Вт)"},
        {Option::Voltage, u"--voltage", u"U", u"напряжение (В)"},
        {Option::Phases, u"--phases", u"1|3", u"число фаз: 1 (и постоянный ток) или 3"},
        {Option::Awg, u"--awg", u"N", u"размер по AWG: 4/0 (0000) … 1/0 (0), 1 … 56"},
        {Option::Swg, u"--swg", u"N", u"размер по SWG: 7/0 … 1/0, 1 … 50"},
        {Option::Metric, u"--metric", u"S", u"номинальное сечение метрического ряда (мм кв.): 0,5 … 2500"},
        {Option::To, u"--to", u"РЯД", u"подобрать размер ряда awg, swg или metric"},
        {Option::Round, u"--round", u"КАК", u"nearest (ближайший, по умолчанию), up (не тоньше), down (не толще)"},
        {Option::List, u"--list", u"РЯД", u"вывести все размеры ряда awg, swg или metric"},
    };
    return options;
}

namespace {

OptionSet TakenBy(const CommandEntry &command)
{
    OptionSet taken;
    for (const Input &input : command.inputs) {
        taken.set(Index(input.first));
        if (input.second)
            taken.set(Index(*input.second));
    }
    for (Option option : command.optional)
        taken.set(Index(option));
    return taken;
}

std::vector<CommandEntry> CommandTable()
{
    using enum Option;
    std::vector<CommandEntry> commands = {
        {Command::Resistance, u"resistance", u"Расчет сопротивления провода", u"сопротивление (Ом)",
         {{Material, Resistivity}, {Diameter, Area}, {Length, {}}}, kResistivityTable,
         u"--material медь --diameter 0,5 --length 10 --separator ,"},
        {Command::Temperature, u"temperature",
         u"Расчет сопротивления провода при нестандартной температуре (стандартная: 18 град. по С)",
         u"сопротивление при этой температуре (Ом)", {{Resistance, {}}, {Material, Alpha}, {Temperature, {}}},
         kTemperatureCoefficientTable, u"--resistance 0,889 --material медь --temperature 68 --separator ,"},
        {Command::Length, u"length", u"Расчет длины провода при известном сопротивлении", u"длина (м)",
         {{Resistance, {}}, {Diameter, Area}, {Material, Resistivity}}, kResistivityTable,
         u"--resistance 0,889 --diameter 0,5 --material медь --separator ,"},
        {Command::Area, u"area", u"Перевод диаметра провода в площадь поперечного сечения и наоборот",
         u"площадь (мм кв.) по диаметру или диаметр (мм) по площади", {{Diameter, Area}}, {}, u"--diameter 2"},
        {Command::Current, u"current", u"Расчет силы тока при заданной норме плотности тока", u"сила тока (А)",
         {{Density, {}}, {Diameter, Area}}, {}, u"--density 3 --diameter 1"},
        {Command::FusingCurrent, u"fusing-current", u"Расчет тока плавления тонких проволочек (до 0,2 мм)",
         u"ток плавления (А)", {{Material, FusingCoefficient}, {Diameter, {}}}, kFusingCoefficientTable,
         u"--material медь --diameter 0,1 --separator ,"},
        {Command::Diameter, u"diameter", u"Расчет диаметра провода при заданной силе тока", u"диаметр (мм)",
         {{Current, {}}, {Density, {}}}, {}, u"--current 10 --density 2"},
        {Command::FusingDiameter, u"fusing-diameter", u"Расчет диаметра провода при известной силе тока плавления",
         u"диаметр (мм)", {{Material, FusingCoefficient}, {Current, {}}}, kFusingCoefficientTable,
         u"--material медь --current 2"},
        {Command::Gauge, u"gauge", u"Стандартные размеры проводов: AWG, SWG и метрический ряд сечений",
         u"ряд, размер, диаметр (мм), площадь (мм кв.) и, с материалом, сопротивление 1 м (Ом)", {}, kResistivityTable,
         u"--awg 24 --material медь", {Awg, Swg, Metric, To, Diameter, Area, Round, List, Material, Resistivity}},
        {Command::Heater, u"heater", u"Расчет нагревательного элемента по мощности и напряжению",
         u"ток (А), сопротивление в работе и при 18 град. по С (Ом), диаметр (мм), длина (м), "
         u"поверхностная нагрузка (Вт/см кв.)",
         {{Power, {}}, {Voltage, {}}}, kResistivityTable, u"--power 1000 --voltage 220",
         {Material, Resistivity, Alpha, Diameter}},
        {Command::Drop, u"drop", u"Расчет падения напряжения и потерь в линии",
         u"падение напряжения (В), потери (Вт) и, с напряжением, падение в процентах",
         {{Current, {}}, {Length, {}}, {Diameter, Area}}, kResistivityTable,
         u"--current 10 --length 20 --area 1.5 --material медь --separator .", {Material, Resistivity, Phases, Voltage}},
    };
    for (CommandEntry &command : commands)
        command.taken = TakenBy(command);
    return commands;
}

// Equal names: the same UTF-16 units, compared in one memcmp, which for
// names this short costs less than a call to QStringView's ==.
bool SameName(QStringView a, QStringView b)
{
    return std::equal(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

// The entry of the table called `name`, null when none is.
template <typename Entry>
const Entry *Named(const std::vector<Entry> &table, QStringView name)
{
    for (const Entry &entry : table)
        if (SameName(entry.name, name))
            return &entry;
    return nullptr;
}

}  // namespace

const std::vector<CommandEntry> &Commands()
{
    static const std::vector<CommandEntry> commands = CommandTable();
    return commands;
}

const CommandEntry *FindCommand(QStringView name) { return Named(Commands(), name); }

const OptionEntry *FindOption(QStringView name) { return Named(Options(), name); }

const OptionEntry &EntryOf(Option option)
{
    const auto &all = Options();
    return *std::find_if(all.begin(), all.end(), [option](const OptionEntry &o) { return o.option == option; });
}

}  // namespace cli
