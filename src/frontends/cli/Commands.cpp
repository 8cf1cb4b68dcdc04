/*
 * Holds the tables of options, choice words and commands, and the lookups over them. Options and
 * Commands each hand out one table that lives as long as the program, and the Find functions and
 * EntryOf answer pointers or references into these tables, so callers may keep them. FindOption
 * and FindCommand go through a small hash index built on first use, FindChoice scans its few
 * words, and EntryOf takes the option's number as its position. A command's set of accepted
 * options is derived from its inputs and optional list when the table is built.
 */
#include "frontends/cli/Commands.h"

#include "core/CableSection.h"
#include "core/FaultTables.h"
#include "core/WireGauges.h"

#include <QStringList>
#include <algorithm>
#include <bit>

namespace cli {
namespace {

// One overload for each enum that a choice can stand for, so that ChoiceEntry can hold them all as
// a plain int. The code that reads a choice has to turn the number back into the same enum. Being
// constexpr, they let the tables below be constants.
constexpr int ValueOf(calc::GaugeSeries series) { return static_cast<int>(series); }
constexpr int ValueOf(calc::GaugeRounding rounding) { return static_cast<int>(rounding); }
constexpr int ValueOf(calc::Laying laying) { return static_cast<int>(laying); }
constexpr int ValueOf(calc::Curve curve) { return static_cast<int>(curve); }
constexpr int ValueOf(calc::PeInsulation insulation) { return static_cast<int>(insulation); }

// Shared by --to and --list, so a series added here becomes a valid word for both.
constexpr ChoiceEntry kSeries[] = {
    {u"awg", ValueOf(calc::GaugeSeries::Awg)},
    {u"swg", ValueOf(calc::GaugeSeries::Swg)},
    {u"metric", ValueOf(calc::GaugeSeries::Metric)},
};
// The default named in a meaning is text for the help only. Nothing in the table applies it, so a
// change of default in the calculation needs a change here as well.
constexpr ChoiceEntry kRoundings[] = {
    {u"nearest", ValueOf(calc::GaugeRounding::Nearest), u"ближайший, по умолчанию"},
    {u"up", ValueOf(calc::GaugeRounding::Up), u"не тоньше"},
    {u"down", ValueOf(calc::GaugeRounding::Down), u"не толще"},
};
// The value is the number of phases.
constexpr ChoiceEntry kPhases[] = {
    {u"1", 1, u"одна фаза или постоянный ток, по умолчанию"},
    {u"3", 3, u"три фазы; --voltage — линейное напряжение, между фазами"},
};
// These four words serve wires and cables alike; which further options suit a laying, such as
// --wires for a pipe, is not recorded in the table.
constexpr ChoiceEntry kLayings[] = {
    {u"open", ValueOf(calc::Laying::Open), u"провода открыто или на лотках в один ряд"},
    {u"pipe", ValueOf(calc::Laying::Pipe), u"провода в одной трубе"},
    {u"air", ValueOf(calc::Laying::Air), u"кабель в воздухе"},
    {u"ground", ValueOf(calc::Laying::Ground), u"кабель в земле"},
};
// The value is the number of cores.
constexpr ChoiceEntry kCores[] = {{u"1", 1}, {u"2", 2}, {u"3", 3}, {u"4", 4}};
// The letters are capitals and FindChoice compares exactly, so it finds B but not b. The factor m
// is repeated here only as help text: by the formula in the meaning of --curve, a 16 A breaker
// with curve C gives Ia = 10 × 16 = 160 A.
constexpr ChoiceEntry kCurves[] = {
    {u"B", ValueOf(calc::Curve::B), u"m = 5"},
    {u"C", ValueOf(calc::Curve::C), u"m = 10, по умолчанию"},
    {u"D", ValueOf(calc::Curve::D), u"m = 20"},
};
constexpr ChoiceEntry kInsulations[] = {
    {u"pvc", ValueOf(calc::PeInsulation::Pvc), u"ПВХ, по умолчанию"},
    {u"xlpe", ValueOf(calc::PeInsulation::Xlpe), u"сшитый полиэтилен"},
    {u"rubber", ValueOf(calc::PeInsulation::Rubber), u"резина"},
};
// Unlike the enum-backed choices, these values are bare numbers, so the code that reads --table
// has to agree on 0 for wires and 1 for cables.
constexpr ChoiceEntry kCurrentTables[] = {
    {u"wires", 0, u"провода с резиновой и ПВХ изоляцией"},
    {u"cables", 1, u"кабели с резиновой или пластмассовой изоляцией"},
};

}  // namespace

// The position of an entry is part of its meaning: EntryOf indexes this table with the enum's
// number, so Material must stand at 0 and Diameter at 6. An option added to the enum needs its
// entry at the same place here, or each option after it would get its neighbour's name, kind and
// choices.
std::span<const OptionEntry> Options()
{
    using enum Option;
    using enum OptionKind;
    // Static, because the returned span and the pointers kept by FindOption's index refer to this
    // array after the function has returned. The fifth member is the help text, and the sixth,
    // present for choices only, is the list of words.
    static constexpr OptionEntry options[] = {
        {Material, u"--material", Value, u"ИМЯ", u"материал из списка окна (см. veltarin-calc materials)"},
        {Resistivity, u"--resistivity", Value, u"P", u"удельное сопротивление (Ом·мм кв./м)"},
        {Alpha, u"--alpha", Value, u"A", u"температурный коэффициент сопротивления (1/град. по С), с учетом знака"},
        {FusingCoefficient, u"--fusing-coefficient", Value, u"K", u"коэффициент плавления (мм/А)"},
        {Resistance, u"--resistance", Value, u"R", u"сопротивление провода (Ом)"},
        {Temperature, u"--temperature", Value, u"T", u"температура провода (град. по С)"},
        {Diameter, u"--diameter", Value, u"D", u"диаметр провода (мм)"},
        {Area, u"--area", Value, u"S", u"площадь поперечного сечения провода (мм кв.)"},
        {Length, u"--length", Value, u"L", u"длина провода (м)"},
        {Density, u"--density", Value, u"J", u"плотность тока (А/мм кв.)"},
        {Current, u"--current", Value, u"I", u"сила тока (А)"},
        {Power, u"--power", Value, u"P", u"мощность (Вт)"},
        {Voltage, u"--voltage", Value, u"U", u"напряжение (В)"},
        {Phases, u"--phases", Choice, {}, u"число фаз", kPhases},
        {Awg, u"--awg", Value, u"N", u"размер по AWG: 2000 … 250 kcmil (250kcmil, 250), 4/0 (0000) … 1/0 (0), 1 … 56"},
        {Swg, u"--swg", Value, u"N", u"размер по SWG: 7/0 (0000000) … 1/0 (0), 1 … 50"},
        {Metric, u"--metric", Value, u"S", u"номинальное сечение метрического ряда (мм кв.), число: 0,5 … 2500"},
        {To, u"--to", Choice, {}, u"подобрать размер ряда", kSeries},
        {Round, u"--round", Choice, {}, u"как подобрать размер", kRoundings},
        {List, u"--list", Choice, {}, u"вывести все размеры ряда", kSeries},
        {Mandrel, u"--mandrel", Value, u"D", u"диаметр оправки, на которую наматывается спираль (мм)"},
        {Pitch, u"--pitch", Value, u"s",
         u"шаг намотки: расстояние между центрами соседних витков (мм), по умолчанию 2 × d"},
        {Cos, u"--cos", Value, u"C", u"коэффициент мощности cos φ, больше 0 и не больше 1, по умолчанию 1"},
        {Laying, u"--laying", Choice, {}, u"прокладка", kLayings},
        {Wires, u"--wires", Value, u"N",
         u"число нагруженных одножильных проводов в трубе, от 2 до 12 (по умолчанию 2,\nдля трех фаз 3; нулевой и защитный не считаются)"},
        {Cores, u"--cores", Choice, {}, u"число жил провода в трубе (2, 3) или кабеля (1 … 4; по умолчанию 2,\nдля трех фаз 3)", kCores},
        {Ambient, u"--ambient", Value, u"T", u"температура среды (град. по С), от -5 до 50; по умолчанию 25, в земле 15"},
        {MaxDrop, u"--max-drop", Value, u"ΔU", u"допустимая потеря напряжения (%), по умолчанию 5"},
        {Breaker, u"--breaker", Value, u"IН", u"номинальный ток автомата, защищающего линию (А)"},
        {PeArea, u"--pe-area", Value, u"Spe", u"сечение защитного проводника PE или PEN (мм кв.), по умолчанию равно --area"},
        {ConductorTemp, u"--conductor-temp", Value, u"θ",
         u"температура проводника (град. по С), по умолчанию 65: линия, нагруженная до допустимого\n"
         u"тока таблиц ПУЭ; для кабеля с изоляцией из сшитого полиэтилена 90. Чем выше\n"
         u"температура, тем меньше ток КЗ: большая температура дает более надежный ответ"},
        {Ze, u"--ze", Value, u"Ze",
         u"сопротивление петли фаза — защитный проводник в начале линии (Ом), измеренное\n"
         u"или данное энергоснабжающей организацией"},
        {Ik, u"--ik", Value, u"Ik0", u"ток однофазного КЗ в начале линии (А); Ze = U0 / Ik0"},
        {TripCurrent, u"--trip-current", Value, u"Ia",
         u"ток, при котором аппарат (предохранитель, регулируемый расцепитель) отключает КЗ\n"
         u"за время табл. 1.7.1 ПУЭ (А), по его время-токовой характеристике; для автомата\n"
         u"с мгновенным расцепителем, настроенным на Ii (допуск ±20 %), — 1,2 × Ii"},
        {Curve, u"--curve", Choice, {}, u"характеристика автомата, Ia = m × Iн", kCurves},
        {Cmin, u"--cmin", Value, u"c",
         u"коэффициент напряжения для наименьшего тока КЗ, больше 0 и не больше 1,\n"
         u"по умолчанию 1 (0,95 по методу МЭК)"},
        {Time, u"--time", Value, u"t",
         u"время отключения при токе Ik по характеристике аппарата (с): с ним проверяется\n"
         u"термическая стойкость PE"},
        {LetThrough, u"--let-through", Value, u"E",
         u"интеграл Джоуля I²t аппарата при наибольшем токе КЗ, в начале линии, по данным\n"
         u"изготовителя (А кв.·с): с ним проверяется термическая стойкость PE"},
        {Insulation, u"--insulation", Choice, {}, u"изоляция кабеля, жила которого — защитный проводник (для k)",
         kInsulations},
        {Efficiency, u"--efficiency", Value, u"η",
         u"КПД нагрузки, больше 0 и не больше 1, по умолчанию 1; с ним --power — мощность,\n"
         u"которую нагрузка отдает (номинальная мощность двигателя), без него — потребляемая"},
        {Table, u"--table", Choice, {}, u"вывести таблицу допустимых токов", kCurrentTables},
        {Separator, u"--separator", Value, u"ЗНАК",
         u"десятичный разделитель: «,», «.» или другой знак — не цифра, не «+», «-», «E» и не пробел"},
        {Explain, u"--explain", Flag, {},
         u"перед результатом вывести ход расчета строками \"# \": формулу,\nпрочитанные значения и промежуточные результаты"},
        {Report, u"--report", Value, u"ФАЙЛ",
         u"записать расчет в файл HTML (с суффиксом .html): исходные данные, результаты,\nпредупреждения и ход расчета"},
        {Batch, u"--batch", Flag, {}, u"читать расчеты со стандартного ввода, по одному в строке"},
        {Help, u"--help", Flag, {}, u"справка"},
        {Version, u"--version", Flag, {}, u"версия программы"},
    };
    return options;
}

namespace {

// Merges both sides of each input pair and the optional options into one bit set, so that Takes is
// a single bit test. For the area command, the pair Diameter and Area sets bits 6 and 7. The set
// says what may appear, not what may appear together: that exactly one of a pair is given is not
// visible in it.
OptionSet TakenBy(const CommandEntry &command)
{
    OptionSet taken;
    for (const Input &input : command.inputs) {
        taken.set(Index(input.first));
        // Empty for an input without an alternative, such as the length of the resistance command.
        if (input.second)
            taken.set(Index(*input.second));
    }
    for (Option option : command.optional)
        taken.set(Index(option));
    return taken;
}

// Builds the list in the order in which the completion offers the commands. Within an entry the
// braces are positional: inputs, material table, example, then the optional options. Gauge and
// section have no fixed inputs; everything they take is optional, so the rules about which of
// their options go together can't be read from here.
std::vector<CommandEntry> CommandTable()
{
    using enum Option;
    // An example with a decimal fraction carries its own --separator, as 0,5 or 1.5 would
    // otherwise depend on the environment. Those with whole numbers only do without it. Keep to
    // this when changing an example.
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
         u"поверхностная нагрузка (Вт/см кв.) и, с оправкой, средний диаметр спирали (мм), число витков "
         u"и длина спирали (мм)",
         {{Power, {}}, {Voltage, {}}}, kResistivityTable, u"--power 1000 --voltage 220",
         {Material, Resistivity, Alpha, Diameter, Mandrel, Pitch}},
        {Command::Drop, u"drop", u"Расчет падения напряжения и потерь в линии",
         u"падение напряжения (В), потери (Вт) и, с напряжением, падение в процентах",
         {{Current, {}}, {Length, {}}, {Diameter, Area}}, kResistivityTable,
         u"--current 10 --length 20 --area 1.5 --material медь --separator .", {Material, Resistivity, Phases, Voltage}},
        {Command::Section, u"section", u"Сечение провода или кабеля по допустимому длительному току (ПУЭ, гл. 1.3)",
         u"расчетный ток (А), поправочные коэффициенты, сечение по нагреву (мм кв.) и его допустимый ток (А), "
         u"с длиной — сечение по потере напряжения (мм кв.), сечение (мм кв.), его допустимый ток (А) и, с длиной, "
         u"падение напряжения (В) и в процентах, с проверкой КЗ — сечение по отключению КЗ (мм кв.) и ток однофазного "
         u"КЗ (А) при выбранном сечении",
         {}, kConductorTable, u"--current 16 --laying pipe --wires 3 --material медь",
         {Current, Power, Voltage, Phases, Cos, Efficiency, Material, Laying, Wires, Cores, Ambient, Length, MaxDrop, Breaker,
          Curve, Ze, Ik, Cmin, ConductorTemp, Table}},
        {Command::Fault, u"fault",
         u"Отключение однофазного КЗ в конце линии (ПУЭ 1.7.79, табл. 1.7.1)",
         u"сопротивление петли линии и петли (Ом), ток однофазного КЗ и ток срабатывания защиты (А), "
         u"обеспечено ли отключение, наибольшее сопротивление петли (Ом), наибольшая длина линии (м) и, "
         u"с --time или --let-through, наименьшее сечение PE (мм кв.) и обеспечена ли его термическая стойкость",
         {{Voltage, {}}, {Length, {}}, {Area, {}}, {Ze, Ik}, {Breaker, TripCurrent}}, kResistivityTable,
         u"--voltage 230 --length 40 --area 2.5 --ze 0.8 --breaker 16 --separator .",
         {Phases, PeArea, Material, Resistivity, Alpha, ConductorTemp, Curve, Cmin, Time, LetThrough, Insulation}},
    };
    // Has to run after the whole list is written, since the entries leave `taken` empty. A command
    // that missed this step would seem to take no option at all.
    for (CommandEntry &command : commands)
        command.taken = TakenBy(command);
    return commands;
}

// Equal names: the same UTF-16 units. Short ones, as the choices' words
// are, are compared unit by unit; longer ones in one memcmp, which for names
// this short costs less than a call to QStringView's ==.
bool SameName(QStringView a, QStringView b)
{
    // Four units cover the choice words up to the length of pipe or xlpe. The sizes are compared
    // first, so beyond that test both views have the same length and one bound serves for both.
    // Two empty names count as equal.
    constexpr qsizetype kShort = 4;
    if (a.size() != b.size())
        return false;
    if (a.size() > kShort)
        return std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The entries of a table by name, found in a step or two: a name's length,
// third unit and last unit pick its place among at least twice as many
// places as entries, and names that pick a taken place take the next free one.
template <typename Entry>
class NameIndex {
public:
    // Twice the entries, rounded up to a power of two: the 13 commands get 32 places and the 47
    // options get 128. At least half the places therefore stay null, which is what ends the
    // searches, and the power of two lets Place and Next wrap with a mask. The index keeps
    // pointers, so the table must outlive it and must not move.
    explicit NameIndex(std::span<const Entry> table) : places_(std::bit_ceil(2 * table.size()), nullptr)
    {
        for (const Entry &entry : table) {
            // For example, length and fusing-diameter both pick place 12 of the 32. The command
            // listed first, length, keeps it and fusing-diameter moves on to 13.
            std::size_t place = Place(entry.name);
            while (places_[place])
                place = Next(place);
            places_[place] = &entry;
        }
    }

    // The entry called `name`, null when none is.
    const Entry *Find(QStringView name) const
    {
        // Follows the same steps as the constructor, so an entry that was pushed on is met before
        // the first null place. Reaching null proves that the name is not in the table. A place
        // may hold another name with the same hash, hence the full comparison.
        for (std::size_t place = Place(name); places_[place]; place = Next(place))
            if (SameName(places_[place]->name, name))
                return places_[place];
        return nullptr;
    }

private:
    std::size_t Place(QStringView name) const
    {
        // Worked through for length: 6 × 131 = 786, plus 110 × 31 = 3410 for the n, plus 104 for
        // the h, makes 4300, and the low five bits of that are 12.
        std::size_t hash = static_cast<std::size_t>(name.size()) * 131;
        // The third unit is used because option names all begin with two hyphens, which would tell
        // nothing apart. A name shorter than three units uses its last one instead, and an empty
        // name has no units to read, so it hashes to 0.
        if (!name.isEmpty())
            hash += name[std::min<qsizetype>(2, name.size() - 1)].unicode() * 31u + name.back().unicode();
        return hash & (places_.size() - 1);
    }
    // Wraps from the last place to the first, so a run of taken places may cross the end of the
    // table.
    std::size_t Next(std::size_t place) const { return (place + 1) & (places_.size() - 1); }

    // Null marks a free place. The size is fixed by the constructor and remains a power of two.
    std::vector<const Entry *> places_;
};

}  // namespace

const std::vector<CommandEntry> &Commands()
{
    // Built at the first call and const from then on. The index in FindCommand points into this
    // vector, so its entries must stay where they are.
    static const std::vector<CommandEntry> commands = CommandTable();
    return commands;
}

const CommandEntry *FindCommand(QStringView name)
{
    // Calling Commands in the initializer makes sure the list exists before the index points into
    // it, whichever of the two functions is called first.
    static const NameIndex<CommandEntry> index(Commands());
    return index.Find(name);
}

const OptionEntry *FindOption(QStringView name)
{
    // The name is matched with its hyphens and as a whole: --diameter is found, while diameter and
    // --diameter=2 are not. A caller has to cut off an attached value first.
    static const NameIndex<OptionEntry> index(Options());
    return index.Find(name);
}

// The table lists the options in the enum's order.
const OptionEntry &EntryOf(Option option) { return Options()[Index(option)]; }

// A plain scan is enough for lists of two to four words. An option that is not a choice has an
// empty list, so the answer for it is null whatever the word.
const ChoiceEntry *FindChoice(const OptionEntry &option, QStringView word)
{
    for (const ChoiceEntry &choice : option.choices)
        if (SameName(choice.word, word))
            return &choice;
    return nullptr;
}

// The kind decides what follows the name: a value adds its placeholder, a choice its words, and a
// flag nothing.
QString Usage(Option option)
{
    const OptionEntry &entry = EntryOf(option);
    QString usage = entry.name.toString();
    if (entry.kind == OptionKind::Value)
        usage += u' ' + entry.placeholder.toString();
    // A space goes before the first word and a bar before each later one, which gives --phases
    // 1|3. For flags and values the list is empty and the loop does nothing.
    for (std::size_t i = 0; i < entry.choices.size(); ++i)
        usage += (i == 0 ? u' ' : u'|') + entry.choices[i].word.toString();
    return usage;
}

QString NameOf(Option option) { return EntryOf(option).name.toString(); }

// Needs at least one option, because takeLast has nothing to take from an empty list.
QString NamesOf(std::initializer_list<Option> options)
{
    QStringList names;
    for (Option option : options)
        names << NameOf(option);
    // The last name is set apart since it is joined by the word for "and" instead of a comma. One
    // name comes back alone, and two are joined without a comma.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

}  // namespace cli
