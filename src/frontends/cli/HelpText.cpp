/*
 * Builds the Russian help and version texts of the command line and returns them as strings;
 * printing is left to the caller. ProgramHelp gives the general text, while TopicHelp looks its
 * topic up among the commands and passes a calculation to CalculationHelp, or else picks the text
 * on materials or tables. Usage lines are put together from the options' own usages, either from a
 * command's table entry or by hand in OwnUsage. Option meanings, choices, titles and examples come
 * from the tables, but the formulas, limits and field counts in the notes are fixed text that must
 * be kept in step with the calculations.
 */
#include "frontends/cli/HelpText.h"

#include "frontends/cli/Commands.h"
#include "frontends/cli/MaterialNames.h"

#include <QStringList>

namespace cli {
namespace {

// Some texts below spell the program's name out inside a longer literal, among them the examples
// in ProgramHelp and the usage lines of MaterialsHelp and TableHelp. A new name has to be put
// there too.
const QString kProgram = QStringLiteral("veltarin-calc");

// leftJustified fills up to `width` but does not cut, so a longer text stays whole and pushes its
// line to the right. The extra blank keeps the two columns apart even then. "table" at width 16
// gives 17 characters: 5 letters and 12 blanks.
QString Padded(const QString &text, qsizetype width) { return text.leftJustified(width) + u' '; }

// The items joined by ", " into lines of at most `width` characters, each
// indented by two blanks.
QString Wrapped(const QStringList &items, qsizetype width)
{
    // A line longer than 2 characters already holds an item, as the indent alone is 2. An item
    // wider than `width` therefore gets a line of its own and is not split. No items at all would
    // still give one line of two blanks, which is why the caller skips an empty list.
    QString wrapped;
    QString line = QStringLiteral("  ");
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString item = items[i] + (i + 1 < items.size() ? QStringLiteral(",") : QString());
        // The 1 is the blank before the item, and the item's comma is already part of its size. At
        // width 80, a line of 70 characters takes an item of 9, as 70 + 1 + 9 = 80, but an item of
        // 10 starts a new line.
        if (line.size() > 2 && line.size() + 1 + item.size() > width) {
            wrapped += line + u'\n';
            line = QStringLiteral("  ");
        }
        line += (line.size() > 2 ? QStringLiteral(" ") : QString()) + item;
    }
    return wrapped + line + u'\n';
}

// Ends both the help of a calculation and, before the status note, the general help, so the
// wording must suit each calculation. It closes with a line break of its own, and the callers rely
// on that.
QString NumbersNote()
{
    return QStringLiteral(
        "Числа записываются так же, как в полях окна программы: знак, цифры с десятичным\n"
        "разделителем, порядок после E (\"1,5E-7\"). Разделитель тот же, что у окон программы\n"
        "в этой среде (по региональным настройкам), либо заданный --separator: «,», «.» или\n"
        "другой знак, который не бывает частью числа. Коэффициенты материалов записываются\n"
        "с этим разделителем, как в окне.\n");
}

// Only ProgramHelp adds this note; the help of a single command does not list the exit codes. The
// codes are written out as text, so a change in what the program returns has to be repeated here.
QString StatusNote()
{
    return QStringLiteral(
        "Результат выводится так же, как в окне, и код возврата равен 0. Ошибка расчета выводится\n"
        "в стандартный поток ошибок тем же текстом, что показывает окно, код возврата 1.\n"
        "Ошибка в командной строке: код возврата 2. Ошибка чтения стандартного ввода или записи\n"
        "в стандартный вывод: сообщение и код возврата 3.\n"
        "Предупреждения (вход вне области, где верна формула) выводятся в стандартный поток\n"
        "ошибок строками \"предупреждение: …\" и не меняют ни результат, ни код возврата.\n");
}

// The options' usages as alternatives between brackets: "[--material ИМЯ | --resistivity P]".
QString Alternatives(char16_t open, std::initializer_list<Option> options, char16_t close)
{
    // One option gives a bare "[…]" with no bar. Each alternative is exactly one option, so a
    // group such as "material, or resistivity together with alpha" cannot be made here, and
    // OwnUsage writes the brackets of those by hand.
    QStringList usages;
    for (Option option : options)
        usages << Usage(option);
    return QChar(open) + usages.join(QStringLiteral(" | ")) + QChar(close);
}
QString Optional(std::initializer_list<Option> options) { return Alternatives(u'[', options, u']'); }
QString OneOf(std::initializer_list<Option> options) { return Alternatives(u'(', options, u')'); }

// What ends the usage line of a calculation.
QString Trailer()
{
    // Starts with a blank, so callers append it directly to the last input. Usage lines that
    // accept only the separator, such as the one for the gauge listing, leave the trailer out and
    // add that option themselves.
    return u' ' + Optional({Option::Separator}) + u' ' + Optional({Option::Explain}) + u' ' + Optional({Option::Report});
}

// An input with a second option is a pair of which exactly one is given, hence round brackets. A
// single input is mandatory and stands without brackets.
QString InputLine(const Input &input) { return input.second ? OneOf({input.first, *input.second}) : Usage(input.first); }

// The option's meaning for the help: its choices named after it, and lines
// after the first indented to the column of the first.
QString Meaning(const OptionEntry &entry)
{
    QString meaning = entry.meaning.toString();
    QStringList choices;
    // A choice without a meaning is shown as its bare word, without empty brackets after it.
    for (const ChoiceEntry &choice : entry.choices)
        choices << choice.word.toString() + (choice.meaning.isEmpty() ? QString() : QStringLiteral(" (") + choice.meaning.toString() + u')');
    if (!choices.isEmpty())
        meaning += QStringLiteral(": ") + choices.join(QStringLiteral(", "));
    // 29 is the column where OptionLine starts the meaning: 2 blanks of indent, 26 for the padded
    // usage and 1 blank after it. Change one of these widths and this number must follow. It runs
    // after the choices are added, so line breaks in their meanings are indented as well.
    return meaning.replace(u'\n', u'\n' + QString(29, u' '));
}

// A usage longer than 26 characters moves only the first line of its meaning to the right; the
// following lines keep to column 29.
QString OptionLine(Option option)
{
    return QStringLiteral("  ") + Padded(Usage(option), 26) + Meaning(EntryOf(option)) + u'\n';
}

// The usage lines of a command whose inputs the grammar's table does not say
// alone, each after the program's and the command's name.
QStringList OwnUsage(Command command)
{
    using enum Option;
    // The short form for commands that take a listed material or a resistivity alone. Heater and
    // fault also need alpha beside a resistivity, so they write that group out instead of using
    // this one.
    const QString material = Optional({Material, Resistivity});
    // These lines are composed by hand and do not look at the command's entry. An option added to
    // the table appears in the option list of CalculationHelp by itself, but in the usage only
    // once it is added here. The six blanks after a line break set a continuation off from the two
    // blanks that begin a usage line.
    switch (command) {
    case Command::Gauge:
        // Three forms, in contrast to GaugeResult, which tests for them in the reverse order:
        // listing first, then matching to a wire, then a named size. The listing takes no material
        // and no trailer, as it computes no resistance and keeps no trace.
        return {OneOf({Awg, Swg, Metric}) + u' ' + material + Trailer(),
                Usage(To) + u' ' + OneOf({Diameter, Area}) + u' ' + Optional({Round}) + QStringLiteral("\n      ") + material +
                    Trailer(),
                Usage(List) + u' ' + Optional({Separator})};
    case Command::Heater:
        // The pitch stands inside the mandrel's brackets because HeaterResult reads it only when a
        // mandrel is given.
        return {Usage(Power) + u' ' + Usage(Voltage) + QStringLiteral(" [") + Usage(Material) + QStringLiteral(" | ") +
                Usage(Resistivity) + u' ' + Usage(Alpha) + QStringLiteral("]\n      ") + Optional({Diameter}) +
                QStringLiteral(" [") + Usage(Mandrel) + u' ' + Optional({Pitch}) + u']' + Trailer()};
    case Command::Section:
        // The outer round brackets hold two ways to state the load: a current with an optional
        // voltage, or a power that needs the voltage. The maximum drop is nested in the group of
        // the length, and the curve and its neighbours in the group of the supply, since each
        // means something only with the option that opens its group.
        return {QStringLiteral("(") + Usage(Current) + u' ' + Optional({Voltage}) + QStringLiteral(" | ") + Usage(Power) + u' ' +
                    Usage(Voltage) + u' ' + Optional({Cos}) + u' ' + Optional({Efficiency}) + QStringLiteral(")\n      ") +
                    Usage(Laying) + u' ' + Optional({Wires, Cores}) + u' ' + Optional({Material}) + u' ' + Optional({Phases}) +
                    QStringLiteral("\n      ") + Optional({Ambient}) + QStringLiteral(" [") + Usage(Length) + u' ' +
                    Optional({MaxDrop}) + QStringLiteral("] ") + Optional({Breaker}) + QStringLiteral("\n      [") +
                    OneOf({Ze, Ik}) + u' ' + Optional({Curve}) + u' ' + Optional({Cmin}) + u' ' + Optional({ConductorTemp}) +
                    u']' + Trailer(),
                Usage(Table) + u' ' + Optional({Material}) + u' ' + Optional({Separator})};
    case Command::Fault:
        // The curve belongs to the breaker and not to the trip current, and the insulation to the
        // thermal check, so each is nested there. The supply is one of two options, the same pair
        // between which NameFaultError chooses.
        return {Usage(Voltage) + u' ' + Optional({Phases}) + u' ' + Usage(Length) + u' ' + Usage(Area) + u' ' + Optional({PeArea}) +
                QStringLiteral("\n      [") + Usage(Material) + QStringLiteral(" | ") + Usage(Resistivity) + u' ' + Usage(Alpha) +
                QStringLiteral("] ") + Optional({ConductorTemp}) + QStringLiteral("\n      ") + OneOf({Ze, Ik}) +
                QStringLiteral(" (") + Usage(Breaker) + u' ' + Optional({Curve}) + QStringLiteral(" | ") + Usage(TripCurrent) +
                QStringLiteral(") ") + Optional({Cmin}) + QStringLiteral("\n      [") + OneOf({Time, LetThrough}) + u' ' +
                Optional({Insulation}) + u']' + Trailer()};
    case Command::Drop:
        return {Usage(Current) + u' ' + Usage(Length) + u' ' + OneOf({Diameter, Area}) + QStringLiteral("\n      ") + material +
                u' ' + Optional({Phases}) + u' ' + Optional({Voltage}) + Trailer()};
    // An empty list is the signal for CalculationHelp to build the usage from the command's table
    // entry.
    default:
        return {};
    }
}

// How a command with several values computes them and what it warns of.
QString CommandNote(Command command)
{
    // Each note is one literal and takes no number from the core, so a changed formula, constant
    // or warning there leaves the text here as it was until it is edited.
    switch (command) {
    case Command::Gauge:
        // The formulas can be checked by hand. For 4/0, n = −3 makes the exponent 39 / 39 = 1, so
        // d = 0.127 × 92 = 11.684 mm. The next size, 250 kcmil, gives 0.0254 × sqrt(250000) = 12.7
        // mm, so the series goes on growing across the change of names. A metric 2.5 gives
        // sqrt(1.27 × 2.5), about 1.78 mm.
        return QStringLiteral(
            "AWG: d = 0,127 × 92 ^ ((36 − n) / 39) мм, n = −3 для 4/0 … 0 для 1/0, затем 1 … 56.\n"
            "Толще 4/0 — размеры в тысячах круговых милов (kcmil): 250, 300, 350, 400, 500, 600, 700,\n"
            "750, 800, 900, 1000, 1250, 1500, 1750 и 2000 kcmil, d = 0,0254 × sqrt(1000 × N) мм.\n"
            "Они пишутся 250kcmil или просто 250: номера AWG кончаются на 56.\n"
            "SWG: диаметры по британскому стандарту в дюймах × 25,4. Размеры n/0 пишутся и нулями:\n"
            "0 = 1/0, 00 = 2/0 … (AWG до 0000, SWG до 0000000). Метрический ряд: номинальные\n"
            "сечения S от 0,5 до 2500 мм кв., --metric читается как число (2,50 = 2,5),\n"
            "d = sqrt(1,27 × S). Площадь AWG и SWG: (d × d) × 0,785.\n"
            "С материалом или --resistivity выводится и сопротивление 1 м провода.\n"
            "С --to подбирается размер ряда: up — самый тонкий не тоньше провода, down — самый\n"
            "толстый не толще, nearest — ближайший по среднему геометрическому двух соседних.\n"
            "Диаметр сравнивается с диаметрами размеров, площадь — с площадями, такими, как их\n"
            "выводит программа, так что выведенный диаметр или площадь размера дают этот размер.\n"
            "Метрический размер — это его сечение: диаметр сравнивается по площади (d × d) × 0,785,\n"
            "кроме выведенного диаметра размера. Провод толщиной 0 или меньше и провод вне ряда —\n"
            "ошибка, код возврата 1. --list выводит все размеры ряда по строке (без --explain).\n"
            "Предупреждение: отрицательное удельное сопротивление.\n");
    case Command::Heater:
        // A worked coil: d = 0.5, a mandrel of 4 and no pitch give s = 1 and Dm = 4.5, so a turn
        // takes sqrt(14.13 × 14.13 + 1), about 14.17 mm. Ten metres of wire then make about 706
        // turns and a coil of about 706 mm. The default of 2 × d is also named in a caption of
        // CoilFields, and the two must agree.
        return QStringLiteral(
            "Материал по умолчанию — нихром. I = P / U; сопротивление в работе (U × U) / P, при 18 град.\n"
            "по С оно меньше в ((700 − 18) × a) + 1 раз. Диаметр — из таблицы нагревательных элементов\n"
            "для наименьшего допустимого тока не меньше I (таблица кончается на 7 А), либо заданный\n"
            "--diameter. Длина L = ((d × d) × (0,785 × R)) / p, поверхностная нагрузка\n"
            "P / (((3,14 × d) × L) × 10) Вт/см кв.\n"
            "Предупреждения: таблица составлена для нихрома, и диаметр по ней для другого материала\n"
            "(и для своих --resistivity и --alpha) не проверен; заданный диаметр тоньше табличного\n"
            "или ток за концом таблицы; отрицательное удельное сопротивление, сопротивление или длина.\n"
            "С --mandrel проволока наматывается спиралью на оправку диаметром D с шагом s (расстояние\n"
            "между центрами соседних витков; без --pitch s = 2 × d, и это сказано в выводе):\n"
            "средний диаметр спирали Dm = D + d, длина витка t = sqrt(((3,14 × Dm) × (3,14 × Dm)) + (s × s)),\n"
            "число витков N = (L × 1000) / t, длина спирали l = N × s мм (снаружи она на d длиннее).\n"
            "Оправка или шаг не больше нуля и шаг меньше d (витки легли бы друг на друга) — ошибка;\n"
            "шаг меньше 1,5 × d — предупреждение: раскаленная проволока провисает и может замкнуть витки.\n");
    case Command::Drop:
        // With I = 10 A and R1 = 0.2 ohm, one phase drops 2 × 10 × 0.2 = 4 V and loses 100 × 0.2 ×
        // 2 = 40 W; three phases drop about 3.46 V and lose 60 W. The three-phase drop is between
        // phases, which is why the percentage needs the line voltage.
        return QStringLiteral(
            "L — длина линии в одну сторону, материал по умолчанию — медь. R1 — сопротивление одного\n"
            "провода длиной L; падение (k × I) × R1, k = 2 для постоянного тока и одной фазы, sqrt(3)\n"
            "для трех фаз; потери ((I × I) × R1) × 2 или × 3. С --voltage — падение в процентах\n"
            "и предупреждение, если оно по величине больше 5 %. Для трех фаз --voltage — линейное\n"
            "напряжение, между фазами (400 В в сети 230/400 В), а не фазное.\n"
            "Предупреждения и об отрицательном удельном сопротивлении или сопротивлении R1.\n");
    case Command::Section:
        // Examples for the factors: at 40 degrees in air kt = sqrt(25 / 40), rounded to 0.79; in
        // the ground, where t0 is 15, it is sqrt(25 / 50), rounded to 0.71. Six loaded wires in a
        // pipe at 40 degrees get 0.68 × 0.79 = 0.5372, so 50 A in the table allows about 26.9 A. A
        // motor of 5000 W at 230 V, cos φ 0.8 and efficiency 0.9 draws about 30.2 A, against 27.2
        // A without the efficiency.
        return QStringLiteral(
            "Расчетный ток задается --current или считается по мощности: I = P / (U × cos φ), для трех\n"
            "фаз I = P / ((sqrt(3) × U) × cos φ), U — линейное напряжение. С --efficiency η (КПД, больше 0\n"
            "и не больше 1, по умолчанию 1) P — мощность, которую нагрузка отдает (номинальная мощность\n"
            "двигателя), и I = P / ((U × cos φ) × η), для трех фаз P / (((sqrt(3) × U) × cos φ) × η);\n"
            "без него P — мощность, которую нагрузка потребляет. Столбец таблицы допустимых\n"
            "длительных токов ПУЭ (гл. 1.3) выбирается по прокладке и материалу — медь или алюминий,\n"
            "для других материалов таблиц нет (материал по умолчанию — медь):\n"
            "  open    провода открыто: столбец «открыто»;\n"
            "  pipe    одножильные провода в одной трубе, --wires N нагруженных (нулевой и защитный\n"
            "          не считаются): 2, 3, 4 — столбцы «в трубе», 5–12 — столбец «открыто» × kN\n"
            "          (0,68 для 5–6, 0,63 для 7–9, 0,6 для 10–12); или --cores 2|3 — один двух-\n"
            "          или трехжильный провод;\n"
            "  air     кабель в воздухе, --cores 1–4;\n"
            "  ground  кабель в земле, --cores 2–4.\n"
            "Четырехжильный кабель берет столбец трехжильного × k4 = 0,92. Температура среды t от -5\n"
            "до 50 град. по С дает kt = sqrt((65 − t) / (65 − t0)), t0 = 25 (в земле 15), округленный\n"
            "до двух знаков, как в таблицах поправочных коэффициентов ПУЭ. Iдоп = Iтабл × kN × k4 × kt,\n"
            "каждый коэффициент — с двумя знаками (1, где он не применяется). Сечение по нагреву —\n"
            "наименьшее с Iдоп ≥ I, с --breaker — и не меньше номинального тока автомата.\n"
            "С --length (длина линии в одну сторону; нужен --voltage) считается падение напряжения,\n"
            "как в команде drop, с удельным сопротивлением материала из списка; сечение по потере\n"
            "напряжения — наименьшее, не меньше сечения по нагреву, с падением не больше --max-drop %.\n"
            "С --breaker, --length и --ze (сопротивление петли фаза — защитный проводник в начале линии)\n"
            "или --ik (ток однофазного КЗ там) проверяется отключение КЗ в конце линии, как в команде\n"
            "fault (--curve, --cmin и --conductor-temp — там же): сечение по отключению КЗ —\n"
            "наименьшее, не меньше сечения по нагреву, при котором Ik ≥ Ia = m × Iн; защитный\n"
            "проводник — из того же материала, сечением S до 16 мм кв., 16 мм кв. до 35 мм кв. и S / 2\n"
            "больше (наименьший по табл. 1.7.5 ПУЭ), так что ответ верен для любого кабеля этого сечения.\n"
            "Сечение — наибольшее из найденных; ход расчета кончается условием, которое его определило\n"
            "(нагрев, потеря напряжения или отключение КЗ). Нет такого сечения в столбце — ошибка, код\n"
            "возврата 1; для отключения КЗ она называет наибольшую длину линии наибольшего сечения или\n"
            "говорит, что автомат не срабатывает даже в начале линии.\n"
            "С --batch строка из десяти полей: I, k = kN × k4 × kt, сечение по нагреву, его Iдоп,\n"
            "сечение, его Iдоп, падение напряжения (В) и в процентах, сечение по отключению КЗ и ток\n"
            "однофазного КЗ (А) при выбранном сечении; без --length пусты поля падения, без --ze и --ik —\n"
            "два последних. --table выводит таблицу: название, заголовки столбцов, затем по строке\n"
            "на сечение, значения через табуляцию, «—» — в столбце нет значения.\n"
            "Предупреждения: автомат на ток меньше расчетного, отрицательная длина; с проверкой КЗ —\n"
            "сверхнизкое напряжение и сечение больше 120 мм кв., как в команде fault.\n");
    case Command::Fault:
        // The nine batch fields are those of FaultFields: seven that it writes each time, then the
        // smallest PE section and its verdict, or two empty ones, so that the count stays the
        // same. As an example of the limit, a 16 A breaker of curve C has Ia = 10 × 16 = 160 A;
        // with U0 = 230 V and c = 1 the largest loop is 1.4375 ohm, which leaves 0.4375 ohm for
        // the line when Ze is 1.
        return QStringLiteral(
            "Проверка ПУЭ 1.7.79: КЗ между фазой и защитным проводником в конце линии отключается\n"
            "достаточно быстро. U0 = U для одной фазы, U / sqrt(3) для трех (--voltage — линейное\n"
            "напряжение). L — длина линии в одну сторону, S — сечение фазного проводника, Spe —\n"
            "защитного (PE или PEN). Материал по умолчанию — медь: p при 18 град. по С и a из списка\n"
            "материалов, pθ = ((θ − 18) × a + 1) × p. Температура проводника θ по умолчанию 65 град. по С:\n"
            "линия, нагруженная до допустимого тока таблиц ПУЭ; кабель с изоляцией из сшитого\n"
            "полиэтилена (XLPE) — 90. Чем выше температура, тем меньше ток КЗ: большая температура\n"
            "дает более надежный ответ.\n"
            "z = (pθ / S) + (pθ / Spe), Zл = z × L; Zs = Ze + Zл (с --ik Ze = U0 / Ik0);\n"
            "Ik = (c × U0) / Zs. Отключение обеспечено при Ik ≥ Ia.\n"
            "Автомат --breaker Iн: Ia = m × Iн, m = 5, 10, 20 для характеристик B, C, D — верхняя граница\n"
            "диапазона мгновенного расцепителя (ГОСТ IEC 60898-1), который отключает за 0,1 с, быстрее\n"
            "любого времени табл. 1.7.1. Другой аппарат (предохранитель, регулируемый расцепитель):\n"
            "--trip-current Ia — ток, при котором он отключает за время табл. 1.7.1, по его\n"
            "время-токовой характеристике. Для автомата с мгновенным расцепителем, настроенным на Ii\n"
            "(ГОСТ Р 50030.2, допуск ±20 %), задайте 1,2 × Ii.\n"
            "Наибольшее время отключения по табл. 1.7.1 ПУЭ при фазном напряжении U0:\n"
            "  U0 127 В: 0,8 с; 220 В: 0,4 с; 380 В: 0,2 с; больше 380 В: 0,1 с;\n"
            "  5 с для распределительных цепей.\n"
            "Zs,max = (c × U0) / Ia — наибольшее сопротивление петли, Lmax = (Zs,max − Ze) / z —\n"
            "наибольшая длина линии (0 с предупреждением, если Zs,max ≤ Ze).\n"
            "С --time t (время отключения при токе Ik по характеристике аппарата, с) Smin =\n"
            "(Ik × sqrt(t)) / k, с --let-through E (I²t аппарата при наибольшем токе КЗ, в начале линии,\n"
            "по данным изготовителя, А кв.·с) Smin = sqrt(E) / k; термическая стойкость PE обеспечена\n"
            "при Spe ≥ Smin. k защитного проводника — жилы многожильного кабеля, по --insulation:\n"
            "медь 115 (pvc), 143 (xlpe), 141 (rubber); алюминий 76, 94, 93; pvc при Spe больше 300 мм кв.:\n"
            "медь 103, алюминий 68. Для другого материала и своих --resistivity и --alpha k нет: с --time\n"
            "или --let-through это ошибка.\n"
            "Непройденная проверка — результат, код возврата 0. С --batch строка из девяти полей в том\n"
            "же порядке, отключение и термическая стойкость — «да» или «нет»; без --time и --let-through\n"
            "два последних поля пусты.\n"
            "Ошибки (код возврата 1): U, S, Spe, Ze, Ik0, Iн, Ia, t, E не больше нуля, L меньше нуля (L = 0 —\n"
            "КЗ в начале линии), c вне (0; 1], p или pθ не больше нуля.\n"
            "Предупреждения: Spe меньше наименьшего по табл. 1.7.5 ПУЭ (при S до 16 мм кв. — S, до 35 —\n"
            "16, больше — S / 2); U0 до 50 В (сверхнизкое напряжение: проверка к нему не относится);\n"
            "S больше 120 мм кв. (реактивное сопротивление линии не учтено, ток КЗ завышен); защита\n"
            "не срабатывает даже в начале линии.\n");
    // A command without a note still gets the blank line that CalculationHelp adds after it.
    default:
        return {};
    }
}

// Puts the text together in a fixed order: title, usage, result, note, options, materials,
// example, number format. Apart from OwnUsage and CommandNote, what is specific to the command
// comes from its entry.
QString CalculationHelp(const CommandEntry &command)
{
    QStringList usages = OwnUsage(command.command);
    // The flag is used twice: it picks the source of the usage lines and, further down, adds the
    // sentence about named values and batch lines. Giving a command with a single plain result its
    // own usage would therefore also make the help say that it prints several values.
    const bool own = !usages.isEmpty();
    if (!own) {
        QStringList inputs;
        for (const Input &input : command.inputs)
            inputs << InputLine(input);
        // The inputs are parted by blanks and the trailer brings its own leading one, so nothing
        // is added between them.
        usages << inputs.join(u' ') + Trailer();
    }
    const QString name = command.name.toString();
    QString help = kProgram + u' ' + name + QStringLiteral(" — ") + command.title.toString() + QStringLiteral(".\n\n");
    help += QStringLiteral("Использование:\n");
    for (const QString &usage : usages)
        help += QStringLiteral("  ") + kProgram + u' ' + name + u' ' + usage + u'\n';
    help += QStringLiteral("\nРезультат: ") + command.result.toString() + QStringLiteral(".\n");
    if (own)
        help += QStringLiteral("Каждое значение выводится строкой: название, значение и единица через табуляцию;\n"
                               "с --batch — одной строкой, только значения через табуляцию.\n");
    help += CommandNote(command.command) + u'\n';
    help += QStringLiteral("Параметры (из пары в скобках задается ровно один):\n");
    // Both options of a pair get a line each, one after the other, as the heading above says that
    // exactly one of them is given.
    for (const Input &input : command.inputs) {
        help += OptionLine(input.first);
        if (input.second)
            help += OptionLine(*input.second);
    }
    for (Option option : command.optional)
        help += OptionLine(option);
    // These three are common to the calculations and come from here, not from the entry. Listing
    // one of them in a command's `optional` would show it twice. The same three are in Trailer,
    // and the two places have to agree.
    help += OptionLine(Option::Separator) + OptionLine(Option::Explain) + OptionLine(Option::Report);
    // A command that takes no material has an empty list and gets no heading.
    if (!command.materials.empty())
        help += QStringLiteral("\nМатериалы (по-русски или по-английски, в любом регистре):\n") +
                Wrapped(MaterialList(command.materials), 80);
    help += QStringLiteral("\nПример:\n  ") + kProgram + u' ' + name + u' ' + command.example.toString() + QStringLiteral("\n\n");
    return help + NumbersNote();
}

// The order of columns is described in words only, so a column added to the listing or moved in it
// needs the same change in this text.
QString MaterialsHelp()
{
    return kProgram + QStringLiteral(" materials — материалы из списков окон и их коэффициенты.\n\n") +
           QStringLiteral("Использование:\n  veltarin-calc materials ") + Optional({Option::Separator}) +
           QStringLiteral(
                          "\n\n"
                          "Выводит строку заголовков и по строке на материал, поля разделены табуляцией:\n"
                          "название, английское название, удельное сопротивление p (Ом·мм кв./м),\n"
                          "температурный коэффициент a (1/град. по С) и коэффициент плавления k (мм/А);\n"
                          "поле пусто, если в списке окна этого коэффициента у материала нет.\n");
}

// The names of the tables are written out here and twice more in ProgramHelp. A new table has to
// be added in each of these places.
QString TableHelp()
{
    return kProgram + QStringLiteral(" table — справочные таблицы окна программы.\n\n") +
           QStringLiteral("Использование:\n  veltarin-calc table heating | copper ") + Optional({Option::Separator}) +
           QStringLiteral(
                          "\n\n"
                          "  heating   таблица для расчета нагревательных элементов (нихромовая проволока)\n"
                          "  copper    допустимые нагрузки медных проводов (монтажных)\n\n"
                          "Выводит название таблицы, затем ее строки: заголовок строки и значения,\n"
                          "разделенные табуляцией, теми же текстами, что в окне, с десятичным разделителем\n"
                          "по региональным настройкам или заданным --separator.\n");
}

}  // namespace

QString ProgramHelp()
{
    using enum Option;
    // Carries its own leading blank, like Trailer, for the forms that take the separator but no
    // explanation or report.
    const QString separator = u' ' + Optional({Separator});
    QString help = kProgram + QStringLiteral(
                                  " — расчеты для электрических проводов из командной строки: те же расчеты,\n"
                                  "те же числа и те же сообщения, что в окнах программы Вельтарин.\n\n"
                                  "Использование:\n");
    // The forms are listed from the general to the special, and the loop puts the indent and the
    // program's name in front of each, so the entries hold only what follows the name.
    for (const QString &usage : {QStringLiteral("КОМАНДА ПАРАМЕТРЫ") + Trailer(), Usage(Batch) + separator,
                                 QStringLiteral("materials") + separator, QStringLiteral("table heating | copper") + separator,
                                 QStringLiteral("[КОМАНДА] ") + Usage(Help), Usage(Version)})
        help += QStringLiteral("  ") + kProgram + u' ' + usage + u'\n';
    help += QStringLiteral("\nКоманды:\n");
    for (const CommandEntry &command : Commands())
        help += QStringLiteral("  ") + Padded(command.name.toString(), 16) + command.title.toString() + u'\n';
    // These two are not calculations and are written out after the loop. The width of 16 is the
    // same as in the loop, which keeps the titles in one column.
    help += QStringLiteral("  ") + Padded(QStringLiteral("materials"), 16) + QStringLiteral("Материалы и их коэффициенты\n");
    help += QStringLiteral("  ") + Padded(QStringLiteral("table"), 16) + QStringLiteral("Справочные таблицы: heating, copper\n\n");
    // The list of commands whose batch line holds several values names the same five that OwnUsage
    // handles, and must grow with it. The 0,889 in the first example is literal text and is not
    // computed here, so another resistivity for copper in the material list would call for a new
    // figure.
    help += QStringLiteral(
        "Параметры команды: veltarin-calc КОМАНДА --help. Значение параметра идет следующим\n"
        "аргументом (\"--length -10\", \"--length ''\") или после знака =: \"--length=10\".\n\n"
        "С --batch расчеты читаются со стандартного ввода, по одному в строке (команда и ее\n"
        "параметры, кавычки и \\ как в командной оболочке). На каждую строку выводится строка:\n"
        "результат или \"ошибка: \" и сообщение; пустые строки и строки, начинающиеся с #,\n"
        "выводятся пустыми. Код возврата 0, если посчитаны все строки, иначе 1.\n\n"
        "На каждую строку пакета выводится одна строка; у команд gauge, heater, drop, section\n"
        "и fault это их значения через табуляцию. Предупреждение называет номер строки. --explain\n"
        "с --batch не задается.\n\n"
        "Примеры:\n  veltarin-calc resistance --material медь --diameter 0,5 --length 10 --separator ,\n  0,889\n"
        "  veltarin-calc gauge --awg 24 --separator .\n"
        "  veltarin-calc heater --power 1000 --voltage 220 --mandrel 4\n"
        "  veltarin-calc drop --current 10 --length 20 --area 1.5 --phases 3 --separator .\n"
        "  veltarin-calc section --power 5000 --voltage 230 --laying pipe --length 30\n"
        "  veltarin-calc fault --voltage 230 --length 40 --area 4 --ze 1 --breaker 16\n\n");
    // Each note ends in a line break, so the single one between them makes an empty line.
    return help + NumbersNote() + u'\n' + StatusNote();
}

// The commands are searched first, and FindCommand answers null when there is no match. Whatever
// is then not "materials" gets the text on tables, even a misspelt or empty topic, so the caller
// has to check the topic beforehand.
QString TopicHelp(const QString &topic)
{
    if (const CommandEntry *command = FindCommand(topic))
        return CalculationHelp(*command);
    return topic == u"materials" ? MaterialsHelp() : TableHelp();
}

// VELTARIN_VERSION must be a macro that expands to a string literal, since it is joined with the
// literals on both sides at compile time. A bare number would not compile.
QString VersionText() { return kProgram + QStringLiteral(" " VELTARIN_VERSION "\n"); }

}  // namespace cli
