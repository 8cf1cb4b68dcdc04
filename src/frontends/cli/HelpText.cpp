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
        "Ошибка в командной строке: код возврата 2.\n");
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

QString CalculationHelp(const CommandEntry &command)
{
    QStringList inputs;
    for (const Input &input : command.inputs)
        inputs << (input.second ? u'(' + InputLine(input) + u')' : InputLine(input));
    const QString name = command.name.toString();
    QString help = kProgram + u' ' + name + QStringLiteral(" — ") + command.title.toString() + QStringLiteral(".\n\n");
    help += QStringLiteral("Использование:\n  ") + kProgram + u' ' + name + u' ' + inputs.join(u' ') +
            QStringLiteral(" [--separator , | .]\n\n");
    help += QStringLiteral("Результат: ") + command.result.toString() + QStringLiteral(".\n\n");
    help += QStringLiteral("Параметры (из пары в скобках задается ровно один):\n");
    for (const Input &input : command.inputs) {
        help += OptionLine(input.first);
        if (input.second)
            help += OptionLine(*input.second);
    }
    help += QStringLiteral("  ") + Padded(QStringLiteral("--separator , | ."), 26) + QStringLiteral("десятичный разделитель\n");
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
                          "Использование:\n  veltarin-calc table heating | copper\n\n"
                          "  heating   таблица для расчета нагревательных элементов (нихромовая проволока)\n"
                          "  copper    допустимые нагрузки медных проводов (монтажных)\n\n"
                          "Выводит название таблицы, затем ее строки: заголовок строки и значения,\n"
                          "разделенные табуляцией, теми же текстами, что в окне.\n");
}

}  // namespace

QString ProgramHelp()
{
    QString help = kProgram + QStringLiteral(
                                  " — расчеты для электрических проводов из командной строки: те же расчеты,\n"
                                  "те же числа и те же сообщения, что в окнах программы Вельтарин.\n\n"
                                  "Использование:\n"
                                  "  veltarin-calc КОМАНДА ПАРАМЕТРЫ [--separator , | .]\n"
                                  "  veltarin-calc --batch [--separator , | .]\n"
                                  "  veltarin-calc materials\n"
                                  "  veltarin-calc table heating | copper\n"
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
        "Пример:\n  veltarin-calc resistance --material медь --diameter 0,5 --length 10\n  0,889\n\n");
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
