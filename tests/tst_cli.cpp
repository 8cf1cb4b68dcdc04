// The command line against the windows: one table of calculations run through
// veltarin-calc in-process and through the real panels, which must give the
// same texts under both separators; the grammar's usage errors; the batch
// reader; the program itself started on awkward arguments.

#include "support/TestSupport.h"

#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "frontends/cli/Arguments.h"
#include "frontends/cli/Cli.h"
#include "frontends/cli/MaterialNames.h"
#include "frontends/cli/ShellWords.h"
#include "panels/CurrentPanel.h"
#include "panels/DiameterAreaPanel.h"
#include "panels/DiameterForCurrentPanel.h"
#include "panels/FusingCurrentPanel.h"
#include "panels/FusingDiameterPanel.h"
#include "panels/LengthPanel.h"
#include "panels/ResistancePanel.h"
#include "panels/TemperaturePanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

using namespace testsupport;
using cli::Option;

namespace {

struct Ran {
    int status = -1;
    QString out;
    QString err;
};

Ran RunCli(const QStringList &arguments, const std::string &input = {}, char16_t separator = u',')
{
    std::istringstream in(input);
    std::ostringstream out, err;
    Ran ran;
    ran.status = cli::Run(arguments, in, out, err, separator);
    ran.out = QString::fromStdString(out.str());
    ran.err = QString::fromStdString(err.str());
    return ran;
}

// Runs a bash command line as a separate process: its exit status (-1 when a
// signal ended it), standard output and standard error. Through system() and
// files rather than QProcess: QProcess forks with the clone flag CLONE_PIDFD,
// which the arm64 emulator (qemu 7.2) refuses, so the test could not start
// the program there. POSIX only: on Windows scripts/build-windows runs the
// program itself.
#ifndef _WIN32
Ran RunBash(const QString &commandLine)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("command")), out = dir.filePath(QStringLiteral("out")),
                  err = dir.filePath(QStringLiteral("err"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(commandLine.toUtf8()) < 0)
        return {};
    file.close();
    const QString shell = QStringLiteral("bash '%1' >'%2' 2>'%3'").arg(script, out, err);
    const int wait = std::system(QFile::encodeName(shell).constData());
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    Ran ran;
    ran.status = wait != -1 && WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    ran.out = read(out);
    ran.err = read(err);
    return ran;
}
#endif

// "0,5" <-> "0.5": a row of the table as it reads under the other separator.
QString Mirrored(QString text)
{
    for (QChar &c : text)
        c = c == u',' ? u'.' : c == u'.' ? u',' : c;
    return text;
}

// The material's row, or the custom row with the coefficient typed and confirmed.
void SetMaterial(QComboBox *list, QLineEdit *customField, QPushButton *ok, const cli::Request &request, Option coefficient)
{
    if (request.materialRow >= 0) {
        Choose(list, request.materialRow);
        return;
    }
    Choose(list, list->count() - 1);
    Type(customField, request.values.at(coefficient));
    Click(ok);
}

// Enters the request's panel as the user does, types its texts, presses
// "РЕЗУЛЬТАТ" and answers the panel's result label.
QLabel *Drive(const cli::Request &r)
{
    const auto text = [&r](Option option) { return r.values.at(option); };
    const auto wire = [&r] { return r.values.at(r.Has(Option::Diameter) ? Option::Diameter : Option::Area); };
    const bool byArea = r.Has(Option::Area);
    switch (r.command->command) {
    case cli::Command::Resistance: {
        TFrame2 *f = Form1->Frame21;
        SetMaterial(f->ComboBox1, f->Edit1, f->Button1, r, Option::Resistivity);
        Click(byArea ? f->RadioButton2 : f->RadioButton1);
        Type(f->Edit2, wire());
        Type(f->Edit3, text(Option::Length));
        Click(f->BitBtn1);
        return f->Label7;
    }
    case cli::Command::Temperature: {
        Click(Form1->RadioButton2);
        TFrame3 *f = Form1->Frame31;
        SetMaterial(f->ComboBox1, f->Edit1, f->Button1, r, Option::Alpha);
        Type(f->Edit2, text(Option::Resistance));
        Type(f->Edit3, text(Option::Temperature));
        Click(f->BitBtn1);
        return f->Label4;
    }
    case cli::Command::Length: {
        Click(Form1->Button2);
        TFrame5 *f = Form1->Frame51;
        SetMaterial(f->ComboBox1, f->Edit1, f->Button1, r, Option::Resistivity);
        Click(byArea ? f->RadioButton2 : f->RadioButton1);
        Type(f->Edit2, text(Option::Resistance));
        Type(f->Edit3, wire());
        Click(f->BitBtn1);
        return f->Label6;
    }
    case cli::Command::Area: {
        Click(Form1->Button3);
        TFrame6 *f = Form1->Frame61;
        Click(byArea ? f->RadioButton2 : f->RadioButton1);
        Type(f->Edit1, wire());
        Click(f->BitBtn1);
        return f->Label3;
    }
    case cli::Command::Current: {
        Click(Form1->Button4);
        TFrame7 *f = Form1->Frame71;
        Click(byArea ? f->RadioButton2 : f->RadioButton1);
        Type(f->Edit1, text(Option::Density));
        Type(f->Edit2, wire());
        Click(f->BitBtn1);
        return f->Label4;
    }
    case cli::Command::FusingCurrent: {
        Click(Form1->Button4);
        Click(Form1->RadioButton4);
        TFrame8 *f = Form1->Frame81;
        SetMaterial(f->ComboBox1, f->Edit2, f->Button1, r, Option::FusingCoefficient);
        Type(f->Edit1, text(Option::Diameter));
        Click(f->BitBtn1);
        return f->Label3;
    }
    case cli::Command::Diameter: {
        Click(Form1->Button5);
        TFrame9 *f = Form1->Frame91;
        Type(f->Edit1, text(Option::Current));
        Type(f->Edit2, text(Option::Density));
        Click(f->BitBtn1);
        return f->Label3;
    }
    case cli::Command::FusingDiameter: {
        Click(Form1->Button5);
        Click(Form1->RadioButton6);
        TFrame10 *f = Form1->Frame101;
        SetMaterial(f->ComboBox1, f->Edit2, f->Button1, r, Option::FusingCoefficient);
        Type(f->Edit1, text(Option::Current));
        Click(f->BitBtn1);
        return f->Label3;
    }
    }
    return nullptr;
}

// What the window shows for the request: the default error box's text, the
// error window's message, or the result label's text.
QString WindowAnswer(const cli::Request &request, char16_t separator)
{
    StartProgram(separator);
    QLabel *result = nullptr;
    const QString box = DefaultErrorBoxDuring([&] { result = Drive(request); });
    if (!box.isEmpty())
        return box.section(u'|', 1);
    if (const QString error = ShownError(); !error.isEmpty())
        return error;
    return result ? result->text() : QStringLiteral("<no panel>");
}

const QString kBad = QString::fromUtf16(kBadNumber);
const QString kZero = QString::fromUtf16(kZeroValue);
const QString kZeroParam = QString::fromUtf16(kZeroParameter);

}  // namespace

class CliTest : public ProgramTest {
    Q_OBJECT
private slots:
    // Every row runs under the comma and, mirrored, under the point.
    void sameTextsAsWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("status");
        QTest::addColumn<QChar>("separator");
        struct Row {
            const char *name;
            QStringList arguments;
            QString expected;
            int status;
        };
        const QList<Row> rows = {
            {"resistance copper", {"resistance", "--material", "медь", "--diameter", "0,5", "--length", "10"}, "0,889", 0},
            {"resistance nichrome area", {"resistance", "--material", "Нихром", "--area", "0,07", "--length", "1"}, "15,7142857142857", 0},
            {"resistance own p", {"resistance", "--resistivity", "0,0175", "--area", "3", "--length", "1"}, "0,00583333333333333", 0},
            {"resistance English, blanks, minus", {"resistance", "--material", "COPPER", "--diameter", " 0,5 ", "--length", "-10"}, "-0,889", 0},
            {"resistance zero diameter", {"resistance", "--material", "медь", "--diameter", "0", "--length", "10"}, kZero, 1},
            {"resistance overflow", {"resistance", "--material", "медь", "--diameter", "1E2500", "--length", "10"}, "Floating point overflow.", 1},
            {"resistance empty diameter", {"resistance", "--material", "медь", "--diameter", "", "--length", "10"}, kBad, 1},
            {"resistance own p not a number", {"resistance", "--resistivity", "abc", "--diameter", "1", "--length", "1"}, kBad, 1},
            {"resistance replacement character", {"resistance", "--material", "медь", "--diameter", "1", "--length", "1\uFFFD"}, kBad, 1},
            {"temperature copper", {"temperature", "--resistance", "0,889", "--material", "медь", "--temperature", "68"}, "1,0668", 0},
            {"temperature constantan", {"temperature", "--resistance", "10", "--material", "constantan", "--temperature", "118"}, "9,995", 0},
            {"temperature own a", {"temperature", "--resistance", "2", "--alpha", "-0,004", "--temperature", "-7"}, "2,2", 0},
            {"temperature not a number", {"temperature", "--resistance", "2", "--material", "медь", "--temperature", "1.5E"}, kBad, 1},
            {"length copper", {"length", "--resistance", "0,889", "--diameter", "0,5", "--material", "медь"}, "9,9695", 0},
            {"length area", {"length", "--resistance", "1", "--area", "2,5", "--material", "aluminium"}, "88,9679715302491", 0},
            {"length zero p", {"length", "--resistance", "1", "--area", "1", "--resistivity", "0"}, kZero, 1},
            {"area from diameter", {"area", "--diameter", "2"}, "3,14", 0},
            {"area from negative diameter", {"area", "--diameter", "-2"}, "3,14", 0},
            {"diameter from area", {"area", "--area", "1"}, "1,12694276695846", 0},
            {"diameter from negative area", {"area", "--area", "-1"}, kBad, 1},
            {"current diameter", {"current", "--density", "3", "--diameter", "1"}, "2,355", 0},
            {"current area", {"current", "--density", "3", "--area", "2,5"}, "7,5", 0},
            {"fusing current copper", {"fusing-current", "--material", "медь", "--diameter", "0,1"}, "2,79411764705882", 0},
            {"fusing current zero k", {"fusing-current", "--fusing-coefficient", "0", "--diameter", "1"}, kZeroParam, 1},
            {"diameter", {"diameter", "--current", "100", "--density", "1,27"}, "10", 0},
            {"diameter zero density", {"diameter", "--current", "1", "--density", "0"}, "Floating point division by zero.", 1},
            {"fusing diameter iron", {"fusing-diameter", "--material", "железо", "--current", "2"}, "0,259", 0},
            {"fusing diameter overflow", {"fusing-diameter", "--fusing-coefficient", "1E4000", "--current", "1E4000"}, "Floating point overflow.", 1},
        };
        for (const Row &row : rows) {
            QTest::addRow("%s [,]", row.name) << row.arguments << row.expected << row.status << QChar(u',');
            QStringList mirrored;
            for (const QString &argument : row.arguments)
                mirrored << Mirrored(argument);
            QTest::addRow("%s [.]", row.name) << mirrored << (row.status == 0 ? Mirrored(row.expected) : row.expected)
                                              << row.status << QChar(u'.');
        }
    }
    void sameTextsAsWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QFETCH(int, status);
        QFETCH(QChar, separator);

        // The separator from the environment, then the same by --separator against the other.
        const Ran ran = RunCli(arguments, {}, separator.unicode());
        QCOMPARE(ran.status, status);
        QCOMPARE(status == 0 ? ran.out : ran.err, expected + u'\n');
        QCOMPARE(status == 0 ? ran.err : ran.out, QString());
        const char16_t other = separator == u',' ? u'.' : u',';
        const Ran chosen = RunCli(arguments + QStringList{"--separator", separator}, {}, other);
        QCOMPARE(chosen.status, ran.status);
        QCOMPARE(chosen.out + chosen.err, ran.out + ran.err);

        const cli::Invocation invocation = cli::ReadArguments(arguments);
        QCOMPARE(invocation.usageError, QString());
        QCOMPARE(WindowAnswer(invocation.request, separator.unicode()), expected);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "не указана команда";
        QTest::newRow("unknown command") << QStringList{"resistence"} << "неизвестная команда «resistence»";
        QTest::newRow("unknown option") << QStringList{"area", "--colour", "red"} << "неизвестный параметр «--colour»";
        QTest::newRow("single dash") << QStringList{"area", "-d", "2"} << "неизвестный параметр «-d»";
        QTest::newRow("missing input") << QStringList{"resistance", "--material", "медь", "--diameter", "1"}
                                       << "не задан параметр --length";
        QTest::newRow("neither alternative") << QStringList{"current", "--density", "1"}
                                             << "не задан ни --diameter, ни --area: нужен один из них";
        QTest::newRow("both alternatives") << QStringList{"area", "--diameter", "1", "--area", "1"}
                                           << "заданы и --diameter, и --area: нужен только один из них";
        QTest::newRow("foreign option") << QStringList{"area", "--diameter", "1", "--length", "1"}
                                        << "команда area не принимает параметр --length";
        QTest::newRow("value missing") << QStringList{"area", "--diameter"} << "у параметра --diameter нет значения";
        QTest::newRow("given twice") << QStringList{"area", "--diameter", "1", "--diameter=2"}
                                     << "параметр --diameter задан дважды";
        QTest::newRow("extra argument") << QStringList{"area", "--diameter", "1", "2"} << "лишний аргумент «2»";
        QTest::newRow("bad separator") << QStringList{"area", "--diameter", "1", "--separator", ";"}
                                       << "десятичный разделитель «;» не подходит: нужен «,» или «.»";
        QTest::newRow("material of another list")
            << QStringList{"fusing-current", "--material", "сталь", "--diameter", "1"}
            << "материала «сталь» нет в списке команды fusing-current; есть: Медь (copper), Никелин (nickeline), "
               "Железо (iron)";
        QTest::newRow("material with padding") << QStringList{"fusing-current", "--material", "Медь       k=0,034", "--diameter", "1"}
                                               << "материала «Медь       k=0,034» нет в списке команды fusing-current; есть: "
                                                  "Медь (copper), Никелин (nickeline), Железо (iron)";
        QTest::newRow("table without name") << QStringList{"table"} << "не указана таблица: heating или copper";
        QTest::newRow("unknown table") << QStringList{"table", "steel"} << "неизвестная таблица «steel»: есть heating и copper";
        QTest::newRow("batch with a command") << QStringList{"--batch", "area"}
                                              << "с --batch расчеты читаются со стандартного ввода, по одному в строке";
        QTest::newRow("flag with a value") << QStringList{"--help=all"} << "параметр --help пишется без значения";
        QTest::newRow("materials with an input") << QStringList{"materials", "--length", "1"}
                                                 << "команда materials не принимает параметр --length";
        QTest::newRow("help of an unknown command") << QStringList{"frob", "--help"} << "неизвестная команда «frob»";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Ran ran = RunCli(arguments);
        QCOMPARE(ran.status, int(cli::kUsageError));
        QCOMPARE(ran.out, QString());
        QCOMPARE(ran.err, QStringLiteral("veltarin-calc: ") + message + QStringLiteral("\nСправка: veltarin-calc --help\n"));
    }

    // Values that look like options or are empty are inputs, in either form.
    void valuesAreTakenAsGiven()
    {
        QCOMPARE(RunCli({"area", "--diameter", "-2"}).out, QStringLiteral("3,14\n"));
        QCOMPARE(RunCli({"area", "--diameter=-2"}).out, QStringLiteral("3,14\n"));
        QCOMPARE(RunCli({"area", "--diameter=a=b"}).err, kBad + u'\n');
        QCOMPARE(RunCli({"--separator", ".", "area", "--diameter", "0.5"}).out, QStringLiteral("0.19625\n"));
        const Ran optionAsValue = RunCli({"area", "--diameter", "--area"});
        QCOMPARE(optionAsValue.status, 1);
        QCOMPARE(optionAsValue.err, kBad + u'\n');
    }

    void materialNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::newRow("as the list writes it") << "Медь" << 0;
        QTest::newRow("lower case") << "никелин" << 4;
        QTest::newRow("upper case") << "НИХРОМ" << 7;
        QTest::newRow("English") << "Manganin" << 6;
        QTest::newRow("with a blank") << "медь " << -1;
        QTest::newRow("custom row") << "Другое..." << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void materialNames()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QCOMPARE(cli::FindMaterialRow(kResistivityTable, name), row);
    }

    void splitsLikeAShell_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("words");  // joined by "|", or the error
        QTest::newRow("blanks and tabs") << " area\t --diameter  2 " << "area|--diameter|2";
        QTest::newRow("single quotes") << "a 'b c' 'd\\e'" << "a|b c|d\\e";
        QTest::newRow("double quotes") << "a \"b \\\"c\\\" \\\\ \\x\"" << "a|b \"c\" \\ \\x";
        QTest::newRow("joined parts") << "--length=1'0'\"0\"" << "--length=100";
        QTest::newRow("empty word") << "a '' \"\"" << "a||";
        QTest::newRow("backslash outside quotes") << "a\\ b \\#c" << "a b|#c";
        QTest::newRow("comment") << "a b # c d" << "a|b";
        QTest::newRow("hash inside a word") << "a#b '#'" << "a#b|#";
        QTest::newRow("comment line") << "  # all of it" << "";
        QTest::newRow("unclosed single") << "a 'b" << "error: не закрыта кавычка '";
        QTest::newRow("unclosed double") << "a \"b" << "error: не закрыта кавычка \"";
        QTest::newRow("trailing backslash") << "a b\\" << "error: строка кончается обратной косой чертой";
    }
    void splitsLikeAShell()
    {
        QFETCH(QString, line);
        QFETCH(QString, words);
        const cli::ShellWords split = cli::SplitShellWords(line);
        QCOMPARE(split.error.isEmpty() ? split.words.join(u'|') : QStringLiteral("error: ") + split.error, words);
    }

    // One output line per input line, errors in the middle, status 1 at the end.
    void batchGoesOnAfterErrors()
    {
        const std::string input =
            "resistance --material медь --diameter 0,5 --length 10\n"
            "# a comment\n"
            "\n"
            "resistance --material 'медь' --diameter \"\" --length 10\n"
            "diameter --current 1 --density 0\n"
            "resistance --material медь\n"
            "area --diameter \"2\n"
            "materials\n"
            "area --diameter 0,5 --separator .\n"
            "area --diameter 0.5 --separator .\n"
            "area --diameter 2\r\n"
            "area --diameter \xff\xfe\n"
            "current --density 3 --diameter 1";
        const Ran ran = RunCli({"--batch"}, input);
        QCOMPARE(ran.status, 1);
        QCOMPARE(ran.err, QString());
        const QStringList expected = {
            "0,889",
            "",
            "",
            "ошибка: " + kBad,
            "ошибка: Floating point division by zero.",
            "ошибка: не задан ни --diameter, ни --area: нужен один из них",
            "ошибка: не закрыта кавычка \"",
            "ошибка: в строке пакета допустим только расчет: команда и ее параметры",
            "ошибка: " + kBad,
            "0.19625",
            "3,14",
            "ошибка: " + kBad,
            "2,355",
        };
        QCOMPARE(ran.out.split(u'\n'), expected + QStringList{""});
    }

    void batchStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::newRow("all computed") << QStringList{"--batch"} << "area --diameter 1\n\n# done\n" << 0 << "0,785\n\n\n";
        QTest::newRow("no lines") << QStringList{"--batch"} << "" << 0 << "";
        QTest::newRow("separator for all lines") << QStringList{"--separator", ".", "--batch"} << "area --diameter 0.5\n"
                                                 << 0 << "0.19625\n";
        QTest::newRow("help is no calculation") << QStringList{"--batch"} << "area --help\n" << 1
                                                << "ошибка: в строке пакета допустим только расчет: команда и ее параметры\n";
    }
    void batchStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, output);
        const Ran ran = RunCli(arguments, input.toStdString());
        QCOMPARE(ran.status, status);
        QCOMPARE(ran.out, output);
    }

    void helpVersionAndListings()
    {
        QCOMPARE(RunCli({"--version"}).out, QStringLiteral("veltarin-calc 1.3.1.1\n"));
        const Ran help = RunCli({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("  veltarin-calc --batch [--separator , | .]\n")));
        for (const cli::CommandEntry &command : cli::Commands()) {
            const QString name = command.name.toString();
            QVERIFY2(help.out.contains(QStringLiteral("  ") + name + u' '), qPrintable(name));
            // The worked example of each command's help computes.
            const Ran own = RunCli({name, "--help"});
            QCOMPARE(own.status, 0);
            const QString example = command.example.toString();
            QVERIFY(own.out.contains(QStringLiteral("veltarin-calc ") + name + u' ' + example + u'\n'));
            QCOMPARE(RunCli(QStringList{name} + example.split(u' ')).status, 0);
        }
        QVERIFY(RunCli({"--help", "table"}).out.contains(QStringLiteral("veltarin-calc table heating | copper")));

        const QStringList materials = RunCli({"materials"}).out.split(u'\n');
        QCOMPARE(materials.size(), 10);  // a heading, eight materials, the final line break
        QCOMPARE(materials[0], QStringLiteral("Материал\tEnglish\tp (Ом·мм кв./м)\ta (1/град. по С)\tk (мм/А)"));
        QCOMPARE(materials[1], QStringLiteral("Медь\tcopper\t0,0175\t0,004\t0,034"));
        QCOMPARE(materials[6], QStringLiteral("Константан\tconstantan\t0,49\t-0,000005\t"));
        QCOMPARE(RunCli({"materials", "--separator", "."}).out.split(u'\n')[3],
                 QStringLiteral("Железо\tiron\t0.135\t0.005\t0.127"));

        const QStringList heating = RunCli({"table", "heating"}).out.split(u'\n');
        QCOMPARE(heating[0], QStringLiteral("Таблица для расчета нагревательных элементов"));
        QCOMPARE(heating[1], QStringLiteral("Допустимая сила тока (А)\t1\t2\t3\t4\t5\t6\t7"));
        QCOMPARE(heating[2], QStringLiteral("Диаметр нихромовой проволоки при температуре 700 С (мм)\t0,17\t0,3\t0,45\t0,55\t0,65\t0,75\t0,85"));
        const QStringList copper = RunCli({"table", "copper"}).out.split(u'\n');
        QCOMPARE(copper[1], QStringLiteral("\tСечение провода (мм кв.)"));
        QCOMPARE(copper[3], QStringLiteral("Наибольший допустимый ток (А)\t0,7\t1\t1,3\t2,5\t3,5\t4\t5\t7\t10\t14\t17\t20\t25\t30\t54"));
    }

    // The program itself, started by a shell: arguments taken from UTF-8
    // (invalid bytes read as no number), huge texts, standard input, and the
    // separator of the locale the windows read.
    void theProgram_data()
    {
        QTest::addColumn<QString>("words");  // after the program's name, as a shell reads them
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");  // standard output, then standard error
        const QString bad = kBad + u'\n';
        const QString example = QStringLiteral("resistance --material медь --diameter 0,5 --length 10");
        QTest::newRow("example") << example + QStringLiteral(" --separator ,") << "C" << 0 << "0,889\n";
        QTest::newRow("Russian locale") << example << "ru_RU.UTF-8" << 0 << "0,889\n";
        QTest::newRow("English locale") << example << "en_US.UTF-8" << 1 << bad;
        QTest::newRow("invalid UTF-8 number") << "area --diameter $'1\\xff' --separator ," << "C" << 1 << bad;
        QTest::newRow("invalid UTF-8 material")
            << "fusing-current --material $'\\xd0\\xbc\\xd0' --diameter 1" << "C" << 2
            << QStringLiteral("veltarin-calc: материала «м\uFFFD» нет в списке команды fusing-current; есть: Медь (copper), "
                              "Никелин (nickeline), Железо (iron)\nСправка: veltarin-calc --help\n");
        QTest::newRow("100000 digits") << "area --diameter \"$(head -c 100000 /dev/zero | tr '\\0' 7)\"" << "C" << 1 << bad;
        QTest::newRow("100000-digit fraction")
            << "area --diameter \"0.$(head -c 100000 /dev/zero | tr '\\0' 0)1\"" << "C" << 0 << "0\n";
        QTest::newRow("batch") << "--batch --separator , <<< $'area --diameter 1\\r\\n\\n#\\narea --diameter \\xff\\x00'"
                               << "C" << 1 << "0,785\n\n\nошибка: " + bad;
    }
    void theProgram()
    {
#ifdef _WIN32
        QSKIP("needs a POSIX shell; scripts/build-windows runs the program under Wine");
#else
        QFETCH(QString, words);
        QFETCH(QString, locale);
        QFETCH(int, status);
        QFETCH(QString, output);
        // The locale is the program's alone: the shell would warn of one not installed.
        const Ran ran = RunBash(QStringLiteral("exec env -u LANGUAGE -u LC_NUMERIC LC_ALL=") + locale +
                                QStringLiteral(" " VELTARIN_CALC " ") + words);
        QCOMPARE(ran.status, status);
        QCOMPARE(ran.out + ran.err, output);
#endif
    }
};

VELTARIN_TEST_MAIN(CliTest)
#include "tst_cli.moc"
