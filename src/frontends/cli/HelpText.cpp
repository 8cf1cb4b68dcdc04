#include "frontends/cli/HelpText.h"

#include "frontends/cli/Commands.h"
#include "frontends/cli/MaterialNames.h"

#include <QStringList>

namespace cli {
namespace {

const QString kProgram = QStringLiteral("veltarin-calc");

QString Padded(const QString &text, qsizetype width) { return text.leftJustified(width) + u' '; }

// The items joined by ", " into lines of at most `width` characters, each
// indented by two blanks.
QString Wrapped(const QStringList &items, qsizetype width)
{
    QString wrapped;
    QString line = QStringLiteral("  ");
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString item = items[i] + (i + 1 < items.size() ? QStringLiteral(",") : QString());
        if (line.size() > 2 && line.size() + 1 + item.size() > width) {
            wrapped += line + u'\n';
            line = QStringLiteral("  ");
        }
        line += (line.size() > 2 ? QStringLiteral(" ") : QString()) + item;
    }
    return wrapped + line + u'\n';
}

QString NumbersNote()
{
    return QStringLiteral(
        "Числа записываются так же, как в полях окна программы: знак, цифры с десятичным\n"
        "разделителем, порядок после E (\"1,5E-7\"). Разделитель тот же, что у окон программы\n"
        "в этой среде (по региональным настройкам), либо заданный --separator , или --separator .\n"
        "Коэффициенты материалов записываются с этим разделителем, как в окне.\n");
}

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

QString InputLine(const Input &input)
{
    const OptionEntry &first = EntryOf(input.first);
    QString usage = first.name.toString() + u' ' + first.placeholder.toString();
    if (input.second) {
        const OptionEntry &second = EntryOf(*input.second);
        usage += QStringLiteral(" | ") + second.name.toString() + u' ' + second.placeholder.toString();
    }
    return usage;
}

QString OptionLine(Option option)
{
    const OptionEntry &entry = EntryOf(option);
    return QStringLiteral("  ") + Padded(entry.name.toString() + u' ' + entry.placeholder.toString(), 26) + entry.meaning.toString() + u'\n';
}

// The usage line's options of a command whose inputs the grammar's table
// does not say alone.
QString OwnUsage(Command command)
{
    switch (command) {
    case Command::Gauge:
        return QStringLiteral("(--awg N | --swg N | --metric S) [--material ИМЯ | --resistivity P]\n  ") + kProgram +
               QStringLiteral(" gauge --to awg|swg|metric (--diameter D | --area S) [--round nearest|up|down]\n"
                              "      [--material ИМЯ | --resistivity P]\n  ") +
               kProgram + QStringLiteral(" gauge --list awg|swg|metric");
    case Command::Heater:
        return QStringLiteral("--power P --voltage U [--material ИМЯ | --resistivity P --alpha A]\n      [--diameter D]");
    case Command::Drop:
        return QStringLiteral("--current I --length L (--diameter D | --area S)\n      [--material ИМЯ | --resistivity P] "
                              "[--phases 1|3] [--voltage U]");
    default:
        return {};
    }
}

// How a command with several values computes them and what it warns of.
QString CommandNote(Command command)
{
    switch (command) {
    case Command::Gauge:
        return QStringLiteral(
            "AWG: d = 0,127 × 92 ^ ((36 − n) / 39) мм, n = −3 для 4/0 … 0 для 1/0, затем 1 … 56.\n"
            "SWG: диаметры по британскому стандарту в дюймах × 25,4. Метрический ряд: номинальные\n"
            "сечения S от 0,5 до 2500 мм кв., d = sqrt(1,27 × S). Площадь AWG и SWG: (d × d) × 0,785.\n"
            "С материалом или --resistivity выводится и сопротивление 1 м провода.\n"
            "С --to подбирается размер ряда: up — самый тонкий не тоньше провода, down — самый\n"
            "толстый не толще, nearest — ближайший по среднему геометрическому соседних диаметров.\n"
            "Провод вне ряда — ошибка, код возврата 1. --list выводит все размеры ряда по строке.\n");
    case Command::Heater:
        return QStringLiteral(
            "Материал по умолчанию — нихром. I = P / U; сопротивление в работе (U × U) / P, при 18 град.\n"
            "по С оно меньше в ((700 − 18) × a) + 1 раз. Диаметр — из таблицы нагревательных элементов\n"
            "для наименьшего допустимого тока не меньше I (таблица кончается на 7 А), либо заданный\n"
            "--diameter (предупреждение, если он тоньше табличного). Длина L = ((d × d) × (0,785 × R)) / p,\n"
            "поверхностная нагрузка P / (((3,14 × d) × L) × 10) Вт/см кв.\n");
    case Command::Drop:
        return QStringLiteral(
            "L — длина линии в одну сторону, материал по умолчанию — медь. R1 — сопротивление одного\n"
            "провода длиной L; падение (k × I) × R1, k = 2 для постоянного тока и одной фазы, sqrt(3)\n"
            "для трех фаз; потери ((I × I) × R1) × 2 или × 3. С --voltage — падение в процентах\n"
            "и предупреждение, если оно больше 5 %.\n");
    default:
        return {};
    }
}

QString CalculationHelp(const CommandEntry &command)
{
    QStringList inputs;
    for (const Input &input : command.inputs)
        inputs << (input.second ? u'(' + InputLine(input) + u')' : InputLine(input));
    const QString name = command.name.toString();
    const QString own = OwnUsage(command.command);
    QString help = kProgram + u' ' + name + QStringLiteral(" — ") + command.title.toString() + QStringLiteral(".\n\n");
    help += QStringLiteral("Использование:\n  ") + kProgram + u' ' + name + u' ' + (own.isEmpty() ? inputs.join(u' ') : own) +
            QStringLiteral(" [--separator , | .] [--explain]\n\n");
    help += QStringLiteral("Результат: ") + command.result.toString() + QStringLiteral(".\n");
    if (!own.isEmpty())
        help += QStringLiteral("Каждое значение выводится строкой: название, значение и единица через табуляцию;\n"
                               "с --batch — одной строкой, только значения через табуляцию.\n");
    help += CommandNote(command.command) + u'\n';
    help += QStringLiteral("Параметры (из пары в скобках задается ровно один):\n");
    for (const Input &input : command.inputs) {
        help += OptionLine(input.first);
        if (input.second)
            help += OptionLine(*input.second);
    }
    for (Option option : command.optional)
        help += OptionLine(option);
    help += QStringLiteral("  ") + Padded(QStringLiteral("--separator , | ."), 26) + QStringLiteral("десятичный разделитель\n");
    help += QStringLiteral("  ") + Padded(QStringLiteral("--explain"), 26) +
            QStringLiteral("перед результатом вывести ход расчета строками \"# \": формулу,\n") + QString(29, u' ') +
            QStringLiteral("прочитанные значения и промежуточные результаты\n");
    if (!command.materials.empty())
        help += QStringLiteral("\nМатериалы (по-русски или по-английски, в любом регистре):\n") +
                Wrapped(MaterialList(command.materials), 80);
    help += QStringLiteral("\nПример:\n  ") + kProgram + u' ' + name + u' ' + command.example.toString() + QStringLiteral("\n\n");
    return help + NumbersNote();
}

QString MaterialsHelp()
{
    return kProgram + QStringLiteral(
                          " materials — материалы из списков окон и их коэффициенты.\n\n"
                          "Использование:\n  veltarin-calc materials [--separator , | .]\n\n"
                          "Выводит строку заголовков и по строке на материал, поля разделены табуляцией:\n"
                          "название, английское название, удельное сопротивление p (Ом·мм кв./м),\n"
                          "температурный коэффициент a (1/град. по С) и коэффициент плавления k (мм/А);\n"
                          "поле пусто, если в списке окна этого коэффициента у материала нет.\n");
}

QString TableHelp()
{
    return kProgram + QStringLiteral(
                          " table — справочные таблицы окна программы.\n\n"
                          "Использование:\n  veltarin-calc table heating | copper [--separator , | .]\n\n"
                          "  heating   таблица для расчета нагревательных элементов (нихромовая проволока)\n"
                          "  copper    допустимые нагрузки медных проводов (монтажных)\n\n"
                          "Выводит название таблицы, затем ее строки: заголовок строки и значения,\n"
                          "разделенные табуляцией, теми же текстами, что в окне, с десятичным разделителем\n"
                          "по региональным настройкам или заданным --separator.\n");
}

}  // namespace

QString ProgramHelp()
{
    QString help = kProgram + QStringLiteral(
                                  " — расчеты для электрических проводов из командной строки: те же расчеты,\n"
                                  "те же числа и те же сообщения, что в окнах программы Вельтарин.\n\n"
                                  "Использование:\n"
                                  "  veltarin-calc КОМАНДА ПАРАМЕТРЫ [--separator , | .] [--explain]\n"
                                  "  veltarin-calc --batch [--separator , | .]\n"
                                  "  veltarin-calc materials [--separator , | .]\n"
                                  "  veltarin-calc table heating | copper [--separator , | .]\n"
                                  "  veltarin-calc [КОМАНДА] --help\n"
                                  "  veltarin-calc --version\n\n"
                                  "Команды:\n");
    for (const CommandEntry &command : Commands())
        help += QStringLiteral("  ") + Padded(command.name.toString(), 16) + command.title.toString() + u'\n';
    help += QStringLiteral("  ") + Padded(QStringLiteral("materials"), 16) + QStringLiteral("Материалы и их коэффициенты\n");
    help += QStringLiteral("  ") + Padded(QStringLiteral("table"), 16) + QStringLiteral("Справочные таблицы: heating, copper\n\n");
    help += QStringLiteral(
        "Параметры команды: veltarin-calc КОМАНДА --help. Значение параметра идет следующим\n"
        "аргументом (\"--length -10\", \"--length ''\") или после знака =: \"--length=10\".\n\n"
        "С --batch расчеты читаются со стандартного ввода, по одному в строке (команда и ее\n"
        "параметры, кавычки и \\ как в командной оболочке). На каждую строку выводится строка:\n"
        "результат или \"ошибка: \" и сообщение; пустые строки и строки, начинающиеся с #,\n"
        "выводятся пустыми. Код возврата 0, если посчитаны все строки, иначе 1.\n\n"
        "На каждую строку пакета выводится одна строка; у команд gauge, heater и drop это их\n"
        "значения через табуляцию. Предупреждение называет номер строки. --explain с --batch\n"
        "не задается.\n\n"
        "Примеры:\n  veltarin-calc resistance --material медь --diameter 0,5 --length 10 --separator ,\n  0,889\n"
        "  veltarin-calc gauge --awg 24 --separator .\n"
        "  veltarin-calc heater --power 1000 --voltage 220\n"
        "  veltarin-calc drop --current 10 --length 20 --area 1.5 --phases 3 --separator .\n\n");
    return help + NumbersNote() + u'\n' + StatusNote();
}

QString TopicHelp(const QString &topic)
{
    if (const CommandEntry *command = FindCommand(topic))
        return CalculationHelp(*command);
    return topic == u"materials" ? MaterialsHelp() : TableHelp();
}

QString VersionText() { return kProgram + QStringLiteral(" " VELTARIN_VERSION "\n"); }

}  // namespace cli
