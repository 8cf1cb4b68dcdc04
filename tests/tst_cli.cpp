// The command line against the windows: one table of calculations run through
// veltarin-calc in-process and through the real panels, which must give the
// same texts under both separators; the grammar's usage errors; the batch
// reader; the program itself started on awkward arguments.

#include "support/TestSupport.h"

#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "frontends/cli/Arguments.h"
#include "frontends/cli/Calculation.h"
#include "frontends/cli/Cli.h"
#include "frontends/cli/MaterialNames.h"
#include "frontends/cli/ShellWords.h"
#include "frontends/cli/TextOutput.h"
#include "frontends/cli/Utf8.h"
#include "core/CableSection.h"
#include "core/FaultLoop.h"
#include "core/Heater.h"
#include "panels/CurrentPanel.h"
#include "panels/DiameterAreaPanel.h"
#include "panels/DiameterForCurrentPanel.h"
#include "panels/FusingCurrentPanel.h"
#include "panels/FusingDiameterPanel.h"
#include "panels/LengthPanel.h"
#include "panels/ResistancePanel.h"
#include "panels/TemperaturePanel.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

using namespace testsupport;
using cli::Option;

namespace {

// What one run left behind: the exit status and the two output streams as text. Runs inside the
// test and runs through a shell share this shape, so the same comparisons serve both. The status
// starts at -1, which no table here expects, so a value that was never filled in cannot pass for a
// success.
struct Ran {
    int status = -1;
    QString out;
    QString err;
};

// Runs the command line inside the test process, with string streams in the place of the three
// standard ones. `separator` stands for what the environment's locale would give; it is the comma
// unless a test says otherwise, so a row written with commas needs no --separator of its own.
Ran RunCli(const QStringList &arguments, const std::string &input = {}, char16_t separator = u',')
{
    // A std::string carries its length, so an input with a zero byte in the middle reaches the
    // reader whole; batchEchoesNoControls depends on that.
    std::istringstream in(input);
    std::ostringstream out, err;
    Ran ran;
    // Run writes bytes to the streams and returns the status. The bytes are UTF-8, which is what
    // fromStdString decodes, so they are read back only after the run has ended.
    ran.status = cli::Run(arguments, in, out, err, separator);
    ran.out = QString::fromStdString(out.str());
    ran.err = QString::fromStdString(err.str());
    return ran;
}

#ifndef _WIN32
// Runs a command line through the shell for theProgram, where quoting, redirections and the
// process's own start matter. It is compiled only where there is a POSIX shell, which is why its
// caller skips on Windows.
Ran RunBash(const QString &commandLine)
{
    // The braces fill Ran by position, so the order of its fields, status, output, errors, must
    // stay as it is; out and err have the same type and would swap without a compiler error.
    const ShellRun run = RunShell(commandLine);
    return {run.status, run.out, run.err};
}
#endif

// "0,5" <-> "0.5": a row of the table as it reads under the other separator.
QString Mirrored(QString text)
{
    // Both signs are swapped in one pass, each decided on the character as it was. Two
    // replacements one after the other would undo themselves: "0,5" would become "0.5" and then
    // "0,5" again. Applied twice, the function gives back its input, and a text with neither sign
    // stays unchanged.
    for (QChar &c : text)
        c = c == u',' ? u'.' : c == u'.' ? u',' : c;
    return text;
}

// The material's row, or the custom row with the coefficient typed and confirmed.
void SetMaterial(QComboBox *list, QLineEdit *customField, QPushButton *ok, const cli::Request &request, Option coefficient)
{
    // A row of zero or more is a material named on the command line, and the same number selects
    // it in the window's list. A negative row means the coefficient was given as a number. A named
    // material is complete once chosen, so this path returns without touching the custom field or
    // its button.
    if (request.materialRow >= 0) {
        Choose(list, request.materialRow);
        return;
    }
    // The custom entry is taken as the last one of the list, so the same code fits the long list
    // of the resistance panel and the short ones of the fusing panels. With eight materials it is
    // row 8, the row tst_access chooses too.
    Choose(list, list->count() - 1);
    Type(customField, request.Value(coefficient).toString());
    // The typed coefficient counts only once it is confirmed with this button. A text that is no
    // number, as "abc" in the table of sameTextsAsWindow, makes its error appear here, before the
    // panel's own button is pressed.
    Click(ok);
}

// Enters the request's panel as the user does, types its texts, presses
// "РЕЗУЛЬТАТ" and answers the panel's result label.
QLabel *Drive(const cli::Request &r)
{
    // The request holds views of the argument strings, not copies. Each text is copied here for
    // typing, and the list the request was read from must stay alive until the panel has been
    // driven.
    const auto text = [&r](Option option) { return r.Value(option).toString(); };
    // The wire is given as a diameter or as an area, and the command line admits just one of them.
    // This picks whichever is there; which of the two it was goes to the panel separately, through
    // the radio buttons.
    const auto wire = [&r] { return r.Value(r.Has(Option::Diameter) ? Option::Diameter : Option::Area).toString(); };
    const bool byArea = r.Has(Option::Area);
    // Each case does three things in turn: brings up its panel, fills it, presses the button.
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a command added later.
    switch (r.command->command) {
    // This panel needs no click to reach it: it is the one showing when the program starts. The
    // case therefore relies on WindowAnswer having started the program afresh just before.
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
        // The second calculation on the opening page is chosen by a radio button of the main
        // window, unlike the other pages, which have a button each.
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
        // The two fields stand the other way round than in the resistance panel: here the first
        // takes the resistance and the second the wire, there the first takes the wire and the
        // second the length.
        Type(f->Edit2, text(Option::Resistance));
        Type(f->Edit3, wire());
        Click(f->BitBtn1);
        return f->Label6;
    }
    case cli::Command::Area: {
        Click(Form1->Button3);
        TFrame6 *f = Form1->Frame61;
        // One panel works in both directions and has one field. The second radio button makes it
        // read an area and answer a diameter, the first reads a diameter and answers an area; the
        // label at the end is the same.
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
        // Current and fusing current share one page, so two clicks are needed: the button opens
        // the page and the radio button then switches it to the second calculation. The fusing
        // diameter below is reached in the same way.
        Click(Form1->Button4);
        Click(Form1->RadioButton4);
        TFrame8 *f = Form1->Frame81;
        // In the two fusing panels the custom coefficient goes into the second field and the main
        // input into the first. In the other panels with a list it is the first field that takes
        // the coefficient.
        SetMaterial(f->ComboBox1, f->Edit2, f->Button1, r, Option::FusingCoefficient);
        Type(f->Edit1, text(Option::Diameter));
        Click(f->BitBtn1);
        return f->Label3;
    }
    case cli::Command::Diameter: {
        Click(Form1->Button5);
        TFrame9 *f = Form1->Frame91;
        // Current first, then density. With 100 A and 1,27 A per square millimetre the panel must
        // answer 10 mm, so a swapped pair would show at once.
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
    // These commands leave the switch and answer a null label. WindowAnswer turns that into "<no
    // panel>", a text no calculation gives, so a row of such a command put into the windows' table
    // fails with a readable message and does not crash.
    case cli::Command::Gauge:
    case cli::Command::Heater:
    case cli::Command::Drop:
    case cli::Command::Section:
    case cli::Command::Fault:
        break;  // no window computes these
    }
    return nullptr;
}

// What the window shows for the request: the default error box's text, the
// error window's message, or the result label's text.
QString WindowAnswer(const cli::Request &request, char16_t separator)
{
    // The program is started afresh for each row under the row's separator. Panels keep what was
    // typed and chosen in them, so without this a row could be answered partly from the row before
    // it.
    StartProgram(separator);
    QLabel *result = nullptr;
    // The panel is driven inside the call, because the default error box comes up during a click
    // and has to be dealt with before that click returns. The label comes out through the captured
    // variable and stays null if Drive was broken off or found no panel.
    const QString box = DefaultErrorBoxDuring([&] { result = Drive(request); });
    // Everything up to the first "|" is dropped and the rest, further bars included, is the
    // message. Only the message has a counterpart on the command line.
    if (!box.isEmpty())
        return box.section(u'|', 1);
    // The two kinds of error are asked for before the label. After a failed calculation the label
    // still shows a figure: tst_access expects "0" beside the message for a bad number, and read
    // first that "0" would pass for an answer.
    if (const QString error = ShownError(); !error.isEmpty())
        return error;
    return result ? result->text() : QStringLiteral("<no panel>");
}

// The three messages come from the program's own constants, so a changed wording changes the
// expectation with it. What the tests pin down is which message appears where, on the command line
// and in the windows alike.
const QString kBad = QString::fromUtf16(kBadNumber);
const QString kZero = QString::fromUtf16(kZeroValue);
const QString kZeroParam = QString::fromUtf16(kZeroParameter);

// Standard error without its warning lines, which never change a result.
QString WithoutWarnings(const QString &err)
{
    // Splitting and joining keeps the final line break: a warning followed by a message leaves the
    // message and its break. Standard error made of warnings alone becomes the empty string, which
    // lets a caller compare it with nothing at all.
    QStringList lines = err.split(u'\n');
    lines.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("предупреждение: ")); });
    return lines.join(u'\n');
}

// A table of runs: the arguments, the status, standard output and standard error.
void AddRunColumns()
{
    // The names and types of these columns must match the QFETCH lines of CompareRun, which looks
    // them up by name at run time. A table filled after this call gives its four values in the
    // same order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
}

// The body shared by the table tests of single runs. QFETCH reads the row of whichever test is
// running, so it works from a helper. A failed QCOMPARE returns only from this function, not from
// the slot that called it, so a slot should do nothing after the call.
void CompareRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Ran ran = RunCli(arguments);
    // The texts are compared before the status: when a run goes wrong, the first difference
    // reported is then the wording, which tells more than a number.
    QCOMPARE(ran.out, out);
    QCOMPARE(ran.err, err);
    QCOMPARE(ran.status, status);
}

// One warning line as the program writes it, with its line break. Several warnings are expected by
// adding such lines together, in the order in which they are written, and WithoutWarnings
// recognises them by the same prefix.
QString Warned(const QString &warning) { return QStringLiteral("предупреждение: ") + warning + u'\n'; }

// A table of batch lines of one command: the line after the command's name,
// the batch's output line (`fields` of them, or an error) and the warning
// without "предупреждение: строка 1: ".
void CompareBatchLine(const char *command, qsizetype fields)
{
    QFETCH(QString, line);
    QFETCH(QString, output);
    QFETCH(QString, warning);
    const Ran ran = RunCli({"--batch", "--separator", ","}, (QString::fromLatin1(command) + u' ' + line + u'\n').toStdString());
    // The expected status is derived from the expected line: one that begins as an error must end
    // the batch with 1, any other with 0. A table therefore has no status column that could
    // disagree with its text.
    const bool failed = output.startsWith(QStringLiteral("ошибка: "));
    QCOMPARE(ran.out, output + u'\n');
    // Fields are tabs plus one, and an empty field counts. A section without a supply has six
    // values and four empty fields, nine tabs in all, so ten fields: the columns keep their places
    // whether or not a value applies. Error lines have no fields and are left out.
    if (!failed)
        QCOMPARE(output.count(u'\t') + 1, fields);
    // In a batch, errors stand on the output lines and only warnings go to standard error. A row
    // without a warning must therefore leave that stream empty, even when its line failed.
    QCOMPARE(ran.err, warning.isEmpty() ? QString() : Warned(QStringLiteral("строка 1: ") + warning));
    QCOMPARE(ran.status, failed ? 1 : 0);
}

// Already a whole line with prefix and break, so rows can use it alone or put further warnings
// after it. It is expected where the diameter came out of the table and the material's
// coefficients are not nichrome's.
const QString kFromNichromeTable =
    Warned("диаметр взят из таблицы нагревательных элементов для нихрома: для другого материала он не проверен");
// The bare message without the program's name: usageErrors adds the frame around it itself, and
// other tables pass it through Usage.
const QString kExplainAlone =
    QStringLiteral("--explain показывает ход одного расчета: с --batch, --list, --table, materials и table он не задается");

// The frame around a usage error: the program's name before the message and the pointer to the
// help after it. Errors of a calculation have no such frame, which is how the two kinds are told
// apart in the tables besides the status.
QString Usage(const QString &message)
{
    return QStringLiteral("veltarin-calc: ") + message + QStringLiteral("\nСправка: veltarin-calc --help\n");
}

// AWG 24 by the formula: the exponent (36 − 24) / 39 is 0,3077, 92 to that power is 4,0202, times
// 0,127 gives 0,5106 mm. The area is 0,5106 × 0,5106 × 0,785, about 0,2046.
const QString kAwg24 = QStringLiteral("ряд\tAWG\nразмер\t24\nдиаметр\t0,510559227062572\tмм\nплощадь\t0,204626518605904\tмм кв.\n");
// The next thinner size after AWG 24. The two together bracket a wire of 0,5 mm, which the
// rounding rows use to tell up, down and nearest apart.
const QString kAwg25 = QStringLiteral("ряд\tAWG\nразмер\t25\nдиаметр\t0,454666121996703\tмм\nплощадь\t0,162276206755844\tмм кв.\n");
// 1000 W at 220 V: I = 1000 / 220 = 4,545 A and the hot resistance is 220 × 220 / 1000 = 48,4.
// Divided by 1,11594 that is 43,37 cold. The table's next current above 4,545 is 5 A, hence 0,65
// mm, from which the length and the surface load follow.
const QString kHeater1000 = QStringLiteral(
    "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\nсопротивление при 18 град. по С\t43,3715074287148\tОм\n"
    "диаметр\t0,65\tмм\nдлина\t13,0770023477965\tм\nповерхностная нагрузка\t3,74669890650591\tВт/см кв.\n");

}  // namespace

// Each test is a pair of slots: one whose name ends in _data fills a table, and Qt Test then calls
// the other once per row. The slots are found by name through the meta-object, so a data slot
// renamed without its partner leaves the test with no rows to fetch.
class CliTest : public ProgramTest {
    Q_OBJECT
private slots:
    // Every row runs under the comma and, mirrored, under the point.
    void sameTextsAsWindow_data()
    {
        // One list of calculations serves three runs per row: the command line with the separator
        // as its default, the same with --separator, and the window. All three must agree with the
        // one expected text.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("status");
        QTest::addColumn<QChar>("separator");
        // A calculation as written with commas. Each one becomes two test rows, so the status and
        // the separator are put in when the rows are added below.
        struct Row {
            const char *name;
            QStringList arguments;
            QString expected;
            int status;
        };
        // The successes can be followed by hand: copper of 0,5 mm and 10 m is 1,27 × 0,0175 × 10 /
        // 0,25 = 0,889, and nichrome of 0,07 square millimetres and 1 m is 1,1 / 0,07 = 15,714.
        // The failures carry the message the window shows, the runtime's English texts for
        // overflow and division by zero included.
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
        // The tag after the name tells the two runs of a calculation apart in the test's output,
        // and lets one of them be started alone.
        for (const Row &row : rows) {
            QTest::addRow("%s [,]", row.name) << row.arguments << row.expected << row.status << QChar(u',');
            QStringList mirrored;
            for (const QString &argument : row.arguments)
                mirrored << Mirrored(argument);
            // Only figures are mirrored in the expectation. An error text is the same under both
            // separators, and mirroring would spoil it: the full stop that ends "Floating point
            // overflow." would become a comma.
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
        // On success standard output must match to the letter. On failure the message is looked
        // for among the warnings: an area of -1 first draws the warning about a negative value and
        // then fails as a number that cannot be used.
        QCOMPARE(status == 0 ? ran.out : WithoutWarnings(ran.err), expected + u'\n');
        // The stream not expected to carry the answer must be empty, apart from warnings: no
        // message beside a success, and no figure beside a failure.
        QCOMPARE(status == 0 ? WithoutWarnings(ran.err) : ran.out, QString());
        // The second run gets the opposite separator as its default. It can agree with the first
        // only if --separator really takes precedence, both in reading the inputs and in writing
        // the result.
        const char16_t other = separator == u',' ? u'.' : u',';
        const Ran chosen = RunCli(arguments + QStringList{"--separator", separator}, {}, other);
        QCOMPARE(chosen.status, ran.status);
        // Both streams are compared together, so the warnings too must be written with the
        // separator that was chosen.
        QCOMPARE(chosen.out + chosen.err, ran.out + ran.err);

        // The request is read from the same arguments without any calculation, which proves the
        // row to be well formed before it is typed into the window. Its texts go to the fields as
        // given, blanks and signs included.
        const cli::Invocation invocation = cli::ReadArguments(arguments);
        QCOMPARE(invocation.usageError, QString());
        // The window's answer is held against the expectation and not against the run's output, so
        // the two front ends cannot pass by being wrong in the same new way.
        QCOMPARE(WindowAnswer(invocation.request, separator.unicode()), expected);
    }

    void usageErrors_data()
    {
        // The table holds only the message; the frame around it and the status are the same for
        // each row and are checked in the test's body.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "не указана команда";
        QTest::newRow("unknown command") << QStringList{"resistence"} << "неизвестная команда «resistence»";
        QTest::newRow("unknown option") << QStringList{"area", "--colour", "red"} << "неизвестный параметр «--colour»";
        // What is echoed is the option's name up to the "=", so the message is the same whether
        // the value was attached or stood as a word of its own.
        QTest::newRow("unknown option with a value") << QStringList{"area", "--colour=red"} << "неизвестный параметр «--colour»";
        QTest::newRow("single dash") << QStringList{"area", "-d", "2"} << "неизвестный параметр «-d»";
        QTest::newRow("missing input") << QStringList{"resistance", "--material", "медь", "--diameter", "1"}
                                       << "не задан параметр --length";
        // For a pair of alternatives the two mistakes, none given and both given, have messages of
        // their own, and each names both options so the user can see the choice.
        QTest::newRow("neither alternative") << QStringList{"current", "--density", "1"}
                                             << "не задан ни --diameter, ни --area: нужен один из них";
        QTest::newRow("both alternatives") << QStringList{"area", "--diameter", "1", "--area", "1"}
                                           << "заданы и --diameter, и --area: нужен только один из них";
        QTest::newRow("foreign option") << QStringList{"area", "--diameter", "1", "--length", "1"}
                                        << "команда area не принимает параметр --length";
        // An option at the very end has nothing after it to take. Anything that does follow it is
        // its value, even a word that looks like an option, as valuesAreTakenAsGiven shows.
        QTest::newRow("value missing") << QStringList{"area", "--diameter"} << "у параметра --diameter нет значения";
        // The second time is refused even though one value is attached with "=" and the other
        // stands apart: both forms count as the same option.
        QTest::newRow("given twice") << QStringList{"area", "--diameter", "1", "--diameter=2"}
                                     << "параметр --diameter задан дважды";
        QTest::newRow("extra argument") << QStringList{"area", "--diameter", "1", "2"} << "лишний аргумент «2»";
        // A separator must not be a sign that numbers already use. "E" begins an exponent, as in
        // 1E2500, so a number written with it as separator could be read in two ways.
        QTest::newRow("bad separator") << QStringList{"area", "--diameter", "1", "--separator", "E"}
                                       << "десятичный разделитель «E» не подходит: нужен один знак, не цифра, не «+», «-», «E» и не пробел";
        QTest::newRow("two-character separator") << QStringList{"area", "--diameter", "1", "--separator", ",,"}
                                                 << "десятичный разделитель «,,» не подходит: нужен один знак, не цифра, не «+», «-», «E» и не пробел";
        // Each command has its own list of materials. Steel is in the list for resistance but has
        // no fusing coefficient here, and the message answers with the names this command does
        // take, in Russian and English.
        QTest::newRow("material of another list")
            << QStringList{"fusing-current", "--material", "сталь", "--diameter", "1"}
            << "материала «сталь» нет в списке команды fusing-current; есть: Медь (copper), Никелин (nickeline), "
               "Железо (iron)";
        // The name alone is wanted. A name with its coefficient behind it is compared as a whole,
        // matches nothing and is echoed with its blanks.
        QTest::newRow("material with padding") << QStringList{"fusing-current", "--material", "Медь       k=0,034", "--diameter", "1"}
                                               << "материала «Медь       k=0,034» нет в списке команды fusing-current; есть: "
                                                  "Медь (copper), Никелин (nickeline), Железо (iron)";
        QTest::newRow("table without name") << QStringList{"table"} << "не указана таблица: heating или copper";
        QTest::newRow("unknown table") << QStringList{"table", "steel"} << "неизвестная таблица «steel»: есть heating и copper";
        // A batch takes its calculations from standard input, so a command beside --batch
        // contradicts it. The message says where the lines are expected.
        QTest::newRow("batch with a command") << QStringList{"--batch", "area"}
                                              << "с --batch расчеты читаются со стандартного ввода, по одному в строке";
        QTest::newRow("flag with a value") << QStringList{"--help=all"} << "параметр --help пишется без значения";
        QTest::newRow("materials with an input") << QStringList{"materials", "--length", "1"}
                                                 << "команда materials не принимает параметр --length";
        // Asking for help does not make up for a wrong command: the unknown name is still
        // reported, instead of the general help being shown.
        QTest::newRow("help of an unknown command") << QStringList{"frob", "--help"} << "неизвестная команда «frob»";
        QTest::newRow("working of the materials") << QStringList{"materials", "--explain"} << kExplainAlone;
        // --diameter is a known option of this command, but it describes a wire to be matched, and
        // here a size is already named. The message states the condition under which the option
        // belongs.
        QTest::newRow("a wire without --to") << QStringList{"gauge", "--awg", "1", "--diameter", "1"} << "--diameter задается только с --to";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Ran ran = RunCli(arguments);
        // The tables that go through CompareRun write this status as the number 2. It differs from
        // 1, a calculation that failed, and from 3, a stream or file that could not be read or
        // written.
        QCOMPARE(ran.status, int(cli::kUsageError));
        QCOMPARE(ran.out, QString());
        QCOMPARE(ran.err, QStringLiteral("veltarin-calc: ") + message + QStringLiteral("\nСправка: veltarin-calc --help\n"));
    }

    // An Arabic locale's separator "٫" is written, read back and named by --separator alike.
    void localeSeparatorReadsBack()
    {
        // 0,5 × 0,5 × 0,785 = 0,19625, written with the Arabic decimal sign. The expected text has
        // it between Western digits, so only the separator follows the locale here, not the
        // digits.
        const QString arabic = QStringLiteral("0\u066B19625\n");
        // First the sign is the environment's default, then it is named by the option while the
        // default is a comma. It lies outside ASCII, so both the argument and the output must be
        // handled as characters and not as single bytes.
        QCOMPARE(RunCli({"area", "--diameter", QStringLiteral("0\u066B5")}, {}, u'\u066B').out, arabic);
        QCOMPARE(RunCli({"area", "--diameter", QStringLiteral("0\u066B5"), "--separator", QStringLiteral("\u066B")}).out, arabic);
    }

    // Values that look like options or are empty are inputs, in either form.
    void valuesAreTakenAsGiven()
    {
        // The word after an option that takes a value is that value, also when it begins with a
        // dash. The square removes the sign: 2 × 2 × 0,785 = 3,14.
        QCOMPARE(RunCli({"area", "--diameter", "-2"}).out, QStringLiteral("3,14\n"));
        QCOMPARE(RunCli({"area", "--diameter=-2"}).out, QStringLiteral("3,14\n"));
        // The split is at the first "=" only, so the value here is "a=b". That is no number, which
        // makes it a failed calculation and not a usage error.
        QCOMPARE(RunCli({"area", "--diameter=a=b"}).err, kBad + u'\n');
        // The separator may stand before the command as well as after it, and holds for the input
        // and the output.
        QCOMPARE(RunCli({"--separator", ".", "area", "--diameter", "0.5"}).out, QStringLiteral("0.19625\n"));
        // The name of a known option is taken as the diameter's value. The run therefore ends with
        // 1 and the message for a bad number, not with a usage error, and although the value
        // begins with a dash no warning about a negative number appears.
        const Ran optionAsValue = RunCli({"area", "--diameter", "--area"});
        QCOMPARE(optionAsValue.status, 1);
        QCOMPARE(optionAsValue.err, kBad + u'\n');
    }

    void materialNames_data()
    {
        // The row expected is the position in the resistivity table, counted from zero, and -1
        // means that no name fits. The same position selects the material in the window's list.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        // The rows that succeed differ from the list in letter case or use the English name. Those
        // that fail are a letter off, begin with a Latin letter that merely looks Cyrillic, or
        // carry a blank: the comparison folds case but forgives nothing else.
        QTest::newRow("as the list writes it") << "Медь" << 0;
        QTest::newRow("lower case") << "никелин" << 4;
        QTest::newRow("upper case") << "НИХРОМ" << 7;
        QTest::newRow("English") << "Manganin" << 6;
        QTest::newRow("English as written") << "iron" << 2;
        QTest::newRow("mixed case") << "жЕлЕзО" << 2;
        QTest::newRow("a letter short") << "Мед" << -1;
        QTest::newRow("a letter more") << "Медьь" << -1;
        QTest::newRow("Latin look-alike") << "Mедь" << -1;
        QTest::newRow("with a blank") << "медь " << -1;
        // The custom entry of the window's list is no material. On the command line its place is
        // taken by giving the coefficient itself, so its caption must not be found.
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
        // A batch line has to be cut into words just as a shell would cut it, so that a command
        // tried at the prompt can be moved into a batch file unchanged. Errors go into the same
        // column as the words.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("words");  // joined by "|", or the error
        QTest::newRow("blanks and tabs") << " area\t --diameter  2 " << "area|--diameter|2";
        // Within single quotes nothing is special, so the backslash before the e stays a character
        // of the word.
        QTest::newRow("single quotes") << "a 'b c' 'd\\e'" << "a|b c|d\\e";
        // Within double quotes a backslash is dropped only before a quote or another backslash.
        // Before the x it stays, so the last word of the quoted text comes out as a backslash and
        // an x.
        QTest::newRow("double quotes") << "a \"b \\\"c\\\" \\\\ \\x\"" << "a|b \"c\" \\ \\x";
        // Quotes do not end a word: the bare 1 and the two quoted zeros join into one word,
        // --length=100.
        QTest::newRow("joined parts") << "--length=1'0'\"0\"" << "--length=100";
        // Quotes with nothing between them still make a word. Joined by bars the three words read
        // "a||"; were the empty ones dropped, an option given "" would take the next word as its
        // value.
        QTest::newRow("empty word") << "a '' \"\"" << "a||";
        QTest::newRow("backslash outside quotes") << "a\\ b \\#c" << "a b|#c";
        // A hash begins a comment only where a word would begin. The following row shows the two
        // ways to keep it: inside a word, or quoted.
        QTest::newRow("comment") << "a b # c d" << "a|b";
        QTest::newRow("hash inside a word") << "a#b '#'" << "a#b|#";
        QTest::newRow("comment line") << "  # all of it" << "";
        // A quote left open or a backslash with nothing after it is reported, not guessed at. The
        // text of the error names which quote was left open.
        QTest::newRow("unclosed single") << "a 'b" << "error: не закрыта кавычка '";
        QTest::newRow("unclosed double") << "a \"b" << "error: не закрыта кавычка \"";
        QTest::newRow("trailing backslash") << "a b\\" << "error: строка кончается обратной косой чертой";
    }
    void splitsLikeAShell()
    {
        QFETCH(QString, line);
        QFETCH(QString, words);
        // The words are handed out as views, so `split` and the line must outlive the loop that
        // copies them.
        const cli::ShellWords split = cli::SplitShellWords(line);
        QStringList joined;
        for (QStringView word : split.words)
            joined << word.toString();
        // An error takes the place of the words and gets a prefix, so a row that expects words
        // cannot be satisfied by a failure with a similar text.
        QCOMPARE(split.error.isEmpty() ? joined.join(u'|') : QStringLiteral("error: ") + split.error, words);
    }

    // The batch's own UTF-8 conversions give what QString's give, invalid
    // bytes and lone surrogates included, into buffers used before.
    void utf8LikeQString_data()
    {
        // There is no column of expected texts: Qt's own conversion of the same bytes is the
        // reference, so a row is only a sequence of bytes worth trying.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QByteArray("area --diameter 1");
        QTest::newRow("cyrillic") << QByteArray("--material \xd0\xbc\xd0\xb5\xd0\xb4\xd1\x8c");
        QTest::newRow("three and four bytes") << QByteArray("\xe2\x82\xac \xf0\x9f\x98\x80");
        // The literal is broken before "area" on purpose. A hexadecimal escape takes as many hex
        // digits as follow it, and the a would be read as one of them. The lone lead byte further
        // down is written in two parts for the same reason.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf" "area");
        // Bytes that spell a character in more bytes than it needs are invalid, as are a lone
        // continuation, a cut sequence and an encoded surrogate in the rows below. What matters is
        // how many replacement characters come out, and there the count must match Qt's.
        QTest::newRow("overlong") << QByteArray("a\xc0\x80\xc1\xbf");
        QTest::newRow("lone continuation") << QByteArray("a\x80\xbf");
        QTest::newRow("cut at the end") << QByteArray("a\xd0");
        QTest::newRow("lead without continuation") << QByteArray("\xd0" "a");
        QTest::newRow("invalid bytes") << QByteArray("\xff\xfe");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80");
    }
    void utf8LikeQString()
    {
        QFETCH(QByteArray, bytes);
        // The buffer begins with a longer text than most rows decode to. If decoding did not set
        // the length anew, the tail of this sentence would remain behind the result.
        QString text = QStringLiteral("an earlier, longer line of the batch");
        cli::DecodeUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), text);
        QCOMPARE(text, QString::fromUtf8(bytes));
        // The way back is tried twice: with the decoded text, and with a high surrogate that has
        // no partner added before an x. Such a surrogate cannot be encoded, and the writer must
        // put in its place what toUtf8 puts there.
        for (const QString &written : {text, text + QChar(0xD800) + u'x'}) {
            std::ostringstream out;
            cli::LineWriter writer(out);
            // A letter is written first so that the text under test is added behind something
            // already there and does not start at the beginning of the writer's buffer. The
            // expected bytes begin with the same letter.
            writer << u"x" << written;
            writer.Write();
            QCOMPARE(QByteArray::fromStdString(out.str()), "x" + written.toUtf8());
        }
    }

    // One output line per input line, errors in the middle, status 1 at the end.
    void batchGoesOnAfterErrors()
    {
        // The mistakes stand between good lines to show that each line is judged alone. The line
        // after --separator . uses the default comma again, the one with \r\n is read without its
        // carriage return, and the last has no line break at all yet is still answered.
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
        // The errors are not lost although standard error is empty: each stands on the output line
        // of its input line. The status 1 tells a script that at least one line failed.
        const Ran ran = RunCli({"--batch"}, input);
        QCOMPARE(ran.status, 1);
        QCOMPARE(ran.err, QString());
        // The comment and the blank line are answered with empty lines, so the number of an output
        // line is the number of its input line. For 0,5 under the point the answer is a bad
        // number, since a comma is not accepted there as a second separator.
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
        // Splitting text that ends in a line break yields one more, empty piece; adding it to the
        // expectation proves that the last answer too was ended properly.
        QCOMPARE(ran.out.split(u'\n'), expected + QStringList{""});
    }

    void batchStatus_data()
    {
        // Comments, blank lines and an empty input are no failures and leave the status at 0.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::newRow("all computed") << QStringList{"--batch"} << "area --diameter 1\n\n# done\n" << 0 << "0,785\n\n\n";
        QTest::newRow("no lines") << QStringList{"--batch"} << "" << 0 << "";
        // Given beside --batch, the separator becomes the default for the lines, in contrast to
        // one given within a line, which ends with that line.
        QTest::newRow("separator for all lines") << QStringList{"--separator", ".", "--batch"} << "area --diameter 0.5\n"
                                                 << 0 << "0.19625\n";
        // A line of a batch must be answered by one line, which a help text of many lines could
        // not be. It counts as a failure, like the listings.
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
        // The version is written out here, so raising it means changing this expectation as well.
        QCOMPARE(RunCli({"--version"}).out, QStringLiteral("veltarin-calc 1.3.1.1\n"));
        const Ran help = RunCli({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("  veltarin-calc --batch [--separator ЗНАК]\n")));
        // The commands come from the grammar's own table, so a new command is checked as soon as
        // it is entered there: it must appear in the general help, answer its own --help, and have
        // an example that works.
        for (const cli::CommandEntry &command : cli::Commands()) {
            const QString name = command.name.toString();
            QVERIFY2(help.out.contains(QStringLiteral("  ") + name + u' '), qPrintable(name));
            // The worked example of each command's help computes.
            const Ran own = RunCli({name, "--help"});
            QCOMPARE(own.status, 0);
            // The example is cut at single blanks, not by the rules of a shell, so it must not
            // hold quotes or double blanks.
            const QString example = command.example.toString();
            QVERIFY(own.out.contains(QStringLiteral("veltarin-calc ") + name + u' ' + example + u'\n'));
            // It must compute under the comma and under the point. An example with a decimal
            // fraction would fail under one of them unless it named its separator, so whole
            // numbers serve best.
            QCOMPARE(RunCli(QStringList{name} + example.split(u' ')).status, 0);
            QCOMPARE(RunCli(QStringList{name} + example.split(u' '), {}, u'.').status, 0);
        }
        // The examples of the program's help compute under either separator.
        for (const QString &line : help.out.split(u'\n')) {
            // Lines of the help that begin like a call but hold a bracket or a bar describe the
            // form of a call and cannot be run. What is left are the real examples.
            if (!line.startsWith(QStringLiteral("  veltarin-calc ")) || line.contains(u'[') || line.contains(u'|'))
                continue;
            // Two blanks, the thirteen letters of the program's name and one more blank make 16
            // characters; the rest of the line are the arguments.
            const QStringList example = line.mid(16).split(u' ');
            QVERIFY2(RunCli(example, {}, u'.').status == 0 && RunCli(example, {}, u',').status == 0, qPrintable(line));
        }
        // The topic may follow --help as well as precede it, and a listing has a help of its own.
        QVERIFY(RunCli({"--help", "table"}).out.contains(QStringLiteral("veltarin-calc table heating | copper")));
        // What a user must know beside the formulas: the line voltage of three phases, the nichrome table.
        QVERIFY(RunCli({"drop", "--help"}).out.contains(QStringLiteral("Для трех фаз --voltage — линейное\nнапряжение, между фазами")));
        QVERIFY(RunCli({"heater", "--help"}).out.contains(QStringLiteral("таблица составлена для нихрома")));

        const QStringList materials = RunCli({"materials"}).out.split(u'\n');
        QCOMPARE(materials.size(), 10);  // a heading, eight materials, the final line break
        // The heading shows the order of the columns: both names, then p, a and k. The lines after
        // it are in the order of the window's list, so a material's line number is its row plus
        // one.
        QCOMPARE(materials[0], QStringLiteral("Материал\tEnglish\tp (Ом·мм кв./м)\ta (1/град. по С)\tk (мм/А)"));
        QCOMPARE(materials[1], QStringLiteral("Медь\tcopper\t0,0175\t0,004\t0,034"));
        // Constantan has no fusing coefficient here, so its last cell is empty but its tab is
        // still written. Each line thus has the same number of columns. Its temperature
        // coefficient is negative, and a small number is written out without an exponent.
        QCOMPARE(materials[6], QStringLiteral("Константан\tconstantan\t0,49\t-0,000005\t"));
        QCOMPARE(RunCli({"materials", "--separator", "."}).out.split(u'\n')[3],
                 QStringLiteral("Железо\tiron\t0.135\t0.005\t0.127"));

        // The table's caption is the first line and each row begins with its heading, so the
        // figures start at the second cell. The 4,545 A of the heater's example falls between the
        // columns 4 and 5 and takes the 0,65 of the latter.
        const QStringList heating = RunCli({"table", "heating"}).out.split(u'\n');
        QCOMPARE(heating[0], QStringLiteral("Таблица для расчета нагревательных элементов"));
        QCOMPARE(heating[1], QStringLiteral("Допустимая сила тока (А)\t1\t2\t3\t4\t5\t6\t7"));
        QCOMPARE(heating[2], QStringLiteral("Диаметр нихромовой проволоки при температуре 700 С (мм)\t0,17\t0,3\t0,45\t0,55\t0,65\t0,75\t0,85"));
        const QStringList copper = RunCli({"table", "copper"}).out.split(u'\n');
        // The line begins with a tab because the heading stands over the figures and the cell
        // above the row headings is empty.
        QCOMPARE(copper[1], QStringLiteral("\tСечение провода (мм кв.)"));
        QCOMPARE(copper[3], QStringLiteral("Наибольший допустимый ток (А)\t0,7\t1\t1,3\t2,5\t3,5\t4\t5\t7\t10\t14\t17\t20\t25\t30\t54"));
    }

    // Worked sizes of the three series, both ways, and the round modes at and between sizes.
    void gauge_data()
    {
        // Rows with status 0 expect the lines of one size on standard output, rows with 1 a failed
        // lookup or value, rows with 2 a mistake in the options.
        AddRunColumns();
        const QString outside = QStringLiteral("--diameter: провод вне ряда стандартных размеров\n");
        // With a material a line is added for the resistance of one metre: 1,27 × 0,0175 /
        // (0,510559 × 0,510559) = 0,08526.
        QTest::newRow("AWG 24 copper") << QStringList{"gauge", "--awg", "24", "--material", "медь"} << 0
                                       << kAwg24 + QStringLiteral("сопротивление 1 м\t0,0852608211235854\tОм\n") << "";
        // The sizes with several zeros go on below zero in the formula: 4/0 is n = -3, the
        // exponent is 39 / 39 = 1, and 0,127 × 92 gives exactly 11,684 mm. The row of zeros below
        // is the same size in its other spelling.
        QTest::newRow("AWG 4/0") << QStringList{"gauge", "--awg", "4/0"} << 0
                                 << "ряд\tAWG\nразмер\t4/0\nдиаметр\t11,684\tмм\nплощадь\t107,16494696\tмм кв.\n" << "";
        QTest::newRow("AWG 0000 is 4/0") << QStringList{"gauge", "--awg=0000"} << 0
                                         << "ряд\tAWG\nразмер\t4/0\nдиаметр\t11,684\tмм\nплощадь\t107,16494696\tмм кв.\n" << "";
        QTest::newRow("AWG 56") << QStringList{"gauge", "--awg", "56"} << 0
                                << "ряд\tAWG\nразмер\t56\nдиаметр\t0,0124949073527105\tмм\nплощадь\t0,000122556327155963\tмм кв.\n" << "";
        // Past 4/0 in kcmil, d = 0,0254 × sqrt(1000 × N): 250 kcmil is half an inch.
        const QString kcmil250 = QStringLiteral("ряд\tAWG\nразмер\t250 kcmil\nдиаметр\t12,7\tмм\nплощадь\t126,61265\tмм кв.\n");
        // The number with the unit attached, the text as the program prints it and the bare number
        // all name one size. A bare number is looked for among the gauges and among the kcmil
        // sizes, so 24 and 250 need no unit to be told apart.
        QTest::newRow("AWG 250kcmil") << QStringList{"gauge", "--awg", "250kcmil"} << 0 << kcmil250 << "";
        QTest::newRow("AWG 250 kcmil as printed") << QStringList{"gauge", "--awg", "250 kcmil"} << 0 << kcmil250 << "";
        QTest::newRow("AWG bare 250 is kcmil") << QStringList{"gauge", "--awg=250"} << 0 << kcmil250 << "";
        // A very thick wire has a resistance per metre so small that it is written with an
        // exponent, 1,72E-5. Together with the constantan coefficient above this shows both
        // notations in use for small values.
        QTest::newRow("AWG 2000 kcmil copper") << QStringList{"gauge", "--awg", "2000", "--material", "медь"} << 0
                                               << "ряд\tAWG\nразмер\t2000 kcmil\nдиаметр\t35,9210244842766\tмм\n"
                                                  "площадь\t1012,9012\tмм кв.\nсопротивление 1 м\t1,72244094488189E-5\tОм\n" << "";
        // None of these is a size: a number that is not in the series, no number, two blanks,
        // capitals, a number past the end, and a gauge with the wrong unit. The name is matched
        // exactly and echoed as typed.
        for (const char *name : {"251", "0kcmil", "kcmil", "250  kcmil", "250KCMIL", "2500kcmil", "56kcmil"})
            QTest::addRow("AWG «%s»", name) << QStringList{"gauge", "--awg", name} << 1 << ""
                                            << QStringLiteral("--awg: в ряду AWG нет размера «%1»; есть 2000 kcmil … 56\n").arg(QString::fromUtf8(name));
        QTest::newRow("SWG has no kcmil") << QStringList{"gauge", "--swg", "250"} << 1 << ""
                                          << "--swg: в ряду SWG нет размера «250»; есть 7/0 … 50\n";
        // 11,685 mm is just thicker than the 11,684 of 4/0, so rounding up must cross from the
        // gauges into the kcmil sizes. The area 107,165 in the next row crosses the same border.
        QTest::newRow("past 4/0, up") << QStringList{"gauge", "--to", "awg", "--diameter", "11,685", "--round", "up"} << 0 << kcmil250 << "";
        QTest::newRow("past 4/0 by area, up") << QStringList{"gauge", "--to", "awg", "--area", "107,165", "--round", "up"} << 0
                                              << kcmil250 << "";
        // The same border from the other side: 12,699 is just under the 12,7 of 250 kcmil, and the
        // next size not thicker is already 4/0.
        QTest::newRow("below 250 kcmil, down") << QStringList{"gauge", "--to", "awg", "--diameter", "12,699", "--round", "down"} << 0
                                               << "ряд\tAWG\nразмер\t4/0\nдиаметр\t11,684\tмм\nплощадь\t107,16494696\tмм кв.\n" << "";
        // Being nearest does not help a wire beyond the end of the series. 36 mm is only slightly
        // over the 35,92 of the largest size, yet it is reported as outside and not moved to that
        // size.
        QTest::newRow("thicker than 2000 kcmil, nearest") << QStringList{"gauge", "--to", "awg", "--diameter", "36"} << 1 << "" << outside;
        QTest::newRow("SWG 7/0") << QStringList{"gauge", "--swg", "7/0"} << 0
                                 << "ряд\tSWG\nразмер\t7/0\nдиаметр\t12,7\tмм\nплощадь\t126,61265\tмм кв.\n" << "";
        QTest::newRow("SWG 18") << QStringList{"gauge", "--swg", "18"} << 0
                                << "ряд\tSWG\nразмер\t18\nдиаметр\t1,2192\tмм\nплощадь\t1,1668621824\tмм кв.\n" << "";
        QTest::newRow("SWG 50") << QStringList{"gauge", "--swg", "50"} << 0
                                << "ряд\tSWG\nразмер\t50\nдиаметр\t0,0254\tмм\nплощадь\t0,0005064506\tмм кв.\n" << "";
        // A metric size is defined by its area, and the diameter follows from it: sqrt(1,27 × 2,5)
        // = 1,7819 mm. The resistance of a metre is 0,0175 / 2,5 = 0,007.
        QTest::newRow("metric 2,5 copper") << QStringList{"gauge", "--metric", "2,5", "--material", "copper"} << 0
                                           << "ряд\tметрический\nразмер\t2,5\nдиаметр\t1,78185296812055\tмм\nплощадь\t2,5\tмм кв.\n"
                                              "сопротивление 1 м\t0,007\tОм\n" << "";
        QTest::newRow("metric 2.5 under the point") << QStringList{"gauge", "--metric", "2.5", "--separator", "."} << 0
                                                    << "ряд\tметрический\nразмер\t2.5\nдиаметр\t1.78185296812055\tмм\nплощадь\t2.5\tмм кв.\n" << "";
        const QString metric25 = QStringLiteral("ряд\tметрический\nразмер\t2,5\nдиаметр\t1,78185296812055\tмм\nплощадь\t2,5\tмм кв.\n");
        // A wire that is exactly a size must be that size in each mode. Up means not thinner and
        // down means not thicker, both with equality included.
        for (const char *mode : {"nearest", "up", "down"})
            QTest::addRow("at a size, %s", mode) << QStringList{"gauge", "--to", "metric", "--area", "2,5", "--round", mode} << 0 << metric25 << "";
        QTest::newRow("between, up") << QStringList{"gauge", "--to", "awg", "--diameter", "0,5", "--round", "up"} << 0 << kAwg24 << "";
        QTest::newRow("between, down") << QStringList{"gauge", "--to", "awg", "--diameter", "0,5", "--round", "down"} << 0 << kAwg25 << "";
        // The border between two neighbours is where the square of the diameter equals the product
        // of theirs: 0,510559 × 0,454666 = 0,232134. For 0,48 the square is 0,2304, below it, so
        // 25 is nearer. For 0,482 it is 0,232324, so 24.
        QTest::newRow("below the middle") << QStringList{"gauge", "--to", "awg", "--diameter", "0,48"} << 0 << kAwg25 << "";
        QTest::newRow("above the middle") << QStringList{"gauge", "--to", "awg", "--diameter", "0,482"} << 0 << kAwg24 << "";
        QTest::newRow("by area") << QStringList{"gauge", "--to", "metric", "--area", "2", "--round", "up"} << 0
                                 << "ряд\tметрический\nразмер\t2,5\nдиаметр\t1,78185296812055\tмм\nплощадь\t2,5\tмм кв.\n" << "";
        QTest::newRow("thinner than the series") << QStringList{"gauge", "--to", "swg", "--diameter", "0,02"} << 1 << "" << outside;
        QTest::newRow("thicker than the series, up") << QStringList{"gauge", "--to", "swg", "--diameter", "13", "--round", "up"}
                                                     << 1 << "" << outside;
        QTest::newRow("unknown size") << QStringList{"gauge", "--awg", "57"} << 1 << ""
                                      << "--awg: в ряду AWG нет размера «57»; есть 2000 kcmil … 56\n";
        // The unknown size is echoed with its control character written as an escape. Raw, it
        // could change the state of the terminal that shows the message.
        QTest::newRow("unknown size, escaped") << QStringList{"gauge", "--swg", "\x1b"} << 1 << ""
                                               << "--swg: в ряду SWG нет размера «\\x1b»; есть 7/0 … 50\n";
        QTest::newRow("not a number") << QStringList{"gauge", "--to", "awg", "--diameter", "x"} << 1 << "" << "--diameter: " + kBad + u'\n';
        // The options that say what is wanted, a size of one of the series, a match or a list,
        // exclude each other, and exactly one must be there. That is a mistake in the call and not
        // in a value, hence status 2.
        QTest::newRow("two series") << QStringList{"gauge", "--awg", "1", "--swg", "1"} << 2 << ""
                                    << Usage("нужен ровно один из --awg, --swg, --metric, --to и --list");
        QTest::newRow("no wire to match") << QStringList{"gauge", "--to", "awg"} << 2 << "" << Usage("с --to нужен --diameter или --area");
        // A size's printed figure is that size, in the measure given; a metric size is its area.
        const auto size = [](const char *series, const char *name, const char *diameter, const char *area) {
            return QStringLiteral("ряд\t%1\nразмер\t%2\nдиаметр\t%3\tмм\nплощадь\t%4\tмм кв.\n").arg(series, name, diameter, area);
        };
        const QString swg1 = size("SWG", "1", "7,62", "45,580554");
        // The printed figures are rounded to fifteen digits, while a size is held as a binary
        // number. Rounding down with the printed 7,62 must still find SWG 1, which a comparison
        // off by the last bit would miss and answer with the next size.
        QTest::newRow("SWG 1 by its diameter, down") << QStringList{"gauge", "--to", "swg", "--diameter", "7,62", "--round", "down"} << 0
                                                     << swg1 << "";
        QTest::newRow("SWG 3/0 by its diameter, up") << QStringList{"gauge", "--to", "swg", "--diameter", "9,4488", "--round", "up"} << 0
                                                     << size("SWG", "3/0", "9,4488", "70,0846598304") << "";
        QTest::newRow("AWG 4/0 by its area, down") << QStringList{"gauge", "--to", "awg", "--area", "107,16494696", "--round", "down"} << 0
                                                   << size("AWG", "4/0", "11,684", "107,16494696") << "";
        // AWG 14 has an area of about 2,080 by the formula, so 2,085 is really above it, if only
        // by a little. The tolerance for printed figures must not be so wide that this wire counts
        // as a 14; rounding up gives 13.
        QTest::newRow("above a size's area, up") << QStringList{"gauge", "--to", "awg", "--area", "2,085", "--round", "up"} << 0
                                                 << size("AWG", "13", "1,82782664423759", "2,62264593948711") << "";
        // The diameter is turned into an area first: 1,784 × 1,784 × 0,785 = 2,498, under 2,5, so
        // up gives 2,5. Compared as diameters, 1,784 would exceed that size's 1,7819 and the next
        // size would be taken wrongly.
        QTest::newRow("metric by the area of a diameter, up")
            << QStringList{"gauge", "--to", "metric", "--diameter", "1,784", "--round", "up"} << 0 << metric25 << "";
        // Metric sizes are compared as numbers, so a trailing zero or a blank in front does not
        // matter, and the size is printed in its own short form. The gauges above are names and
        // have no such freedom.
        QTest::newRow("metric size read as a number") << QStringList{"gauge", "--metric", "2,50"} << 0 << metric25 << "";
        QTest::newRow("metric size 1,0") << QStringList{"gauge", "--metric", " 1,0"} << 0
                                         << size("метрический", "1", "1,12694276695846", "1") << "";
        // A row of zeros is counted: one is 1/0, two are 2/0, up to seven for this series. Eight
        // go past its thickest size and are refused.
        QTest::newRow("SWG 0 is 1/0") << QStringList{"gauge", "--swg", "0"} << 0 << size("SWG", "1/0", "8,2296", "53,1651581856") << "";
        QTest::newRow("SWG 00 is 2/0") << QStringList{"gauge", "--swg", "00"} << 0 << size("SWG", "2/0", "8,8392", "61,3331934624") << "";
        QTest::newRow("SWG 0000000 is 7/0") << QStringList{"gauge", "--swg", "0000000"} << 0 << size("SWG", "7/0", "12,7", "126,61265") << "";
        QTest::newRow("SWG eight zeros") << QStringList{"gauge", "--swg", "00000000"} << 1 << ""
                                         << "--swg: в ряду SWG нет размера «00000000»; есть 7/0 … 50\n";
        // An area of zero is refused before any size is sought. Otherwise rounding up would answer
        // with the thinnest size of the series for a wire that does not exist.
        QTest::newRow("no wire, up") << QStringList{"gauge", "--to", "metric", "--area", "0", "--round", "up"} << 1 << ""
                                     << "--area: площадь сечения провода должна быть больше нуля\n";
        QTest::newRow("zero diameter") << QStringList{"gauge", "--to", "awg", "--diameter", "0"} << 1 << ""
                                       << "--diameter: диаметр провода должен быть больше нуля\n";
        // The warning about the sign comes out although the run then fails, and it stands before
        // the error.
        QTest::newRow("negative diameter, up") << QStringList{"gauge", "--to", "awg", "--diameter", "-1", "--round", "up"} << 1 << ""
                                               << Warned("отрицательное значение параметра --diameter: -1") +
                                                      "--diameter: диаметр провода должен быть больше нуля\n";
        // A negative resistivity is unusual but can be computed with. The result is given with
        // status 0, and two warnings follow, one for the coefficient and one for the resistance
        // that became negative through it.
        QTest::newRow("negative resistivity") << QStringList{"gauge", "--awg", "24", "--resistivity", "-0,0175"} << 0
                                              << kAwg24 + "сопротивление 1 м\t-0,0852608211235854\tОм\n"
                                              << Warned("отрицательное значение: удельное сопротивление = -0,0175 Ом·мм кв./м") +
                                                     Warned("отрицательное значение: сопротивление 1 м = -0,0852608211235854 Ом");
        QTest::newRow("list with the working") << QStringList{"gauge", "--list", "awg", "--explain"} << 2 << "" << Usage(kExplainAlone);
        // An option with a fixed set of words answers a wrong one by listing them, so a typing
        // mistake can be put right without the help.
        QTest::newRow("unknown round mode") << QStringList{"gauge", "--to", "awg", "--diameter", "1", "--round", "half"} << 2 << ""
                                            << Usage("у параметра --round нет значения «half»: есть nearest, up, down");
        QTest::newRow("unknown series") << QStringList{"gauge", "--list", "bwg"} << 2 << ""
                                        << Usage("у параметра --list нет значения «bwg»: есть awg, swg, metric");
    }
    void gauge() { CompareRun(); }

    void gaugeList()
    {
        // The list runs from the thickest size to the thinnest: 15 kcmil sizes, then 4/0 at index
        // 15, so gauge n stands at 18 + n, as 24 does at 42. With 56 at the end there are 75
        // lines, and the split adds an empty piece.
        const QStringList awg = RunCli({"gauge", "--list", "awg"}).out.split(u'\n');
        QCOMPARE(awg.size(), 76);
        QCOMPARE(awg[0], QStringLiteral("AWG\t2000 kcmil\t35,9210244842766\t1012,9012"));
        QCOMPARE(awg[14], QStringLiteral("AWG\t250 kcmil\t12,7\t126,61265"));
        QCOMPARE(awg[15], QStringLiteral("AWG\t4/0\t11,684\t107,16494696"));
        QCOMPARE(awg[42], QStringLiteral("AWG\t24\t0,510559227062572\t0,204626518605904"));
        // The counts include the empty piece after the last line break: 30 metric sizes, and 57 of
        // SWG, which are seven sizes with zeros and the numbers 1 to 50.
        QCOMPARE(RunCli({"gauge", "--list", "metric"}).out.split(u'\n').size(), 31);
        QCOMPARE(RunCli({"gauge", "--list", "swg"}).out.split(u'\n').size(), 58);
    }

    // The AWG sizes past 4/0 as the published list names them, thinnest
    // first, each sqrt(1000 × N) mils across as printed.
    void kcmilSizes()
    {
        // The sizes are given as a sentence, apart from the program's own table, so the test has a
        // source of its own for the names and does not merely compare the program with itself.
        const QString published =
            QStringLiteral("250, 300, 350, 400, 500, 600, 700, 750, 800, 900, 1000, 1250, 1500, 1750 and 2000 kcmil");
        // The unit and the "and" are taken out until a plain list with ", " between the numbers
        // remains. The count below catches a sentence that no longer splits as intended.
        const QStringList numbers = QString(published)
                                        .remove(QStringLiteral(" kcmil"))
                                        .replace(QStringLiteral(" and "), QStringLiteral(", "))
                                        .split(QStringLiteral(", "));
        QCOMPARE(numbers.size(), 15);
        const QStringList awg = RunCli({"gauge", "--list", "awg"}).out.split(u'\n');
        // The line that follows the fifteen kcmil sizes must already be 4/0. That shows there is
        // no further size between the two parts of the series.
        QCOMPARE(awg[numbers.size()].section(u'\t', 1, 1), QStringLiteral("4/0"));
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            const QStringList cells = awg[numbers.size() - 1 - i].split(u'\t');  // thickest first
            QCOMPARE(cells[1], numbers[i] + QStringLiteral(" kcmil"));
            const double mils = QString(cells[2]).replace(u',', u'.').toDouble() / 0.0254;
            QVERIFY2(qAbs(mils * mils / (1000 * numbers[i].toDouble()) - 1) < 1e-13, qPrintable(awg[numbers.size() - 1 - i]));
        }
    }

    void heater_data()
    {
        // The rows up to the coil vary one thing at a time against the same heater of 1000 W at
        // 220 V, so a changed figure in a row points to the input that was changed.
        AddRunColumns();
        QTest::newRow("1000 W at 220 V") << QStringList{"heater", "--power", "1000", "--voltage", "220"} << 0 << kHeater1000 << "";
        QTest::newRow("nichrome named") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--material", "нихром"} << 0
                                        << kHeater1000 << "";
        // With a temperature coefficient of zero the cold resistance equals the hot one, 48,4, and
        // the length grows from 13,08 to 14,59 m. The diameter still comes from the table for
        // nichrome, and that is what the warning is about.
        QTest::newRow("own coefficients") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--resistivity", "1,1", "--alpha", "0"}
                                          << 0
                                          << "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\nсопротивление при 18 град. по С\t48,4\tОм\n"
                                             "диаметр\t0,65\tмм\nдлина\t14,59315\tм\nповерхностная нагрузка\t3,35743759208014\tВт/см кв.\n"
                                          << kFromNichromeTable;
        // A diameter given by the user is taken even if the table asks for a thicker wire at this
        // current, here 0,65 mm. The calculation goes on with 0,3, and the warning names the
        // current and the table's figure.
        QTest::newRow("thinner than the table") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--diameter", "0,3"} << 0
                                                << "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\n"
                                                   "сопротивление при 18 град. по С\t43,3715074287148\tОм\nдиаметр\t0,3\tмм\n"
                                                   "длина\t2,785633636217\tм\nповерхностная нагрузка\t38,108784711081\tВт/см кв.\n"
                                                << Warned("диаметр тоньше, чем по таблице нагревательных элементов для тока 4,54545454545455 А: 0,65 мм");
        // 1540 / 220 is exactly 7 A, the last column of the table, and still has a diameter. The
        // row after it, with 9,09 A, has none and fails.
        QTest::newRow("at the table's end") << QStringList{"heater", "--power", "1540", "--voltage", "220"} << 0 << QStringLiteral("ток\t7\tА\nсопротивление в работе\t31,4285714285714\tОм\nсопротивление при 18 град. по С\t28,1633165121525\tОм\n"
                                                           "диаметр\t0,85\tмм\nдлина\t14,5210700012033\tм\nповерхностная нагрузка\t3,97350284251836\tВт/см кв.\n") << "";
        QTest::newRow("beyond the table") << QStringList{"heater", "--power", "2000", "--voltage", "220"} << 1 << ""
                                          << QString::fromUtf16(calc::kBeyondHeatingTable) + u'\n';
        QTest::newRow("zero power") << QStringList{"heater", "--power", "0", "--voltage", "220"} << 1 << ""
                                    << "--power: мощность должна быть больше нуля\n";
        // A negative voltage draws the general warning about signs and then the error of this
        // command, which wants a value above zero. The error names the option, the warning too.
        QTest::newRow("negative voltage") << QStringList{"heater", "--power", "1000", "--voltage", "-220"} << 1 << ""
                                          << Warned("отрицательное значение параметра --voltage: -220") + "--voltage: напряжение должно быть больше нуля\n";
        // Copper's resistance rises much more with heat: 682 × 0,004 + 1 = 3,728, so 48,4 becomes
        // 12,98 cold. With copper's low resistivity the wire would be 246 m long.
        QTest::newRow("copper from the nichrome table") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--material", "медь"}
                                                        << 0
                                                        << "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\n"
                                                           "сопротивление при 18 град. по С\t12,9828326180258\tОм\nдиаметр\t0,65\tмм\n"
                                                           "длина\t246,052498467198\tм\nповерхностная нагрузка\t0,19912657137028\tВт/см кв.\n"
                                                        << kFromNichromeTable;
        // The same figures as the row above to the last digit, but no warning: the 0,65 now comes
        // from the user and no longer from a table made for another material.
        QTest::newRow("copper of a given diameter") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--material", "медь",
                                                                   "--diameter", "0,65"}
                                                    << 0
                                                    << "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\n"
                                                       "сопротивление при 18 град. по С\t12,9828326180258\tОм\nдиаметр\t0,65\tмм\n"
                                                       "длина\t246,052498467198\tм\nповерхностная нагрузка\t0,19912657137028\tВт/см кв.\n"
                                                    << "";
        // 682 × (-0,01) + 1 is -5,82, so the cold resistance turns negative and the length with
        // it. Both are printed and warned about, in the order in which they are computed. The run
        // still succeeds.
        QTest::newRow("negative temperature coefficient")
            << QStringList{"heater", "--power", "1000", "--voltage", "220", "--resistivity", "1,1", "--alpha", "-0,01"} << 0
            << "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\nсопротивление при 18 град. по С\t-8,31615120274914\tОм\n"
               "диаметр\t0,65\tмм\nдлина\t-2,50741408934708\tм\nповерхностная нагрузка\t-19,5402867859064\tВт/см кв.\n"
            << kFromNichromeTable + Warned("отрицательное значение: сопротивление при 18 град. по С = -8,31615120274914 Ом") +
                   Warned("отрицательное значение: длина = -2,50741408934708 м");
        QTest::newRow("negative resistivity")
            << QStringList{"heater", "--power", "1000", "--voltage", "220", "--resistivity", "-1,1", "--alpha", "0,00017", "--diameter", "0,65"}
            << 0
            << "ток\t4,54545454545455\tА\nсопротивление в работе\t48,4\tОм\nсопротивление при 18 град. по С\t43,3715074287148\tОм\n"
               "диаметр\t0,65\tмм\nдлина\t-13,0770023477965\tм\nповерхностная нагрузка\t-3,74669890650591\tВт/см кв.\n"
            << Warned("отрицательное значение: удельное сопротивление = -1,1 Ом·мм кв./м") +
                   Warned("отрицательное значение: длина = -13,0770023477965 м");
        // A current beyond the table is an error only when the table is needed for the diameter.
        // With a diameter given, the calculation succeeds and the warning says that the wire could
        // not be checked against the table.
        QTest::newRow("given diameter beyond the table") << QStringList{"heater", "--power", "2000", "--voltage", "220", "--diameter", "1"} << 0
                                                         << "ток\t9,09090909090909\tА\nсопротивление в работе\t24,2\tОм\n"
                                                            "сопротивление при 18 град. по С\t21,6857537143574\tОм\nдиаметр\t1\tмм\n"
                                                            "длина\t15,4757424234278\tм\nповерхностная нагрузка\t4,11574874879674\tВт/см кв.\n"
                                                         << Warned("ток больше 7 А: таблица нагревательных элементов кончается на 7 А, "
                                                                   "диаметр по ней не проверен");
        // The coil on a mandrel: 1 kW at 220 V, d = 0,65 mm and L = 13,077 m wound on 4 mm.
        const QStringList coil = {"heater", "--power", "1000", "--voltage", "220", "--mandrel", "4"};
        // The mean diameter is the mandrel plus the wire, 4 + 0,65 = 4,65. Without --pitch the
        // pitch is twice the wire, 1,3. A turn takes sqrt((3,14 × 4,65)² + 1,3²) = 14,659 mm, so
        // 13077 mm give 892 turns, and 892,09 × 1,3 = 1159,7 mm.
        QTest::newRow("coil, pitch 2 × d") << coil << 0
                                           << kHeater1000 + "средний диаметр спирали\t4,65\tмм\nчисло витков\t892,094807383164\n"
                                                            "длина спирали при шаге 2 × d\t1159,72324959811\tмм\n"
                                           << "";
        // With the pitch given, the label of the coil's length no longer mentions the default of 2
        // × d. A reader of the output who searches by label has to know both forms.
        QTest::newRow("coil, pitch 1,5") << coil + QStringList{"--pitch", "1,5"} << 0
                                         << kHeater1000 + "средний диаметр спирали\t4,65\tмм\nчисло витков\t890,934623552502\n"
                                                          "длина спирали\t1336,40193532875\tмм\n"
                                         << "";
        // The limit for the warning is 1,5 × 0,65 = 0,975 mm, which 0,9 falls below and the 1,5 of
        // the row above does not.
        QTest::newRow("coil, turns close") << coil + QStringList{"--pitch", "0,9"} << 0
                                           << kHeater1000 + "средний диаметр спирали\t4,65\tмм\nчисло витков\t893,92714606702\n"
                                                            "длина спирали\t804,534431460318\tмм\n"
                                           << Warned("шаг намотки меньше 1,5 диаметра проволоки: раскаленная проволока провисает и может "
                                                     "замкнуть витки");
        // Turns that just touch can still be wound, so a pitch equal to the wire's diameter is
        // computed with a warning. At 0,64, a hundredth less, they would overlap and the row below
        // expects an error.
        QTest::newRow("coil, turns at the wire's diameter") << coil + QStringList{"--pitch", "0,65"} << 0
                                                            << kHeater1000 + "средний диаметр спирали\t4,65\tмм\nчисло витков\t"
                                                                             "894,737588134277\nдлина спирали\t581,57943228728\tмм\n"
                                                            << Warned("шаг намотки меньше 1,5 диаметра проволоки: раскаленная проволока "
                                                                      "провисает и может замкнуть витки");
        QTest::newRow("coil, turns overlapping") << coil + QStringList{"--pitch", "0,64"} << 1 << ""
                                                 << "--pitch: шаг намотки меньше диаметра проволоки: витки легли бы друг на друга\n";
        QTest::newRow("coil, no mandrel") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--mandrel", "0"} << 1 << ""
                                          << "--mandrel: диаметр оправки должен быть больше нуля\n";
        QTest::newRow("coil, negative mandrel") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--mandrel", "-4"} << 1 << ""
                                                << Warned("отрицательное значение параметра --mandrel: -4") +
                                                       "--mandrel: диаметр оправки должен быть больше нуля\n";
        QTest::newRow("coil, no pitch") << coil + QStringList{"--pitch", "0"} << 1 << "" << "--pitch: шаг намотки должен быть больше нуля\n";
        // A value is a number and nothing else. The unit behind it is not skipped, and the message
        // names the option since several numbers are read here.
        QTest::newRow("coil, pitch not a number") << coil + QStringList{"--pitch", "1,5 мм"} << 1 << "" << "--pitch: " + kBad + u'\n';
        // The coil needs the wire first, so what is reported is that the table has no diameter for
        // 9,09 A. The mandrel, though correct, leaves nothing on the output.
        QTest::newRow("coil beyond the table") << QStringList{"heater", "--power", "2000", "--voltage", "220", "--mandrel", "4"} << 1 << ""
                                               << QString::fromUtf16(calc::kBeyondHeatingTable) + u'\n';
        QTest::newRow("pitch without a mandrel") << QStringList{"heater", "--power", "1", "--voltage", "1", "--pitch", "1"} << 2 << ""
                                                 << Usage("--pitch задается только с --mandrel");
        // A resistivity without its temperature coefficient would have to be completed from some
        // material, so the two are asked for together. The row below refuses a mixture of a named
        // material and one coefficient.
        QTest::newRow("coefficient missing") << QStringList{"heater", "--power", "1", "--voltage", "1", "--resistivity", "1"} << 2 << ""
                                             << Usage("--resistivity и --alpha задаются вместе");
        QTest::newRow("material and coefficient") << QStringList{"heater", "--power", "1", "--voltage", "1", "--material", "медь", "--alpha", "1"}
                                                  << 2 << "" << Usage("задайте либо --material, либо --resistivity и --alpha");
    }
    void heater() { CompareRun(); }

    void drop_data()
    {
        AddRunColumns();
        // The common call leaves out the material; the figures show that copper is then taken.
        // Some rows add one option each to it.
        const QStringList run = {"drop", "--current", "10", "--length", "20", "--area", "1,5"};
        // One phase has two wires: R1 = 0,0175 × 20 / 1,5 = 0,2333, the drop is 2 × 10 × 0,2333 =
        // 4,667 V and the loss is 100 × 0,2333 × 2 = 46,67 W. With three phases the factors are
        // the root of 3 and 3.
        QTest::newRow("one phase") << run << 0 << "падение напряжения\t4,66666666666667\tВ\nпотери\t46,6666666666667\tВт\n" << "";
        QTest::newRow("three phases") << run + QStringList{"--phases", "3", "--material", "медь"} << 0
                                      << "падение напряжения\t4,04145188432738\tВ\nпотери\t70\tВт\n" << "";
        // The percentage appears only when there is a voltage to relate the drop to: 4,667 / 230
        // is 2,03 %. At 12 V the same drop is 38,9 % and passes the limit of 5 % that brings the
        // warning.
        QTest::newRow("per cent") << run + QStringList{"--voltage", "230"} << 0
                                  << "падение напряжения\t4,66666666666667\tВ\nпотери\t46,6666666666667\tВт\n"
                                     "падение в процентах\t2,02898550724638\t%\n" << "";
        QTest::newRow("above 5 %") << run + QStringList{"--voltage", "12"} << 0
                                   << "падение напряжения\t4,66666666666667\tВ\nпотери\t46,6666666666667\tВт\n"
                                      "падение в процентах\t38,8888888888889\t%\n" << Warned("падение напряжения больше 5 %");
        // By diameter the resistance uses the factor 1,27: 1,27 × 0,0281 × 20 = 0,71374, and twice
        // 10 A times that is 14,2748 V.
        QTest::newRow("by diameter, own p") << QStringList{"drop", "--current", "10", "--length", "20", "--diameter", "1", "--resistivity", "0,0281"}
                                            << 0 << "падение напряжения\t14,2748\tВ\nпотери\t142,748\tВт\n" << "";
        QTest::newRow("zero diameter") << QStringList{"drop", "--current", "10", "--length", "20", "--diameter", "0"} << 1 << ""
                                       << "--diameter: " + kZero + u'\n';
        // A negative length is carried through the formulas: the resistance of the wire becomes
        // -1, the drop and the loss -2. One warning is about the input and the other about the
        // resistance derived from it.
        QTest::newRow("negative length") << QStringList{"drop", "--current", "1", "--length", "-1", "--area", "1", "--resistivity", "1"} << 0
                                         << "падение напряжения\t-2\tВ\nпотери\t-2\tВт\n"
                                         << Warned("отрицательное значение параметра --length: -1") +
                                                Warned("отрицательное значение: сопротивление провода R1 = -1 Ом");
        // The drop is -20,3 %, below 5 as a number but not in size, so the limit is applied to the
        // size. The loss is positive because the current enters it squared.
        QTest::newRow("negative current, the drop's size above 5 %") << QStringList{"drop", "--current", "-100", "--length", "20", "--area", "1,5",
                                                                                    "--voltage", "230"}
                                                                     << 0
                                                                     << "падение напряжения\t-46,6666666666667\tВ\nпотери\t4666,66666666667\tВт\n"
                                                                        "падение в процентах\t-20,2898550724638\t%\n"
                                                                     << Warned("отрицательное значение параметра --current: -100") +
                                                                            Warned("падение напряжения больше 5 %");
        QTest::newRow("negative resistivity") << run + QStringList{"--resistivity", "-0,0175"} << 0
                                              << "падение напряжения\t-4,66666666666667\tВ\nпотери\t-46,6666666666667\tВт\n"
                                              << Warned("отрицательное значение: удельное сопротивление = -0,0175 Ом·мм кв./м") +
                                                     Warned("отрицательное значение: сопротивление провода R1 = -0,233333333333333 Ом");
        // The number of phases is a choice between two words and not a number to be computed with,
        // so 2 is a mistake of usage and ends with status 2.
        QTest::newRow("two phases") << run + QStringList{"--phases", "2"} << 2 << ""
                                    << Usage("у параметра --phases нет значения «2»: есть 1, 3");
    }
    void drop() { CompareRun(); }

    // Worked sections per laying, each a batch line: I, k, the section by
    // heating and its Iдоп, the section and its Iдоп, ΔU and ΔU%, the section
    // by disconnection and Ik; then the errors of the calculation and of the
    // command line.
    void section_data()
    {
        // Errors are put in the output column as well, since in a batch they stand in the place of
        // the values. CompareBatchLine tells the two apart by the prefix.
        QTest::addColumn<QString>("line");     // after "section "
        QTest::addColumn<QString>("output");   // the batch's line
        QTest::addColumn<QString>("warning");  // without "предупреждение: строка 1: "
        // Without the supply's loop: the last two fields empty.
        const auto row = [](const char *name, const char *line, const char *output, const char *warning = "") {
            // The two empty fields for the disconnection are added here, so the rows that follow
            // show only the eight fields that concern them. The texts hold Cyrillic and signs such
            // as ×, hence the reading as UTF-8.
            QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(output) + QStringLiteral("\t\t")
                                << QString::fromUtf8(warning);
        };
        // The column for three wires in a pipe gives 17 A at 1,5, the first rating not under 16.
        // Without a length there is no drop, so the section chosen repeats the one by heating and
        // the fields of the drop stay empty.
        row("16 A, three wires in a pipe", "--current 16 --laying pipe --wires 3", "16\t1\t1,5\t17\t1,5\t17\t\t");
        row("25 A, a three-core cable in air, exactly", "--current 25 --laying air --cores 3", "25\t1\t2,5\t25\t2,5\t25\t\t");
        // The product 25 × 0,92 must count as 23, neither a little more nor a little less as
        // binary fractions might have it. If it came out under 23, the next section would be
        // chosen for a current the cable may carry.
        row("23 A, a four-core cable in air, 25 × 0,92 exactly", "--current 23 --laying air --cores 4 --ambient 25",
            "23\t0,92\t2,5\t23\t2,5\t23\t\t");
        row("open, aluminium at its first rating", "--current 24 --laying open --material алюминий", "24\t1\t2,5\t24\t2,5\t24\t\t");
        // At 40 °C the factor is sqrt((65 − 40) / (65 − 25)) = 0,7906, used as 0,79, and 30 × 0,79
        // = 23,7 A. At -5 °C in the next row it is 1,32 and lets the thinnest section carry 14,52
        // A.
        row("open at 40 °C", "--current 20 --laying open --ambient 40", "20\t0,79\t2,5\t23,7\t2,5\t23,7\t\t");
        row("open at -5 °C", "--current 10 --laying open --ambient -5", "10\t1,32\t0,5\t14,52\t0,5\t14,52\t\t");
        row("two wires in a pipe by default", "--current 16 --laying pipe", "16\t1\t1\t16\t1\t16\t\t");
        // From five wires in a pipe on there is no column of ratings. Seven wires take the rating
        // of a wire laid open and a factor: 41 × 0,63 = 25,83 A. Twelve aluminium wires below get
        // 24 × 0,6 = 14,4.
        row("7 wires in a pipe: open × 0,63", "--current 20 --laying pipe --wires 7", "20\t0,63\t4\t25,83\t4\t25,83\t\t");
        row("12 aluminium wires: open × 0,6", "--current 3 --laying pipe --wires 12 --material aluminium",
            "3\t0,6\t2,5\t14,4\t2,5\t14,4\t\t");
        row("one two-core wire in a pipe", "--current 18 --laying pipe --cores 2", "18\t1\t1,5\t18\t1,5\t18\t\t");
        row("one three-core aluminium wire in a pipe", "--current 20 --laying pipe --cores 3 --material Aluminium",
            "20\t1\t4\t21\t4\t21\t\t");
        row("a single-core cable in air", "--current 200 --laying air --cores 1", "200\t1\t50\t215\t50\t215\t\t");
        // Ratings in ground hold for 15 °C and those in air for 25, so the default ambient depends
        // on the laying. The factor of 1 without --ambient shows that the proper one was taken.
        row("two cores in ground by default, 15 °C", "--current 30 --laying ground", "30\t1\t1,5\t33\t1,5\t33\t\t");
        row("three-core in ground at 30 °C", "--current 40 --laying ground --cores 3 --ambient 30", "40\t0,84\t4\t41,16\t4\t41,16\t\t");
        // Both corrections apply at once: 0,92 for the fourth core and 0,55 for 50 °C make 0,506,
        // and 27 × 0,506 = 13,662 A.
        row("four-core in ground at 50 °C", "--current 10 --laying ground --cores 4 --ambient 50", "10\t0,506\t1,5\t13,662\t1,5\t13,662\t\t");
        // The current is found from the power: 10000 / (sqrt(3) × 400 × 0,9) = 16,04 A. Nothing
        // says how many wires lie in the pipe, and for three phases three are assumed, while one
        // phase above means two.
        row("three phases from the power: three wires", "--power 10000 --voltage 400 --phases 3 --cos 0,9 --laying pipe",
            "16,0375074774896\t1\t1,5\t17\t1,5\t17\t\t");
        // The largest current the table allows, met exactly. One ampere more has no section, as
        // the errors below show.
        row("the last row of the column", "--current 830 --laying open", "830\t1\t400\t830\t400\t830\t\t");
        // The cable must carry what the breaker lets through, so the larger of 16 and 20 A counts.
        // The 17 A of the first section is too little and 2,5 with 25 A is taken.
        row("a breaker above the load", "--current 16 --laying pipe --wires 3 --breaker 20", "16\t1\t2,5\t25\t2,5\t25\t\t");
        // The breaker of 10 A does not lower the demand: the section is still chosen for 16 A. The
        // warning says that such a breaker would cut off the line under its normal load.
        row("a breaker below the load", "--current 16 --laying pipe --wires 3 --breaker 10", "16\t1\t1,5\t17\t1,5\t17\t\t",
            "номинальный ток автомата 10 А меньше расчетного тока 16 А: автомат отключит линию под нагрузкой");
        // At 1,5 the drop would be 2 × 16 × 0,0175 × 40 / 1,5 = 14,9 V or 6,5 %, over the 5 %
        // allowed by default. At 2,5 it is 8,96 V or 3,9 %. The fourth field keeps the rating of
        // the section by heating.
        row("a drop that moves the section up", "--current 16 --laying pipe --wires 3 --voltage 230 --length 40",
            "16\t1\t1,5\t17\t2,5\t25\t8,96\t3,89565217391304");
        // With 2 % allowed, 4 square millimetres still give 2,43 %, so the choice moves on to 6,
        // where the drop is 3,73 V or 1,62 %.
        row("a drop within 2 %", "--current 16 --laying pipe --wires 3 --voltage 230 --length 40 --max-drop 2",
            "16\t1\t1,5\t17\t6\t42\t3,73333333333333\t1,6231884057971");
        row("a drop of three phases, four cores", "--current 32 --laying air --cores 4 --phases 3 --voltage 400 --length 100",
            "32\t0,92\t4\t32,2\t6\t38,64\t16,1658075373095\t4,04145188432738");
        row("a drop within the section by heating", "--current 16 --laying pipe --voltage 230 --length 5", "16\t1\t1\t16\t1\t16\t2,8\t1,21739130434783");
        // A negative length makes the drop negative, which is under any limit, so the section by
        // heating stands. The warning draws attention to the sign.
        row("a negative length", "--current 16 --laying pipe --voltage 230 --length -10",
            "16\t1\t1\t16\t1\t16\t-5,6\t-2,43478260869565", "отрицательное значение: длина = -10 м");
        // A motor's rated power with its efficiency: the current it draws.
        const char *motor = "--power 11000 --voltage 400 --phases 3 --cos 0,85 --laying air";
        // The efficiency divides: 11000 / (sqrt(3) × 400 × 0,85 × 0,875) = 21,35 A, against 18,68
        // without it. That makes a section of difference. The joined text is a temporary; it lives
        // until the call returns, and row has copied it by then.
        row("a motor of 11 kW, η 0,875", (std::string(motor) + " --efficiency 0,875").c_str(), "21,3474049112131\t1\t2,5\t25\t2,5\t25\t\t");
        row("a motor of 11 kW, no η", motor, "18,6789792973114\t1\t1,5\t19\t1,5\t19\t\t");
        // An efficiency of 1 is allowed and must give the same line as leaving the option out.
        row("a motor of 11 kW, η 1", (std::string(motor) + " --efficiency 1").c_str(), "18,6789792973114\t1\t1,5\t19\t1,5\t19\t\t");
        // With the supply's loop: the section by disconnection and Ik at the section chosen.
        const auto supplied = [](const char *name, const char *line, const char *output, const char *warning = "") {
            // The same as row, but without the two empty fields: these lines fill them with the
            // section by disconnection and the fault current.
            QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(output) << QString::fromUtf8(warning);
        };
        // A C16 trips at 160 A, so the loop may have 230 / 160 = 1,4375 Ω. At 1,5 it has 0,8 +
        // 0,693, too much. At 2,5 it has 0,8 + 0,4158 = 1,2158, and 230 / 1,2158 = 189,2 A flow.
        supplied("the disconnection moves the section up", "--current 16 --laying pipe --wires 3 --voltage 230 --length 25 --breaker 16 --ze 0,8",
                 "16\t1\t1,5\t17\t2,5\t25\t5,6\t2,43478260869565\t2,5\t189,175851291331");
        // At 40 m a section of 2,5 would satisfy the drop, but its loop is 1,465 Ω, over 1,4375.
        // So 4 is needed for the disconnection, and the printed drop, 5,6 V, is the one at 4.
        supplied("drop and disconnection agree", "--current 16 --laying pipe --wires 3 --voltage 230 --length 40 --breaker 16 --ze 0,8",
                 "16\t1\t1,5\t17\t4\t35\t5,6\t2,43478260869565\t4\t189,175851291331");
        // The supply is given by its fault current: 230 / 300 = 0,767 Ω. Curve B trips at 80 A, so
        // 1 square millimetre is enough for the disconnection, while the drop asks for 1,5. The
        // last field is the current at the 1,5 chosen and not at the 1 beside it.
        supplied("the drop decides, Ik0 and curve B", "--current 10 --laying open --voltage 230 --length 40 --breaker 16 --ik 300 --curve B",
                 "10\t1\t1\t17\t1,5\t23\t9,33333333333333\t4,05797101449275\t1\t122,636143893076");
        // With half the voltage allowed to drop, 6 would do for the drop, but the disconnection
        // needs 70. The 193,1 A fit a protective conductor of 35 beside the 70: above 35 square
        // millimetres it is taken as half the phase conductor. The drop is computed anew at 70,
        // 560 / 70 = 8 V.
        supplied("the drop recomputed at the section by disconnection",
                 "--current 16 --laying pipe --wires 3 --voltage 230 --length 1000 --max-drop 50 --breaker 16 --ze 0,3",
                 "16\t1\t1,5\t17\t70\t210\t8\t3,47826086956522\t70\t193,11502938707");
        // Aluminium at 90 °C has 0,0281 × 1,288 = 0,0362, and the voltage of a phase is 400 /
        // sqrt(3), lowered by 0,95. Then 6 square millimetres give a loop of 1,524 Ω against the
        // 1,371 allowed, and 10 give 1,234.
        supplied("three phases, aluminium at 90 °C, c 0,95",
                 "--current 16 --laying pipe --wires 3 --voltage 400 --phases 3 --length 60 --breaker 16 --ze 0,8 --cmin 0,95 "
                 "--conductor-temp 90 --material aluminium",
                 "16\t1\t2,5\t19\t10\t47\t4,6723802584978\t1,16809506462445\t10\t177,745025487897");
        // The figures are computed as for any other line, with the supply at 12 / 1000 Ω. The
        // warning says that the check is not meant for so low a voltage.
        supplied("extra-low voltage", "--current 16 --laying open --voltage 12 --length 10 --breaker 16 --ik 1000",
                 "16\t1\t1\t17\t10\t80\t0,56\t4,66666666666667\t10\t223,964165733483",
                 "фазное напряжение 12 В не больше 50 В: сверхнизкое напряжение, проверка отключения КЗ к нему не относится");
        // The prefix by which CompareBatchLine recognises a line that must fail. `fails` puts it
        // before the message, so the rows hold only what follows.
        const QString error = QStringLiteral("ошибка: ");
        const auto fails = [&error](const char *name, const char *line, const QString &message) {
            QTest::newRow(name) << QString::fromUtf8(line) << error + message << QString();
        };
        // An error about one option names it.
        const auto failsAt = [&fails](const char *name, const char *line, const char *option, const char16_t *message) {
            fails(name, line, QString::fromUtf8(option) + QStringLiteral(": ") + QString::fromUtf16(message));
        };
        // The message tells the user both the current needed and the best the column offers, so it
        // is clear how far off the call was.
        fails("beyond the column", "--current 831 --laying open",
              "нет сечения с таким допустимым током: нужен ток не меньше 831 А, наибольший допустимый ток в столбце — 830 А");
        // The current needed is that of the breaker, 300, and not the load's 10. The limit is
        // corrected for the ambient as the sections are: 260 × 0,94 = 244,4 A.
        fails("beyond the column with the breaker", "--current 10 --laying pipe --wires 4 --breaker 300 --ambient 30",
              "нет сечения с таким допустимым током: нужен ток не меньше 300 А, наибольший допустимый ток в столбце — 244,4 А");
        // Even 400 square millimetres drop 2 × 800 × 0,0175 × 1000 / 400 = 70 V, which is 30,4 %
        // of 230. Heating alone would have allowed the section, so the message is about the drop.
        fails("no section by drop", "--current 800 --laying open --voltage 230 --length 1000",
              "нет сечения с такой потерей напряжения: нужно не больше 5 %, у наибольшего сечения в столбце (400 мм кв.) — "
              "30,4347826086957 %");
        failsAt("zero current", "--current 0 --laying open", "--current", calc::kCurrentNotPositive);
        // Written out in full because a negative number also draws a warning, for which the
        // helpers for errors have no place.
        QTest::newRow("negative power") << "--power -1 --voltage 230 --laying open" << error + "--power: " + QString::fromUtf16(calc::kPowerNotPositive)
                                        << "отрицательное значение параметра --power: -1";
        failsAt("zero voltage", "--current 1 --voltage 0 --laying open", "--voltage", calc::kVoltageNotPositive);
        // The power factor must be above 0 and at most 1. The two rows try both ends from outside;
        // a value of 0 would otherwise divide by zero.
        failsAt("cos φ 0", "--power 1000 --voltage 230 --cos 0 --laying open", "--cos", calc::kCosPhiOutOfRange);
        failsAt("cos φ 1,1", "--power 1000 --voltage 230 --cos 1,1 --laying open", "--cos", calc::kCosPhiOutOfRange);
        // Two to twelve whole wires are accepted, and the rows step just outside: 13, 1 and a half
        // wire. The number is read as a value, so these are failed calculations and not mistakes
        // of usage.
        failsAt("13 wires", "--current 1 --laying pipe --wires 13", "--wires", calc::kWiresOutOfRange);
        failsAt("one wire", "--current 1 --laying pipe --wires 1", "--wires", calc::kWiresOutOfRange);
        failsAt("2,5 wires", "--current 1 --laying pipe --wires 2,5", "--wires", calc::kWiresOutOfRange);
        failsAt("a single-core cable in ground", "--current 1 --laying ground --cores 1", "--cores", calc::kGroundCores);
        failsAt("a four-core wire in a pipe", "--current 1 --laying pipe --cores 4", "--cores", calc::kPipeCores);
        // The range of the ambient runs from -5 to 50 °C, both of which work in rows above. Just
        // beyond, at 51 and at -5,01, it is refused.
        failsAt("51 °C", "--current 1 --laying open --ambient 51", "--ambient", calc::kAmbientOutOfRange);
        failsAt("-5,01 °C", "--current 1 --laying air --ambient -5,01", "--ambient", calc::kAmbientOutOfRange);
        failsAt("no drop permitted", "--current 1 --laying open --voltage 230 --length 10 --max-drop 0",
              "--max-drop", calc::kMaxDropNotPositive);
        failsAt("a breaker of 0 A", "--current 1 --laying open --breaker 0", "--breaker", calc::kBreakerNotPositive);
        failsAt("not a number", "--current 1x --laying open", "--current", kBadNumber);
        fails("nichrome", "--current 1 --laying open --material нихром",
              "материала «нихром» нет в списке команды section; есть: Медь (copper), Алюминий (aluminium)");
        // Power gives a current only together with a voltage. The message names both options, the
        // one given and the one it needs.
        fails("power without voltage", "--power 1 --laying open", "с --power нужен --voltage");
        // At the largest section, 150 with 75 for the protective conductor, a metre of loop has
        // 0,0004158 Ω. What is left for the line is 1,4375 − 0,3, so it may be 2735,7 m long. The
        // message offers this length in place of a section.
        fails("no section trips: the longest line",
              "--current 16 --laying pipe --wires 3 --voltage 230 --length 3000 --max-drop 100 --breaker 16 --ze 0,3",
              "нет сечения, при котором автомат отключает КЗ в конце линии: у наибольшего сечения в столбце (150 мм кв.) "
              "наибольшая длина линии — 2735,69023569024 м");
        // The supply alone exceeds what the breaker allows, so no section could help and a longest
        // length would make no sense. This case has a message of its own.
        fails("no section trips: not even at the start", "--current 16 --laying pipe --wires 3 --voltage 230 --length 10 --breaker 16 --ze 1,5",
              "нет сечения, при котором автомат отключает КЗ в конце линии: автомат не срабатывает даже в начале линии "
              "(Zs,max = 1,4375 Ом не больше Ze = 1,5 Ом)");
        failsAt("Ze 0", "--current 16 --laying open --voltage 230 --length 40 --breaker 16 --ze 0", "--ze", calc::kSupplyLoopNotPositive);
        failsAt("Ik0 0", "--current 16 --laying open --voltage 230 --length 40 --breaker 16 --ik 0", "--ik", calc::kSupplyCurrentNotPositive);
        failsAt("c 2", "--current 16 --laying open --voltage 230 --length 40 --breaker 16 --ze 0,8 --cmin 2", "--cmin", calc::kCminOutOfRange);
        failsAt("η 0", "--power 11000 --voltage 400 --cos 0,85 --efficiency 0 --laying air", "--efficiency", calc::kEfficiencyOutOfRange);
        failsAt("η 1,5", "--power 11000 --voltage 400 --cos 0,85 --efficiency 1,5 --laying air", "--efficiency", calc::kEfficiencyOutOfRange);
        failsAt("η abc", "--power 11000 --voltage 400 --cos 0,85 --efficiency abc --laying air", "--efficiency", kBadNumber);
        fails("η of a current", "--current 16 --efficiency 0,9 --laying open", "--efficiency задается только с --power");
        // The options of the supply need a breaker, a voltage and a length to have any meaning.
        // Each row leaves out one and expects the message to name it.
        fails("Ze without a breaker", "--current 16 --laying open --voltage 230 --length 40 --ze 0,8", "с --ze нужен --breaker");
        fails("Ik0 without a length", "--current 16 --laying open --voltage 230 --breaker 16 --ik 300", "с --ik нужен --length");
        fails("Ze and Ik0", "--current 16 --laying open --voltage 230 --length 40 --breaker 16 --ze 0,8 --ik 100",
              "заданы и --ze, и --ik: нужен только один из них");
        fails("a curve without the supply", "--current 16 --laying open --voltage 230 --length 40 --breaker 16 --curve B",
              "--curve задается только с --ze или --ik");
        fails("c without the supply", "--current 16 --laying open --breaker 16 --cmin 0,95", "--cmin задается только с --ze или --ik");
        fails("θ without the supply", "--current 16 --laying open --conductor-temp 90", "--conductor-temp задается только с --ze или --ik");
        fails("curve A", "--current 16 --laying open --voltage 230 --length 40 --breaker 16 --ze 0,8 --curve A",
              "у параметра --curve нет значения «A»: есть B, C, D");
        // A table is printed for a kind of wire and not for a load, so any input but the material
        // is refused with it.
        fails("a table with the supply", "--table wires --ze 1", "--table выводит таблицу: с ним задается только --material");
        fails("no load", "--laying open", "не задан ни --current, ни --power: нужен один из них");
        fails("no laying", "--current 1", "не задан параметр --laying");
        fails("current and power", "--current 1 --power 1 --voltage 1 --laying open", "заданы и --current, и --power: нужен только один из них");
        fails("cos φ of a current", "--current 1 --cos 1 --laying open", "--cos задается только с --power");
        fails("a length without voltage", "--current 1 --length 1 --laying open", "с --length нужен --voltage");
        fails("a permitted drop without length", "--current 1 --max-drop 1 --laying open", "--max-drop задается только с --length");
        fails("wires of a cable", "--current 1 --laying air --wires 3", "--wires задается только с --laying pipe");
        fails("cores laid open", "--current 1 --laying open --cores 3", "--cores не задается с --laying open");
        fails("wires and cores", "--current 1 --laying pipe --wires 3 --cores 3", "заданы и --wires, и --cores: нужен только один из них");
        fails("five cores", "--current 1 --laying air --cores 5", "у параметра --cores нет значения «5»: есть 1, 2, 3, 4");
        fails("laid on a wall", "--current 1 --laying wall", "у параметра --laying нет значения «wall»: есть open, pipe, air, ground");
        fails("a table with a load", "--table wires --current 1", "--table выводит таблицу: с ним задается только --material");
        // Correct by itself, but a batch owes one line per line and a table has many.
        fails("a table in a batch", "--table wires", "--table в строке пакета не задается");
    }
    void section() { CompareBatchLine("section", 10); }

    // A section's values on lines of their own: the factors that apply, the
    // section by drop with a length; a failure, and a usage error.
    void sectionLines_data()
    {
        AddRunColumns();
        // Only factors that apply have a line: the fourth core does, wires in a pipe do not. 0,92
        // × 0,79 = 0,7268, and 35 × 0,7268 = 25,438 A at 4 square millimetres, the first section
        // to reach 23 A.
        QTest::newRow("four cores in air at 40 °C")
            << QStringList{"section", "--current", "23", "--laying", "air", "--cores", "4", "--ambient", "40"} << 0
            << "расчетный ток\t23\tА\nкоэффициент k4 (четырехжильный кабель)\t0,92\nкоэффициент kt (температура среды)\t0,79\n"
               "поправочный коэффициент k\t0,7268\nсечение по нагреву\t4\tмм кв.\nдопустимый ток сечения по нагреву\t25,438\tА\n"
               "сечение\t4\tмм кв.\nдопустимый ток\t25,438\tА\n"
            << "";
        // Seven wires bring the line for kN. With a length come the section by drop and the drop
        // itself, but no line for the disconnection, since no supply is given. At 4 the drop would
        // be 14 V or 6,1 %, so 6 is chosen.
        QTest::newRow("seven wires, a drop")
            << QStringList{"section", "--current", "20", "--laying", "pipe", "--wires", "7", "--voltage", "230", "--length", "80", "--separator", "."}
            << 0
            << "расчетный ток\t20\tА\nкоэффициент kN (провода в трубе)\t0.63\nкоэффициент kt (температура среды)\t1\n"
               "поправочный коэффициент k\t0.63\nсечение по нагреву\t4\tмм кв.\nдопустимый ток сечения по нагреву\t25.83\tА\n"
               "сечение по потере напряжения\t6\tмм кв.\nсечение\t6\tмм кв.\nдопустимый ток\t31.5\tА\n"
               "падение напряжения\t9.33333333333333\tВ\nпадение в процентах\t4.05797101449275\t%\n"
            << "";
        QTest::newRow("a single-core cable in ground") << QStringList{"section", "--current", "1", "--laying", "ground", "--cores", "1"} << 1 << ""
                                                       << "--cores: " + QString::fromUtf16(calc::kGroundCores) + u'\n';
        // The voltage is checked even though neither a power nor a length uses it here. Of the two
        // negative inputs only the voltage is warned about.
        QTest::newRow("a negative voltage") << QStringList{"section", "--current", "10", "--voltage", "-230", "--laying", "open", "--ambient", "-5"}
                                            << 1 << ""
                                            << Warned("отрицательное значение параметра --voltage: -230") +
                                                   "--voltage: " + QString::fromUtf16(calc::kVoltageNotPositive) + u'\n';
        // Frost is an ordinary ambient, so the minus sign draws no warning here as it does with
        // other options.
        QTest::newRow("a negative ambient is no negative voltage") << QStringList{"section", "--current", "1", "--laying", "open", "--ambient", "-5"}
                                                                   << 0
                                                                   << "расчетный ток\t1\tА\nкоэффициент kt (температура среды)\t1,32\n"
                                                                      "поправочный коэффициент k\t1,32\nсечение по нагреву\t0,5\tмм кв.\n"
                                                                      "допустимый ток сечения по нагреву\t14,52\tА\nсечение\t0,5\tмм кв.\n"
                                                                      "допустимый ток\t14,52\tА\n"
                                                                   << "";
        // The three demands have a line each, 1,5 by heating, 1,5 by drop and 2,5 by
        // disconnection, and the section chosen is the largest of them. The same call as a batch
        // line stands in the table above.
        QTest::newRow("the section by disconnection, Ik")
            << QStringList{"section", "--current", "16", "--laying", "pipe", "--wires", "3", "--voltage", "230", "--length", "25",
                           "--breaker", "16", "--ze", "0,8"}
            << 0
            << "расчетный ток\t16\tА\nкоэффициент kt (температура среды)\t1\nпоправочный коэффициент k\t1\nсечение по нагреву\t1,5\tмм кв.\n"
               "допустимый ток сечения по нагреву\t17\tА\nсечение по потере напряжения\t1,5\tмм кв.\nсечение по отключению КЗ\t2,5\tмм кв.\n"
               "сечение\t2,5\tмм кв.\nдопустимый ток\t25\tА\nпадение напряжения\t5,6\tВ\nпадение в процентах\t2,43478260869565\t%\n"
               "ток однофазного КЗ\t189,175851291331\tА\n"
            << "";
        QTest::newRow("no laying") << QStringList{"section", "--power", "1", "--voltage", "1"} << 2 << "" << Usage("не задан параметр --laying");
        QTest::newRow("no working of a table") << QStringList{"section", "--table", "cables", "--explain"} << 2 << "" << Usage(kExplainAlone);
    }
    void sectionLines() { CompareRun(); }

    // A design command's error names the option it is about, the last read
    // too; a zero names the option read as zero; an error about no one
    // option, and the main window's calculations, name none.
    void designErrorsNameTheirOption_data()
    {
        AddRunColumns();
        // The colon goes before the message and the option's name before the colon, so each row
        // shows which option has to be named.
        const QString bad = QStringLiteral(": ") + kBad + u'\n';
        // The breaker is the last of seven numbers read. Naming it shows that the name belongs to
        // the value that failed and not to the first one or to the last option of the line.
        QTest::newRow("section, breaker read seventh")
            << QStringList{"section", "--current", "16", "--voltage", "230", "--laying", "pipe", "--wires", "3", "--ambient", "30",
                           "--length", "10", "--max-drop", "4", "--breaker", "abc"}
            << 1 << "" << "--breaker" + bad;
        QTest::newRow("section, cos φ") << QStringList{"section", "--power", "1000", "--voltage", "230", "--cos", "x", "--laying", "open"}
                                        << 1 << "" << "--cos" + bad;
        QTest::newRow("heater, alpha") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--resistivity", "1,1", "--alpha", "x"}
                                       << 1 << "" << "--alpha" + bad;
        QTest::newRow("heater, resistivity") << QStringList{"heater", "--power", "1000", "--voltage", "220", "--resistivity", "x", "--alpha", "0"}
                                             << 1 << "" << "--resistivity" + bad;
        QTest::newRow("drop, length") << QStringList{"drop", "--current", "10", "--length", "x", "--area", "1"} << 1 << "" << "--length" + bad;
        // The message here is the general one for zero, not the one that demands a positive
        // voltage: this command divides by the voltage only for the percentage. A zero still has
        // to be traced to its option.
        QTest::newRow("drop, zero voltage") << QStringList{"drop", "--current", "10", "--length", "20", "--area", "1", "--voltage", "0"}
                                            << 1 << "" << "--voltage: " + kZero + u'\n';
        QTest::newRow("gauge, resistivity") << QStringList{"gauge", "--awg", "10", "--resistivity", "abc"} << 1 << "" << "--resistivity" + bad;
        QTest::newRow("gauge, area") << QStringList{"gauge", "--to", "swg", "--area", "x"} << 1 << "" << "--area" + bad;
        // The current, the laying and the ambient together lead to this failure, so naming any one
        // of them would mislead. The message stands alone.
        QTest::newRow("section, about no one option") << QStringList{"section", "--current", "1000", "--laying", "open"} << 1 << ""
                                                      << "нет сечения с таким допустимым током: нужен ток не меньше 1000 А, "
                                                         "наибольший допустимый ток в столбце — 830 А\n";
        QTest::newRow("section, efficiency") << QStringList{"section", "--power", "1000", "--voltage", "230", "--efficiency", "x", "--laying", "open"}
                                             << 1 << "" << "--efficiency" + bad;
        QTest::newRow("section, zero Ik0") << QStringList{"section", "--current", "16", "--voltage", "230", "--length", "50", "--laying", "open",
                                                          "--breaker", "16", "--ik", "0"}
                                           << 1 << "" << "--ik: ток КЗ в начале линии должен быть больше нуля\n";
        QTest::newRow("fault, Ze") << QStringList{"fault", "--voltage", "230", "--length", "40", "--area", "2,5", "--ze", "x", "--breaker", "16"}
                                   << 1 << "" << "--ze" + bad;
        QTest::newRow("fault, zero PE") << QStringList{"fault", "--voltage", "230", "--length", "40", "--area", "2,5", "--pe-area", "0",
                                                       "--ze", "0,8", "--breaker", "16"}
                                        << 1 << "" << "--pe-area: сечение защитного проводника должно быть больше нуля\n";
        // At -300 °C the factor is (-300 − 18) × 0,004 + 1 = -0,272, which would make the
        // resistivity negative. The temperature is what the user can change, so it is the option
        // named.
        QTest::newRow("fault, conductor far below zero") << QStringList{"fault", "--voltage", "230", "--length", "40", "--area", "2,5",
                                                                        "--ze", "0,8", "--breaker", "16", "--conductor-temp", "-300"}
                                                         << 1 << ""
                                                         << "--conductor-temp: удельное сопротивление при температуре проводника "
                                                            "должно быть больше нуля: слишком низкая температура\n";
        // Calculations that exist in a window give the window's text and nothing more;
        // sameTextsAsWindow compares the two to the letter.
        QTest::newRow("resistance keeps its text") << QStringList{"resistance", "--material", "медь", "--diameter", "x", "--length", "1"}
                                                   << 1 << "" << kBad + u'\n';
    }
    void designErrorsNameTheirOption() { CompareRun(); }

    // Every cell of the rules' four tables, as the issue gives them
    // (tests/data/permissible-currents.md), against what section --table
    // prints for each table and conductor: the same sections, the same
    // currents, "—" where a column has no rating.
    void sectionTablesAsTheRules()
    {
        // The rules' figures are read from a file apart from the program, found relative to the
        // test's source or build folder. The test therefore compares two independent copies of the
        // tables.
        QFile file(QFINDTESTDATA("data/permissible-currents.md"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each table's rows, its cells split; the first row is its heading.
        QList<QList<QStringList>> tables;
        // Tells the first row of a table from the rest. It becomes false at any line that does not
        // begin with a bar, so text between the tables is what separates them.
        bool inTable = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (!line.startsWith(u'|')) {
                inTable = false;
                continue;
            }
            // The dashes under the heading are no data. They are skipped without touching inTable,
            // for otherwise the next row would begin a table of its own.
            if (line.startsWith(QStringLiteral("|---")))
                continue;
            if (!inTable)
                tables.append(QList<QStringList>());
            inTable = true;
            QStringList cells = line.split(u'|');
            // A line begins and ends with a bar, so the split gives an empty piece at either end.
            // These are cut off, and the cells between them trimmed.
            cells = cells.mid(1, cells.size() - 2);
            for (QString &cell : cells)
                cell = cell.trimmed();
            tables.back().append(cells);
        }
        // The file has two tables and the program prints four, because each table of the file
        // holds copper in its left half and aluminium in its right.
        QCOMPARE(tables.size(), 2);
        int cellsChecked = 0;
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const QList<QStringList> &rules = tables[t];
            // The first column is the section. For the wires 12 columns remain, six for each
            // metal; for the cables ten, five for each.
            const qsizetype columns = (rules[0].size() - 1) / 2;  // copper's, then aluminium's
            for (qsizetype m = 0; m < 2; ++m) {
                const Ran ran = RunCli({"section", "--table", t == 0 ? "wires" : "cables", "--material", m == 0 ? "медь" : "aluminium",
                                        "--separator", ","});
                QCOMPARE(ran.status, 0);
                const QStringList printed = ran.out.split(u'\n', Qt::SkipEmptyParts);
                // `rules` counts its heading row. The program adds a caption above the headings,
                // so it prints one line more than the table has rows.
                QCOMPARE(printed.size(), rules.size() + 1);  // the caption, the headings, a line per section
                QCOMPARE(printed[1].split(u'\t').size(), columns + 1);
                for (qsizetype r = 1; r < rules.size(); ++r) {
                    // The section followed by the half that belongs to the metal. For aluminium
                    // wires it begins at cell 1 + 6 = 7.
                    const QStringList expected = QStringList{rules[r][0]} + rules[r].mid(1 + m * columns, columns);
                    // The lines are shifted by one because of the caption. Whole lines are
                    // compared, so the dash for a missing rating has to stand in its place too.
                    QCOMPARE(printed[r + 1], expected.join(u'\t'));
                    cellsChecked += static_cast<int>(columns);
                }
            }
        }
        // 20 sections of wires with 12 ratings and 15 of cables with 10 make 390. The sum guards
        // the loops above: a row lost while reading the file would otherwise shorten the test
        // without failing it.
        QCOMPARE(cellsChecked, 20 * 12 + 15 * 10);
    }

    // kt rounded to two decimals is the rules' printed factor at every 5 °C,
    // in air (and open, and in a pipe) from 25 °C and in ground from 15 °C.
    void sectionTemperatureFactors()
    {
        // Twelve factors from -5 to 50 °C in steps of 5. In air 25 °C is the seventh and has 1,00;
        // in ground 15 °C is the fifth.
        const QStringList inAir = QStringLiteral("1,32 1,27 1,22 1,17 1,12 1,06 1,00 0,94 0,87 0,79 0,71 0,61").split(u' ');
        const QStringList inGround = QStringLiteral("1,18 1,14 1,10 1,05 1,00 0,95 0,89 0,84 0,77 0,71 0,63 0,55").split(u' ');
        // Takes the zeros off the end and then a comma left bare: "1,10" becomes "1,1" and "1,00"
        // becomes "1". The loop stops at the comma, so it cannot reach the digits before it.
        const auto printed = [](QString factor) {  // as the program writes the number
            while (factor.endsWith(u'0'))
                factor.chop(1);
            return factor.endsWith(u',') ? factor.chopped(1) : factor;
        };
        // The batch's input and the expected factors grow together, in the same order. One
        // comparison at the end then covers all 48 lines, and the first difference shows which is
        // wrong.
        QString lines, expected;
        for (int step = 0; step < 12; ++step) {
            const QString ambient = QString::number(-5 + 5 * step);
            for (const char *laying : {"open", "pipe", "air"}) {
                lines += QStringLiteral("section --current 1 --laying %1 --ambient %2\n").arg(QString::fromLatin1(laying), ambient);
                expected += printed(inAir[step]) + u'\n';
            }
            lines += QStringLiteral("section --current 1 --laying ground --ambient %1\n").arg(ambient);
            expected += printed(inGround[step]) + u'\n';
        }
        const Ran ran = RunCli({"--batch", "--separator", ","}, lines.toStdString());
        QCOMPARE(ran.status, 0);
        QString factors;
        // The second field of a line is the whole correction k. Neither the number of wires nor a
        // fourth core plays a part in these calls, so it equals the factor for the temperature.
        for (const QString &line : ran.out.split(u'\n', Qt::SkipEmptyParts))
            factors += line.section(u'\t', 1, 1) + u'\n';
        QCOMPARE(factors, expected);
    }

    // The fault at the far end, each a batch line: Zл, Zs, Ik, Ia, the
    // disconnection, Zs,max, Lmax, Smin and the thermal withstand; then the
    // errors of the calculation, which a batch reports on its line.
    void fault_data()
    {
        // Nine fields per line; the last two, for the withstand of the protective conductor, are
        // empty unless a time or an energy is given.
        QTest::addColumn<QString>("line");     // after "fault "
        QTest::addColumn<QString>("output");   // the batch's line
        QTest::addColumn<QString>("warning");  // without "предупреждение: строка 1: "
        const auto row = [](const char *name, const QString &line, const char *output, const char *warning = "") {
            QTest::newRow(name) << line << QString::fromUtf8(output) << QString::fromUtf8(warning);
        };
        // The worked case on which many rows build. A metre of loop has 2 × 0,02079 / 2,5 =
        // 0,016632 Ω, so 40 m make 0,66528, and with the supply 1,46528.
        const QString c16 = QStringLiteral("--voltage 230 --length 40 --area 2,5 --ze 0,8 --breaker 16");
        const QString b16 = c16 + QStringLiteral(" --curve B");
        // 230 / 1,46528 = 157 A flow but a C16 needs 160, so the answer is no. The loop may have
        // 1,4375 Ω, which leaves 0,6375 for the line, enough for 38,3 m. A failed check is a
        // result and not an error.
        row("C16: not ensured", c16, "0,66528\t1,46528\t156,966586590959\t160\tнет\t1,4375\t38,3297258297258\t\t");
        // The voltage factor lowers the current and the permitted loop alike: 0,95 × 230 / 80 =
        // 2,73125. The loop of the line itself does not depend on it.
        row("B16 at c 0,95: Zs,max 2,73125", b16 + " --cmin 0,95", "0,66528\t1,46528\t149,118257261411\t80\tда\t2,73125\t116,116522366522\t\t");
        // The way back may have a section of its own: 0,02079 × (1 / 25 + 1 / 16) × 50 = 0,10655
        // Ω. Without --pe-area it equals the phase conductor, as in the case above.
        row("a PEN of a smaller section", "--voltage 230 --length 50 --area 25 --pe-area 16 --ze 0,3 --breaker 63 --curve B",
            "0,10654875\t0,40654875\t565,737811271096\t315\tда\t0,73015873015873\t201,860054744298\t\t");
        row("three phases: U0 = U / sqrt(3)", "--voltage 400 --phases 3 --length 60 --area 4 --ze 0,5 --breaker 20 --curve B",
            "0,6237\t1,1237\t205,517582696316\t100\tда\t2,3094010767585\t174,064557648726\t\t");
        // The current at which a fuse trips is given directly and no factor of a curve is applied.
        // The supply is 230 / 500 = 0,46 Ω, and 230 / 100 gives the 2,3 allowed.
        row("a fuse by its trip current, Ik0", "--voltage 230 --length 30 --area 4 --ik 500 --trip-current 100",
            "0,31185\t0,77185\t297,985359849712\t100\tда\t2,3\t177,008177008177\t\t");
        row("aluminium at 90 °C", "--voltage 230 --length 30 --area 4 --ik 500 --trip-current 100 --material алюминий --conductor-temp 90",
            "0,542892\t1,002892\t229,336758095588\t100\tда\t2,3\t101,677681748856\t\t");
        // Copper's coefficients given as numbers. They lead to the same loop per metre as the
        // named material, so 10 m have a quarter of the 0,66528 found for 40.
        row("an own resistivity", "--voltage 230 --length 10 --area 2,5 --resistivity 0,0175 --alpha 0,004 --ze 0,8 --breaker 16 --curve B",
            "0,16632\t0,96632\t238,016392085438\t80\tда\t2,875\t124,7594997595\t\t");
        // Iron has no factor k for the thermal check, but none is asked for here. Only with a time
        // or an energy does it become an error, as a row below shows.
        row("iron: no k needed without a time", c16 + " --material железо",
            "5,3352\t6,1352\t37,4885904289999\t160\tнет\t1,4375\t4,7795771479982\t\t");
        // A length of zero is allowed: the loop is then the supply alone, and 230 / 0,8 = 287,5 A.
        // The longest line is the same as for any other length, since it does not depend on the
        // one given.
        row("the fault at the line's start", "--voltage 230 --length 0 --area 2,5 --ze 0,8 --breaker 16 --curve B",
            "0\t0,8\t287,5\t80\tда\t2,875\t124,7594997595\t\t");
        // The least section is I × sqrt(t) / k = 156,97 × 0,3162 / 115 = 0,43, well below the 2,5
        // in place. From the energy in the row after it, sqrt(100000) / 115 = 2,75 is more than
        // 2,5, and the answer is no.
        row("withstands by the time", b16 + " --time 0,1",
            "0,66528\t1,46528\t156,966586590959\t80\tда\t2,875\t124,7594997595\t0,43162776536476\tда");
        row("does not withstand the I²t", b16 + " --let-through 100000",
            "0,66528\t1,46528\t156,966586590959\t80\tда\t2,875\t124,7594997595\t2,74980666101598\tнет");
        // Two verdicts differ here: the disconnection is ensured with 105 A against 50, yet over 5
        // s the conductor would need 1,65 and has 1. The warning is a third matter, the least
        // section by the rules, which is compared with the phase conductor.
        row("a PE below table 1.7.5, XLPE for 5 s", "--voltage 230 --length 40 --area 1,5 --pe-area 1 --ze 0,8 --breaker 10 --curve B --time 5 "
            "--insulation xlpe",
            "1,386\t2,186\t105,215004574565\t50\tда\t4,6\t109,66810966811\t1,64523008728447\tнет",
            "сечение PE 1 мм кв. меньше наименьшего по ПУЭ табл. 1.7.5 для фазного сечения 1,5 мм кв.: 1,5 мм кв.");
        row("extra-low voltage", "--voltage 36 --length 10 --area 2,5 --ze 0,1 --breaker 16 --curve B",
            "0,16632\t0,26632\t135,175728446981\t80\tда\t0,45\t21,043771043771\t\t",
            "фазное напряжение 36 В не больше 50 В: сверхнизкое напряжение, проверка отключения КЗ к нему не относится");
        // Here the protective conductor equals the phase conductor although it is over 35: 2 ×
        // 0,02079 / 150 × 100 = 0,02772. The halving belongs to the section command, which has to
        // choose it by itself.
        row("a large section's reactance", "--voltage 400 --phases 3 --length 100 --area 150 --ze 0,05 --breaker 250",
            "0,02772\t0,07772\t2971,4373092621\t2500\tда\t0,0923760430703401\t152,87172824798\t\t",
            "сечение больше 120 мм кв.: реактивное сопротивление линии, здесь не учтенное, уже не мало — ток КЗ завышен");
        // The permitted loop is smaller than the supply, so the longest line is given as 0 and not
        // as a negative length. The section command treats the same case as an error, while here
        // the check still has figures to show.
        row("not even at the start", "--voltage 230 --length 10 --area 2,5 --ze 2 --breaker 16",
            "0,16632\t2,16632\t106,170833487204\t160\tнет\t1,4375\t0\t\t",
            "защита не срабатывает даже в начале линии: Zs,max = 1,4375 Ом не больше Ze = 2 Ом");
        // An error names the option it is about.
        const auto fails = [](const char *name, const QString &line, const char *option, const char16_t *message) {
            // An error about a value names its option in each of these rows, so the helper takes
            // the option and the message apart and joins them as the program does.
            QTest::newRow(name) << line << QStringLiteral("ошибка: ") + QString::fromUtf8(option) + QStringLiteral(": ") + QString::fromUtf16(message)
                                << QString();
        };
        fails("U 0", "--voltage 0 --length 40 --area 2,5 --ze 0,8 --breaker 16", "--voltage", calc::kVoltageNotPositive);
        // Written out because the minus sign also brings a warning. Zero was accepted above, so
        // the limit lies between the two.
        QTest::newRow("L below 0") << "--voltage 230 --length -1 --area 2,5 --ze 0,8 --breaker 16"
                                   << QStringLiteral("ошибка: --length: ") + QString::fromUtf16(calc::kLengthNegative)
                                   << "отрицательное значение параметра --length: -1";
        fails("S 0", "--voltage 230 --length 40 --area 0 --ze 0,8 --breaker 16", "--area", calc::kAreaNotPositive);
        fails("Spe 0", c16 + " --pe-area 0", "--pe-area", calc::kPeAreaNotPositive);
        fails("Ze 0", "--voltage 230 --length 40 --area 2,5 --ze 0 --breaker 16", "--ze", calc::kSupplyLoopNotPositive);
        fails("Ik0 0", "--voltage 230 --length 40 --area 2,5 --ik 0 --breaker 16", "--ik", calc::kSupplyCurrentNotPositive);
        fails("In 0", "--voltage 230 --length 40 --area 2,5 --ze 0,8 --breaker 0", "--breaker", calc::kBreakerNotPositive);
        fails("Ia 0", "--voltage 230 --length 40 --area 2,5 --ze 0,8 --trip-current 0", "--trip-current", calc::kTripCurrentNotPositive);
        fails("t 0", c16 + " --time 0", "--time", calc::kTimeNotPositive);
        fails("E 0", c16 + " --let-through 0", "--let-through", calc::kLetThroughNotPositive);
        fails("c 0", c16 + " --cmin 0", "--cmin", calc::kCminOutOfRange);
        fails("c 1,01", c16 + " --cmin 1,01", "--cmin", calc::kCminOutOfRange);
        fails("p 0", c16 + " --resistivity 0 --alpha 0,004", "--resistivity", calc::kResistivityNotPositive);
        fails("pθ below 0", c16 + " --conductor-temp -300", "--conductor-temp", calc::kHotResistivityNotPositive);
        // The time is the option named, for it is what calls for the factor k that iron lacks. The
        // same holds for a resistivity given as a number, which belongs to no known material.
        fails("iron with a time", c16 + " --material железо --time 0,1", "--time", calc::kNoPeFactor);
        fails("an own resistivity with an I²t", c16 + " --resistivity 0,0175 --alpha 0,004 --let-through 1000", "--let-through", calc::kNoPeFactor);
        fails("not a number", c16 + " --cmin abc", "--cmin", kBadNumber);
    }
    void fault() { CompareBatchLine("fault", 9); }

    // A fault's values on lines of their own, the verdicts in words; the
    // usage errors of its choices of exactly one.
    void faultLines_data()
    {
        AddRunColumns();
        const QStringList c16 = {"fault", "--voltage", "230", "--length", "40", "--area", "2,5", "--ze", "0,8", "--breaker", "16"};
        // The three lines about the loop and its current do not depend on the curve or on the
        // thermal check, so the cases below share them and differ only in what follows.
        const QString loop = QStringLiteral("сопротивление петли линии\t0,66528\tОм\nсопротивление петли\t1,46528\tОм\n"
                                            "ток однофазного КЗ\t156,966586590959\tА\n");
        // Without a time or an energy the two lines about the thermal withstand are left out
        // altogether. In a batch their fields stay and are empty.
        QTest::newRow("C16, the worked example")
            << c16 << 0
            << loop + "ток срабатывания защиты\t160\tА\nотключение\tне обеспечено\nнаибольшее сопротивление петли\t1,4375\tОм\n"
                      "наибольшая длина линии\t38,3297258297258\tм\n"
            << "";
        QTest::newRow("B16 with a time")
            << c16 + QStringList{"--curve", "B", "--time", "0,1", "--insulation", "pvc"} << 0
            << loop + "ток срабатывания защиты\t80\tА\nотключение\tобеспечено\nнаибольшее сопротивление петли\t2,875\tОм\n"
                      "наибольшая длина линии\t124,7594997595\tм\nнаименьшее сечение PE\t0,43162776536476\tмм кв.\n"
                      "термическая стойкость PE\tобеспечена\n"
            << "";
        QTest::newRow("B16, the I²t not withstood")
            << c16 + QStringList{"--curve", "B", "--let-through", "100000"} << 0
            << loop + "ток срабатывания защиты\t80\tА\nотключение\tобеспечено\nнаибольшее сопротивление петли\t2,875\tОм\n"
                      "наибольшая длина линии\t124,7594997595\tм\nнаименьшее сечение PE\t2,74980666101598\tмм кв.\n"
                      "термическая стойкость PE\tне обеспечена\n"
            << "";
        // Status 1, since the option is known and its value is a number, only out of range. The
        // rows that follow are about combinations and end with 2.
        QTest::newRow("an error") << c16 + QStringList{"--cmin", "0"} << 1 << "" << "--cmin: " + QString::fromUtf16(calc::kCminOutOfRange) + u'\n';
        // Lacks both the supply and the protective device, so a row can add one of them and show
        // what is said about the other.
        const QStringList line = {"fault", "--voltage", "230", "--length", "40", "--area", "2,5"};
        const auto usage = [](const char *name, const QStringList &arguments, const QString &message) {
            QTest::newRow(name) << arguments << 2 << "" << Usage(message);
        };
        usage("no supply", line + QStringList{"--breaker", "16"}, "не задан ни --ze, ни --ik: нужен один из них");
        usage("Ze and Ik0", line + QStringList{"--ze", "0,8", "--ik", "300", "--breaker", "16"}, "заданы и --ze, и --ik: нужен только один из них");
        usage("no device", line + QStringList{"--ze", "0,8"}, "не задан ни --breaker, ни --trip-current: нужен один из них");
        usage("a breaker and a trip current", c16 + QStringList{"--trip-current", "100"},
              "заданы и --breaker, и --trip-current: нужен только один из них");
        usage("a time and an I²t", c16 + QStringList{"--time", "0,1", "--let-through", "1000"},
              "заданы и --time, и --let-through: нужен только один из них");
        usage("a curve of a trip current", line + QStringList{"--ze", "0,8", "--trip-current", "100", "--curve", "C"},
              "--curve задается только с --breaker");
        usage("an insulation without a time", c16 + QStringList{"--insulation", "xlpe"}, "--insulation задается только с --time или --let-through");
        usage("curve K", c16 + QStringList{"--curve", "K"}, "у параметра --curve нет значения «K»: есть B, C, D");
        usage("paper insulation", c16 + QStringList{"--insulation", "paper", "--time", "1"},
              "у параметра --insulation нет значения «paper»: есть pvc, xlpe, rubber");
        usage("a resistivity without its alpha", c16 + QStringList{"--resistivity", "0,0175"}, "--resistivity и --alpha задаются вместе");
        usage("a material and an alpha", c16 + QStringList{"--material", "медь", "--alpha", "0,004"},
              "задайте либо --material, либо --resistivity и --alpha");
        usage("no voltage", {"fault", "--length", "40", "--area", "2,5", "--ze", "0,8", "--breaker", "16"}, "не задан параметр --voltage");
        usage("a diameter", c16 + QStringList{"--diameter", "1"}, "команда fault не принимает параметр --diameter");
    }
    void faultLines() { CompareRun(); }

    // The factor k of every cell of the issue's table, by material and
    // insulation, PVC above 300 mm² apart: with E = k × k × 100 A²·s,
    // Smin = sqrt(E) / k is exactly 10 mm².
    void faultPeFactors()
    {
        // One metal with its three factors. The value for PVC changes with the section and so has
        // a second figure of its own; the other two insulations keep theirs.
        struct Conductor {
            const char *material;
            // The order must be that of the insulations' names below, because one index runs over
            // both.
            std::array<int, 3> k;  // pvc, xlpe, rubber
            int pvcAbove300;
        };
        const Conductor conductors[] = {{"медь", {115, 143, 141}, 103}, {"алюминий", {76, 94, 93}, 68}};
        const char *insulations[] = {"pvc", "xlpe", "rubber"};
        QString lines;
        int cells = 0;
        const auto add = [&](const char *material, const char *insulation, const char *area, int k) {
            // The first call of arg fills three places at once, and the second then fills the
            // remaining fourth. The energy for copper in PVC is 115 × 115 × 100 = 1322500, whose
            // root is 1150, and 1150 / 115 is 10. For the largest factor, 143, it still fits an
            // int easily.
            lines += QStringLiteral("fault --voltage 230 --length 10 --area 400 --pe-area %1 --ze 0,1 --breaker 16 --material %2 "
                                    "--insulation %3 --let-through %4\n")
                         .arg(QString::fromLatin1(area), QString::fromUtf8(material), QString::fromLatin1(insulation))
                         .arg(k * k * 100);
            ++cells;
        };
        for (const Conductor &conductor : conductors) {
            for (std::size_t i = 0; i < 3; ++i) {
                // 300 is the last section with the ordinary factor and 301 the first above it. The
                // pair shows that the limit itself belongs to the lower range.
                add(conductor.material, insulations[i], "300", conductor.k[i]);
                add(conductor.material, insulations[i], "301", i == 0 ? conductor.pvcAbove300 : conductor.k[i]);
            }
        }
        const Ran ran = RunCli({"--batch", "--separator", ","}, lines.toStdString());
        QCOMPARE(ran.status, 0);
        const QStringList printed = ran.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), cells);
        for (const QString &line : printed)
            QCOMPARE(line.section(u'\t', 7, 8), QStringLiteral("10\tда"));
        // Two metals, three insulations and two sections make 12. The count of lines above would
        // also agree if both were too few.
        QCOMPARE(cells, 12);
    }

    // Warnings go to standard error and leave the result and the status alone.
    void warnings_data()
    {
        AddRunColumns();
        // The blanks around the value are not repeated in the warning, and the result carries the
        // sign: 0,0175 × -10 = -0,175.
        QTest::newRow("negative length") << QStringList{"resistance", "--material", "медь", "--area", "1", "--length", " -10 "} << 0
                                         << "-0,175\n" << Warned("отрицательное значение параметра --length: -10");
        QTest::newRow("negative area, failed") << QStringList{"area", "--area", "-1"} << 1 << ""
                                               << Warned("отрицательное значение параметра --area: -1") + kBad + u'\n';
        // Minus zero is not below zero, so there is no warning, and the result is a plain 0
        // without a sign.
        QTest::newRow("minus zero") << QStringList{"area", "--diameter", "-0"} << 0 << "0\n" << "";
        // 0,2 mm is still a thin wire and draws no warning; the 0,3 of the next row does. The
        // results show the line through both, (d − 0,005) / 0,034: 0,195 / 0,034 = 5,735.
        QTest::newRow("fusing, thin wire") << QStringList{"fusing-current", "--material", "медь", "--diameter", "0,2"} << 0
                                           << "5,73529411764706\n" << "";
        QTest::newRow("fusing, thick wire") << QStringList{"fusing-current", "--material", "медь", "--diameter", "0,3"} << 0
                                            << "8,67647058823529\n"
                                            << Warned("диаметр больше 0,2 мм: формула плавления верна для тонких проволочек до 0,2 мм");
        // Here the diameter is the result, 2 × 0,127 + 0,005 = 0,259, and not an input, but the
        // same limit holds for it. The limit in the text follows the separator of the run.
        QTest::newRow("fusing, computed thick wire") << QStringList{"fusing-diameter", "--material", "железо", "--current", "2", "--separator", "."}
                                                     << 0 << "0.259\n"
                                                     << Warned("диаметр больше 0.2 мм: формула плавления верна для тонких проволочек до 0.2 мм");
    }
    void warnings() { CompareRun(); }

    // One Result computed into batch line after batch line holds only the
    // last answer: nothing of an earlier one (fields, warnings, error) remains.
    void reusedResult()
    {
        // The order matters: a line with a warning is followed by an error, an error by many
        // fields, a list or table by a single value. Whatever a line leaves behind is something
        // the next one does not have, so a remnant would show.
        const QList<QStringList> requests = {
            {"fusing-current", "--material", "медь", "--diameter", "0,3"},
            {"area", "--area", "-1"},
            {"heater", "--power", "2000", "--voltage", "220"},
            {"resistance", "--material", "медь", "--diameter", "0,5", "--length", "10", "--explain"},
            {"gauge", "--awg", "99"},
            {"gauge", "--list", "swg"},
            {"section", "--current", "16", "--laying", "pipe", "--voltage", "230", "--length", "40"},
            {"area", "--diameter", "1,5"},
            {"section", "--table", "cables"},
            {"area", "--diameter", "1"},
            {"gauge", "--list", "awg"},
            {"section", "--current", "1", "--laying", "open"},
            {"fusing-current", "--material", "медь", "--diameter", "0,1"},
        };
        // Lives through the whole loop, as the batch reader's does from line to line, while a new
        // one is made for each request as the standard to compare with.
        cli::Result reused;
        for (const QStringList &arguments : requests) {
            const cli::Invocation invocation = cli::ReadArguments(arguments);
            QCOMPARE(invocation.usageError, QString());
            cli::Result fresh;
            // Both are computed from the same request. They can differ only in what the reused one
            // held before.
            cli::ComputeBatchLine(invocation.request, u',', fresh);
            cli::ComputeBatchLine(invocation.request, u',', reused);
            QCOMPARE(reused.computed, fresh.computed);
            QCOMPARE(reused.error, fresh.error);
            // The sizes are compared first and a mismatch ends the test, so the loop below cannot
            // read beyond the shorter list.
            QCOMPARE(reused.fields.size(), fresh.fields.size());
            for (std::size_t i = 0; i < fresh.fields.size(); ++i) {
                QCOMPARE(QStringView(reused.fields[i].label), QStringView(fresh.fields[i].label));
                QCOMPARE(QStringView(reused.fields[i].value.View()), QStringView(fresh.fields[i].value.View()));
                QCOMPARE(QStringView(reused.fields[i].unit), QStringView(fresh.fields[i].unit));
            }
            QCOMPARE(reused.listing, fresh.listing);
            QCOMPARE(reused.warnings, fresh.warnings);
            QCOMPARE(reused.working, fresh.working);
        }
    }

    // The working comes before the unchanged result lines, each beginning "# ".
    void explain_data()
    {
        // The lines of the working are listed without the "# " that the program puts before each;
        // the body of the test adds it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("working");
        QTest::newRow("resistance") << QStringList{"resistance", "--material", "медь", "--diameter", "0,5", "--length", "10"}
                                    << QStringList{"R = 1,27 × p × L / (d × d)", "p = 0,0175 Ом·мм кв./м", "d = 0,5 мм", "L = 10 м",
                                                   "d × d = 0,25", "1,27 × p = 0,022225", "1,27 × p × L = 0,22225", "R = 0,889 Ом"};
        QTest::newRow("temperature") << QStringList{"temperature", "--resistance", "2", "--alpha", "0,004", "--temperature", "68"}
                                     << QStringList{"Rt = ((t − 18) × a + 1) × R", "a = 0,004 1/град. по С", "R = 2 Ом", "t = 68 град. по С",
                                                    "t − 18 = 50", "(t − 18) × a = 0,2", "(t − 18) × a + 1 = 1,2", "Rt = 2,4 Ом"};
        // For a metric size the area is the given figure and the diameter is derived, so the order
        // is the reverse of the gauges', which compute the diameter first.
        QTest::newRow("metric size: S before d") << QStringList{"gauge", "--metric", "2,5"}
                                                 << QStringList{"d = sqrt(1,27 × S)", "S = 2,5 мм кв.", "d = 1,78185296812055 мм"};
        // 4/0 appears in the formula as its number, -3. With a material the working goes on to the
        // resistance of one metre, using the same formula as the resistance command with a length
        // of 1.
        QTest::newRow("gauge") << QStringList{"gauge", "--awg", "4/0", "--material", "медь"}
                               << QStringList{"d = 0,127 × r; r = 92 ^ ((36 − n) / 39); S = (d × d) × 0,785", "n = -3",
                                              "(36 − n) / 39 = 1", "r = 92", "d = 11,684 мм", "S = 107,16494696 мм кв.",
                                              "R1 = 1,27 × p × 1 / (d × d)", "p = 0,0175 Ом·мм кв./м", "R1 = 0,000162801601595642 Ом"};
        QTest::newRow("gauge in kcmil") << QStringList{"gauge", "--awg", "300kcmil"}
                                        << QStringList{"d = 0,0254 × sqrt(1000 × N); S = (d × d) × 0,785", "N = 300",
                                                       "1000 × N = 300000", "sqrt(1000 × N) = 547,722557505166",
                                                       "d = 13,9121529606312 мм", "S = 151,93518 мм кв."};
        QTest::newRow("heater") << QStringList{"heater", "--power", "1000", "--voltage", "220"}
                                << QStringList{"I = P / U; Rг = (U × U) / P; R18 = Rг / ((700 − 18) × a + 1)",
                                               "L = ((d × d) × (0,785 × R18)) / p; q = P / (((3,14 × d) × L) × 10)",
                                               "P = 1000 Вт", "U = 220 В", "p = 1,1 Ом·мм кв./м", "a = 0,00017 1/град. по С",
                                               "I = 4,54545454545455 А", "Rг = 48,4 Ом", "(700 − 18) × a + 1 = 1,11594",
                                               "R18 = 43,3715074287148 Ом", "диаметр по таблице = 0,65 мм", "d = 0,65 мм",
                                               "L = 13,0770023477965 м", "q = 3,74669890650591 Вт/см кв."};
        // The two neighbours are shown first, then the comparison that decides: 0,25 is not less
        // than 0,232134, so the thicker one, 24, is nearer. Only then are the figures of the
        // chosen size derived.
        QTest::newRow("gauge matched") << QStringList{"gauge", "--to", "awg", "--diameter", "0,5"}
                                       << QStringList{"диаметр провода d0 = 0,5 мм",
                                                      "сравниваются диаметры: d1 — ближайший размер не тоньше провода; d2 — не толще",
                                                      "d1 (размер 24) = 0,510559227062572 мм", "d2 (размер 25) = 0,454666121996703 мм",
                                                      "d0 × d0 = 0,25", "d1 × d2 = 0,232133983818174", "d0 × d0 ≥ d1 × d2: размер 24",
                                                      "d = 0,127 × r; r = 92 ^ ((36 − n) / 39); S = (d × d) × 0,785", "n = 24",
                                                      "(36 − n) / 39 = 0,307692307692308", "r = 4,02015139419348",
                                                      "d = 0,510559227062572 мм", "S = 0,204626518605904 мм кв."};
        // With a direction given there is nothing to weigh, so one line states the rule in place
        // of the products. Areas are compared because a metric series is asked for.
        QTest::newRow("gauge matched by area, down") << QStringList{"gauge", "--to", "metric", "--area", "3", "--round", "down"}
                                                     << QStringList{"площадь провода S0 = 3 мм кв.",
                                                                    "сравниваются площади: S1 — ближайший размер не тоньше провода; S2 — не толще",
                                                                    "S1 (размер 4) = 4 мм кв.", "S2 (размер 2,5) = 2,5 мм кв.",
                                                                    "размер 2,5: ближайший не толще провода", "d = sqrt(1,27 × S)",
                                                                    "S = 2,5 мм кв.", "d = 1,78185296812055 мм"};
        // A failure keeps the steps up to the point where it happened. There is no thicker size
        // than 12,7 for a wire of 20 mm, so the working ends with the neighbour that was found.
        QTest::newRow("gauge outside the series") << QStringList{"gauge", "--to", "swg", "--diameter", "20"}
                                                  << QStringList{"диаметр провода d0 = 20 мм",
                                                                 "сравниваются диаметры: d1 — ближайший размер не тоньше провода; d2 — не толще",
                                                                 "размера не тоньше провода в ряду нет", "d2 (размер 7/0) = 12,7 мм"};
        // The resistances can still be computed; then 8,7 A has no diameter in the table, and the
        // lines stop before d.
        QTest::newRow("failed heater") << QStringList{"heater", "--power", "2000", "--voltage", "230"}
                                       << QStringList{"I = P / U; Rг = (U × U) / P; R18 = Rг / ((700 − 18) × a + 1)",
                                                      "L = ((d × d) × (0,785 × R18)) / p; q = P / (((3,14 × d) × L) × 10)",
                                                      "P = 2000 Вт", "U = 230 В", "p = 1,1 Ом·мм кв./м", "a = 0,00017 1/град. по С",
                                                      "I = 8,69565217391304 А", "Rг = 26,45 Ом", "(700 − 18) × a + 1 = 1,11594",
                                                      "R18 = 23,7019911464774 Ом"};
        QTest::newRow("failed resistance") << QStringList{"resistance", "--material", "медь", "--diameter", "0", "--length", "10"}
                                           << QStringList{"R = 1,27 × p × L / (d × d)", "p = 0,0175 Ом·мм кв./м", "d = 0 мм", "L = 10 м",
                                                          "d × d = 0", "1,27 × p = 0,022225", "1,27 × p × L = 0,22225"};
        // An input that could not be read has no line. The material's coefficient was already
        // known, so it is shown, and the working ends there.
        QTest::newRow("unread input") << QStringList{"length", "--resistance", "x", "--area", "1", "--material", "медь"}
                                      << QStringList{"L = (R × S) / p", "p = 0,0175 Ом·мм кв./м"};
        // The diameter is given, so the line with the table's figure is missing. A turn of
        // sqrt(34,54² + 3²) = 34,67 mm goes 47,8 times into 1657,6 mm, and at a pitch of 3 the
        // coil is 143,4 mm long.
        QTest::newRow("coil") << QStringList{"heater", "--power", "500", "--voltage", "36", "--mandrel", "10", "--pitch", "3", "--diameter", "1"}
                              << QStringList{"I = P / U; Rг = (U × U) / P; R18 = Rг / ((700 − 18) × a + 1)",
                                             "L = ((d × d) × (0,785 × R18)) / p; q = P / (((3,14 × d) × L) × 10)",
                                             "P = 500 Вт", "U = 36 В", "p = 1,1 Ом·мм кв./м", "a = 0,00017 1/град. по С",
                                             "I = 13,8888888888889 А", "Rг = 2,592 Ом", "(700 − 18) × a + 1 = 1,11594",
                                             "R18 = 2,32270552180225 Ом", "d = 1 мм", "L = 1,65756712237706 м",
                                             "q = 9,60658947925166 Вт/см кв.",
                                             "Dm = D + d; t = sqrt(((3,14 × Dm) × (3,14 × Dm)) + (s × s))", "N = (L × 1000) / t; l = N × s",
                                             "D = 10 мм", "s = 3 мм", "Dm = 11 мм", "3,14 × Dm = 34,54 мм", "t = 34,6700389385417 мм",
                                             "N = 47,8097854264128", "l = 143,429356279239 мм"};
        // The factor k is the root of 3, and the percentage gets a formula line of its own only
        // because a voltage is given. It reminds the reader that the voltage is the one between
        // phases.
        QTest::newRow("drop, three phases") << QStringList{"drop", "--current", "10", "--length", "20", "--area", "1,5", "--phases", "3", "--voltage", "400"}
                                            << QStringList{"R1 = p × L / S; ΔU = (sqrt(3) × I) × R1; Pп = ((I × I) × R1) × 3", "I = 10 А",
                                                           "L = 20 м", "S = 1,5 мм кв.", "p = 0,0175 Ом·мм кв./м", "R1 = 0,233333333333333 Ом",
                                                           "k = 1,73205080756888", "ΔU = 4,04145188432738 В", "Pп = 70 Вт",
                                                           "ΔU% = (ΔU / U) × 100; U — линейное напряжение (между фазами)", "U = 400 В",
                                                           "ΔU% = 1,01036297108185 %"};
        // Each section tried is shown with its rating or its drop: 15 A is too little and 17
        // enough, 6,49 % too much and 3,90 enough. The last line names the demand that decided,
        // here the drop.
        QTest::newRow("section, moved up by the drop")
            << QStringList{"section", "--current", "16", "--laying", "pipe", "--wires", "3", "--voltage", "230", "--length", "40", "--breaker", "16"}
            << QStringList{"Iдоп = Iтабл × kN × k4 × kt; kt = sqrt((65 − t) / (65 − t0)) с двумя знаками после запятой",
                           "сечение по нагреву — наименьшее с Iдоп ≥ max(I; Iн)",
                           "R1 = p × L / S; ΔU = (2 × I) × R1; ΔU% = (ΔU / U) × 100; сечение по потере напряжения — наименьшее не меньше "
                           "сечения по нагреву с ΔU% ≤ ΔU% доп.",
                           "I = 16 А", "U = 230 В", "число проводов в трубе N = 3", "t = 25 град. по С", "L = 40 м", "ΔU% доп. = 5 %",
                           "Iн = 16 А",
                           "таблица «Допустимый длительный ток проводов с резиновой и поливинилхлоридной изоляцией» (медь)",
                           "столбец: Три одножильных в трубе", "kN = 1", "k4 = 1", "t0 = 25 град. по С", "sqrt((65 − t) / (65 − t0)) = 1",
                           "kt = 1", "k = kN × k4 × kt = 1", "Iдоп (S = 1 мм кв.) = 15 А", "Iдоп (S = 1,5 мм кв.) = 17 А",
                           "сечение по нагреву = 1,5 мм кв.", "p = 0,0175 Ом·мм кв./м", "ΔU% (S = 1,5 мм кв.) = 6,49275362318841 %",
                           "ΔU% (S = 2,5 мм кв.) = 3,89565217391304 %", "сечение по потере напряжения = 2,5 мм кв.", "Iдоп = 25 А",
                           "ΔU = 8,96 В", "ΔU% = 3,89565217391304 %", "сечение = 2,5 мм кв.",
                           "определяющее условие: потеря напряжения"};
        // The breaker's 40 A exceed the load's 36,1, so the line with the maximum appears. sqrt(35
        // / 50) = 0,8367 is rounded to 0,84 before it is used, and 49 × 0,84 = 41,16 is the first
        // rating to reach 40.
        QTest::newRow("section by power, three phases, in ground at 30 °C")
            << QStringList{"section", "--power", "20000", "--voltage", "400", "--phases", "3", "--cos", "0,8", "--laying", "ground", "--ambient", "30",
                           "--breaker", "40"}
            << QStringList{"I = P / ((sqrt(3) × U) × cos φ); U — линейное напряжение (между фазами)",
                           "Iдоп = Iтабл × kN × k4 × kt; kt = sqrt((65 − t) / (65 − t0)) с двумя знаками после запятой",
                           "сечение по нагреву — наименьшее с Iдоп ≥ max(I; Iн)", "P = 20000 Вт", "U = 400 В", "cos φ = 0,8",
                           "t = 30 град. по С", "Iн = 40 А", "I = 36,0843918243516 А",
                           "таблица «Допустимый длительный ток кабелей с резиновой или пластмассовой изоляцией» (медь)",
                           "столбец: Трехжильный в земле", "kN = 1", "k4 = 1", "t0 = 15 град. по С",
                           "sqrt((65 − t) / (65 − t0)) = 0,836660026534076", "kt = 0,84", "k = kN × k4 × kt = 0,84", "max(I; Iн) = 40 А",
                           "Iдоп (S = 1,5 мм кв.) = 22,68 А", "Iдоп (S = 2,5 мм кв.) = 31,92 А", "Iдоп (S = 4 мм кв.) = 41,16 А",
                           "сечение по нагреву = 4 мм кв.", "Iдоп = 41,16 А", "сечение = 4 мм кв.",
                           "определяющее условие: нагрев"};
        // When no section is enough, the whole column is shown down to its last rating, 122 A
        // against the 130 needed, so the reader can see that nothing was passed over.
        QTest::newRow("section beyond the column")
            << QStringList{"section", "--current", "130", "--laying", "pipe", "--wires", "4", "--ambient", "50", "--material", "aluminium"}
            << QStringList{"Iдоп = Iтабл × kN × k4 × kt; kt = sqrt((65 − t) / (65 − t0)) с двумя знаками после запятой",
                           "сечение по нагреву — наименьшее с Iдоп ≥ I", "I = 130 А", "число проводов в трубе N = 4",
                           "t = 50 град. по С",
                           "таблица «Допустимый длительный ток проводов с резиновой и поливинилхлоридной изоляцией» (алюминий)",
                           "столбец: Четыре одножильных в трубе", "kN = 1", "k4 = 1", "t0 = 25 град. по С",
                           "sqrt((65 − t) / (65 − t0)) = 0,612372435695795", "kt = 0,61", "k = kN × k4 × kt = 0,61",
                           "Iдоп (S = 2,5 мм кв.) = 11,59 А", "Iдоп (S = 4 мм кв.) = 14,03 А", "Iдоп (S = 6 мм кв.) = 18,3 А",
                           "Iдоп (S = 10 мм кв.) = 23,79 А", "Iдоп (S = 16 мм кв.) = 33,55 А", "Iдоп (S = 25 мм кв.) = 42,7 А",
                           "Iдоп (S = 35 мм кв.) = 51,85 А", "Iдоп (S = 50 мм кв.) = 73,2 А", "Iдоп (S = 70 мм кв.) = 85,4 А",
                           "Iдоп (S = 95 мм кв.) = 106,75 А", "Iдоп (S = 120 мм кв.) = 122 А"};
        QTest::newRow("drop") << QStringList{"drop", "--current", "10", "--length", "20", "--area", "1,5"}
                              << QStringList{"R1 = p × L / S; ΔU = (2 × I) × R1; Pп = ((I × I) × R1) × 2", "I = 10 А", "L = 20 м",
                                             "S = 1,5 мм кв.", "p = 0,0175 Ом·мм кв./м", "R1 = 0,233333333333333 Ом", "k = 2",
                                             "ΔU = 4,66666666666667 В", "Pп = 46,6666666666667 Вт"};
    }
    // The fault's working: the formulas, the values read, each step, the verdict.
    void explainFault()
    {
        // The same case as the first row of the fault table, so the steps here explain the figures
        // expected there.
        const QStringList arguments = {"fault", "--voltage", "230", "--length", "40", "--area", "2,5", "--ze", "0,8", "--breaker", "16"};
        const Ran plain = RunCli(arguments);
        const Ran explained = RunCli(arguments + QStringList{"--explain"});
        QString expected;
        // The formulas come first, then the inputs with the defaults filled in, such as 65 °C and
        // a protective conductor equal to the phase. The derived steps follow, and the verdict is
        // the last line.
        for (const char *line : {"pθ = ((θ − 18) × a + 1) × p; z = (pθ / S) + (pθ / Spe); Zл = z × L", "Ia = m × Iн; m = 5 (B), 10 (C), 20 (D)",
                                 "Zs = Ze + Zл; Ik = (c × U0) / Zs; отключение обеспечено при Ik ≥ Ia",
                                 "Zs,max = (c × U0) / Ia; Lmax = (Zs,max − Ze) / z", "U = 230 В", "L = 40 м", "S = 2,5 мм кв.",
                                 "Spe = 2,5 мм кв.", "p = 0,0175 Ом·мм кв./м", "a = 0,004 1/град. по С", "θ = 65 град. по С", "Ze = 0,8 Ом",
                                 "Iн = 16 А", "c = 1", "U0 = 230 В", "pθ = 0,02079 Ом·мм кв./м", "m = 10", "Ia = 160 А", "z = 0,016632 Ом/м",
                                 "Zл = 0,66528 Ом", "Zs = 1,46528 Ом", "Ik = 156,966586590959 А", "Zs,max = 1,4375 Ом",
                                 "Lmax = 38,3297258297258 м", "отключение не обеспечено"})
            expected += QStringLiteral("# ") + QString::fromUtf8(line) + u'\n';
        QCOMPARE(explained.status, 0);
        // The plain run supplies the rest of the expectation: --explain may only add lines in
        // front and must leave the result as it was.
        QCOMPARE(explained.out, expected + plain.out);
    }
    void explain()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, working);
        const Ran plain = RunCli(arguments);
        const Ran explained = RunCli(arguments + QStringList{"--explain"});
        // The working must not change the outcome. For a calculation that fails, the plain output
        // is empty and the working alone stands on standard output.
        QCOMPARE(explained.status, plain.status);
        QString expected;
        for (const QString &line : working)
            expected += QStringLiteral("# ") + line + u'\n';
        QCOMPARE(explained.out, expected + plain.out);
    }

    // The working ends where the calculation does: its last value is the
    // result (the field named, or the one result of a calculation of the
    // windows), and every figure the result shows is in it.
    void workingEndsInTheResult_data()
    {
        // The second column is the label of the field that the working must end with. A
        // calculation of the windows has one result without a label, which the empty default
        // stands for.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("result");
        const auto row = [](const char *name, const QStringList &arguments, const char *result = "") {
            QTest::newRow(name) << arguments << QString::fromUtf8(result);
        };
        row("resistance d", {"resistance", "--material", "медь", "--diameter", "0,5", "--length", "10"});
        row("resistance S", {"resistance", "--resistivity", "0,0175", "--area", "3", "--length", "1"});
        row("temperature", {"temperature", "--resistance", "0,889", "--material", "медь", "--temperature", "68"});
        row("length d", {"length", "--resistance", "0,889", "--diameter", "0,5", "--material", "медь"});
        row("length S", {"length", "--resistance", "1", "--area", "2,5", "--resistivity", "0,0281"});
        row("area of d", {"area", "--diameter", "2"});
        row("diameter of S", {"area", "--area", "1"});
        row("current d", {"current", "--density", "3", "--diameter", "1"});
        row("current S", {"current", "--density", "3", "--area", "2,5"});
        row("fusing current", {"fusing-current", "--material", "медь", "--diameter", "0,1"});
        row("diameter", {"diameter", "--current", "10", "--density", "2"});
        row("fusing diameter", {"fusing-diameter", "--fusing-coefficient", "0,034", "--current", "2"});
        row("gauge AWG with material", {"gauge", "--awg", "24", "--material", "медь"}, "сопротивление 1 м");
        row("gauge SWG", {"gauge", "--swg", "18"}, "площадь");
        row("gauge kcmil with material", {"gauge", "--awg", "500", "--material", "алюминий"}, "сопротивление 1 м");
        row("gauge metric", {"gauge", "--metric", "2,5"}, "диаметр");
        row("gauge matched by diameter", {"gauge", "--to", "swg", "--diameter", "1", "--round", "up"}, "площадь");
        row("gauge matched by area, own p", {"gauge", "--to", "metric", "--area", "3", "--resistivity", "0,0281"}, "сопротивление 1 м");
        row("heater from the table", {"heater", "--power", "1000", "--voltage", "220"}, "поверхностная нагрузка");
        row("heater of a given wire", {"heater", "--power", "500", "--voltage", "36", "--diameter", "1", "--material", "константан"},
            "поверхностная нагрузка");
        row("heater with its coil", {"heater", "--power", "1000", "--voltage", "220", "--mandrel", "4"}, "длина спирали при шаге 2 × d");
        row("coil at a pitch", {"heater", "--power", "500", "--voltage", "36", "--diameter", "1", "--mandrel", "10", "--pitch", "3"},
            "длина спирали");
        row("drop", {"drop", "--current", "10", "--length", "20", "--diameter", "1"}, "потери");
        row("drop in per cent, three phases", {"drop", "--current", "16", "--length", "50", "--area", "2,5", "--phases", "3", "--voltage", "400"},
            "падение в процентах");
        row("section by heating", {"section", "--current", "23", "--laying", "air", "--cores", "4"}, "сечение");
        row("section by drop, seven wires", {"section", "--power", "9000", "--voltage", "230", "--laying", "pipe", "--wires", "7",
                                             "--length", "30", "--max-drop", "2,5"}, "сечение");
        row("section, three phases, breaker", {"section", "--current", "40", "--laying", "open", "--phases", "3", "--voltage", "400",
                                               "--length", "20", "--breaker", "50", "--material", "алюминий"}, "сечение");
        row("section by disconnection, a motor's efficiency",
            {"section", "--power", "11000", "--voltage", "400", "--phases", "3", "--cos", "0,85", "--efficiency", "0,875", "--laying",
             "air", "--length", "50", "--breaker", "25", "--ik", "1000"}, "сечение");
        row("fault", {"fault", "--voltage", "230", "--length", "40", "--area", "2,5", "--ze", "0,8", "--breaker", "16"},
            "наибольшая длина линии");
        row("fault, three phases, Ik0, a fuse, the time", {"fault", "--voltage", "400", "--phases", "3", "--length", "30", "--area", "4",
                                                          "--ik", "500", "--trip-current", "100", "--time", "0,4"}, "наименьшее сечение PE");
        row("fault, the I²t, aluminium in XLPE", {"fault", "--voltage", "230", "--length", "30", "--area", "16", "--pe-area", "10",
                                                  "--material", "aluminium", "--ze", "0,3", "--breaker", "40", "--curve", "B",
                                                  "--let-through", "50000", "--insulation", "xlpe"}, "наименьшее сечение PE");
    }
    void workingEndsInTheResult()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, result);
        const QStringList explained = arguments + QStringList{"--explain"};  // the request holds views of them
        // Compute is called directly, without the text output, so that labels, values and units
        // can be told apart without taking printed lines to pieces.
        const cli::Invocation invocation = cli::ReadArguments(explained);
        QCOMPARE(invocation.usageError, QString());
        const cli::Result computed = cli::Compute(invocation.request, u',', invocation.explain);
        QVERIFY(computed.computed);
        // "name = value unit": the value.
        QStringList values;
        // What follows the last " = " is taken up to the first blank, which drops the unit: "R =
        // 0,889 Ом" gives 0,889. A closing verdict has no such sign and is passed over, so the
        // last value is the last figure computed. Words picked up from formula lines do no harm.
        for (const QString &line : computed.working)
            if (line.contains(QStringLiteral(" = ")))
                values << line.section(QStringLiteral(" = "), -1).section(u' ', 0, 0);
        QVERIFY(!values.isEmpty());
        // Two things are asked of the fields: the named one must equal the last figure, and each
        // figure with a unit, or without a label, must occur somewhere in the working. Names such
        // as the series have neither and are left out.
        for (const cli::Field &field : computed.fields) {
            const QString label = QStringView(field.label).toString(), value = QStringView(field.value.View()).toString();
            if (label == result)
                QCOMPARE(values.back(), value);
            if (label.isEmpty() || !field.unit.empty())
                QVERIFY2(values.contains(value), qPrintable(label));
        }
    }

    // Every size's printed diameter and printed area, given back, is that
    // size whatever the round mode.
    void printedFiguresMapBack_data()
    {
        // Nine rows, each series in each mode. The figures themselves come from the program's own
        // list when the test runs.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("round");
        for (const char *series : {"awg", "swg", "metric"})
            for (const char *round : {"nearest", "up", "down"})
                QTest::addRow("%s, %s", series, round) << QString::fromLatin1(series) << QString::fromLatin1(round);
    }
    void printedFiguresMapBack()
    {
        QFETCH(QString, series);
        QFETCH(QString, round);
        const QStringList sizes = RunCli({"gauge", "--list", series}).out.split(u'\n', Qt::SkipEmptyParts);
        // Guards against an empty or shortened list, over which the loop below would pass without
        // checking anything. The shortest series has 30 sizes.
        QVERIFY(sizes.size() >= 30);
        for (const QString &size : sizes) {
            const QStringList cells = size.split(u'\t');  // series, size, diameter, area
            // Each size is given back twice, once by its diameter and once by its area. In
            // printing, both lose the digits after the fifteenth, so they may lie a trace to
            // either side of the exact size.
            for (const auto &[option, figure] : {std::pair{"--diameter", cells[2]}, std::pair{"--area", cells[3]}}) {
                const Ran ran = RunCli({"gauge", "--to", series, option, figure, "--round", round});
                // The second line of the answer names the size. value() gives an empty string
                // where a failed run has no such line, so the message with the run's output is
                // shown and the index cannot go out of range.
                QVERIFY2(ran.out.split(u'\n').value(1) == QStringLiteral("размер\t") + cells[1],
                         qPrintable(size + u' ' + QString::fromLatin1(option) + QStringLiteral(": ") + ran.out + ran.err));
            }
        }
    }

    // Each manual page names every command and every option of the grammar's table.
    void manualNamesTheVocabulary_data()
    {
        // The paths of the two pages are put in by the build. Reading the source of the page needs
        // no formatter on the machine that runs the test.
        QTest::addColumn<QString>("path");
        QTest::newRow("English") << QStringLiteral(VELTARIN_CALC_MANUAL);
        QTest::newRow("Russian") << QStringLiteral(VELTARIN_CALC_MANUAL_RU);
    }
    void manualNamesTheVocabulary()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Its text without roff's font changes and with its escaped hyphens as hyphens.
        const QString manual = QString::fromUtf8(file.readAll())
                                   .remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")))
                                   .replace(QStringLiteral("\\-"), QStringLiteral("-"));
        // A name must stand alone: a letter, digit or hyphen directly before or after it rules the
        // place out, so that a short word like "up" is not found inside a longer one. The start
        // and end of the text count as borders too.
        const auto names = [&manual](const QString &word) {
            return manual.contains(QRegularExpression(QStringLiteral("(^|[^-\\w])") + QRegularExpression::escape(word) +
                                                      QStringLiteral("($|[^-\\w])")));
        };
        // A command must have an entry of its own, its name in bold alone on a line. Being
        // mentioned somewhere in the text is enough for the options but not here.
        for (const cli::CommandEntry &command : cli::Commands())
            QVERIFY2(manual.contains(QStringLiteral("\n.B ") + command.name.toString() + u'\n'), qPrintable(command.name.toString()));
        for (const char *topic : {"materials", "table heating", "table copper"})
            QVERIFY2(names(QString::fromLatin1(topic)), topic);
        for (std::size_t index = 0; index < cli::Options().size(); ++index) {
            const cli::OptionEntry &option = cli::Options()[index];
            QCOMPARE(cli::Index(option.option), index);  // the table in the enum's order, as EntryOf reads it
            QVERIFY2(names(option.name.toString()), qPrintable(option.name.toString()));
            // The words an option accepts belong to the vocabulary as well. An option with a free
            // value has no choices, and the loop does nothing.
            for (const cli::ChoiceEntry &choice : option.choices)
                QVERIFY2(names(choice.word.toString()), qPrintable(choice.word.toString()));
        }
    }

    // What the help must tell beside the formulas, as the user needs it.
    void helpSays_data()
    {
        QTest::addColumn<QStringList>("topic");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const QStringList &topic, const char *text) {
            QTest::newRow(name) << topic << QString::fromUtf8(text);
        };
        const QStringList fault = {"fault", "--help"}, section = {"section", "--help"};
        // The texts are searched with their line breaks, so a paragraph of the help that is merely
        // wrapped anew will fail here and has to be changed in both places.
        row("65 °C", fault, "Температура проводника θ по умолчанию 65 град. по С:\n"
                            "линия, нагруженная до допустимого тока таблиц ПУЭ");
        row("XLPE 90", fault, "кабель с изоляцией из сшитого\nполиэтилена (XLPE) — 90");
        row("the safer answer", fault, "Чем выше температура, тем меньше ток КЗ: большая температура\nдает более надежный ответ");
        row("the curves' m", fault, "Ia = m × Iн, m = 5, 10, 20 для характеристик B, C, D");
        row("1,2 × Ii", fault, "с мгновенным расцепителем, настроенным на Ii\n(ГОСТ Р 50030.2, допуск ±20 %), задайте 1,2 × Ii");
        row("table 1.7.1", fault, "  U0 127 В: 0,8 с; 220 В: 0,4 с; 380 В: 0,2 с; больше 380 В: 0,1 с;\n"
                                  "  5 с для распределительных цепей.");
        row("the k table", fault, "медь 115 (pvc), 143 (xlpe), 141 (rubber); алюминий 76, 94, 93; pvc при Spe больше 300 мм кв.:\n"
                                  "медь 103, алюминий 68");
        row("nine fields", fault, "С --batch строка из девяти полей");
        // What --power means depends on whether an efficiency is given: the power delivered with
        // it, the power taken up without it. Both sentences are required, because a user who mixes
        // them up gets too small a current.
        row("the power with η", section, "P — мощность, которую нагрузка отдает (номинальная мощность\nдвигателя)");
        row("the power without η", section, "без него P — мощность, которую нагрузка потребляет");
        row("ten fields", section, "С --batch строка из десяти полей");
        row("the efficiency's option", section, "--efficiency η             КПД нагрузки, больше 0 и не больше 1, по умолчанию 1");
        row("the program's list", {"--help"}, "  fault            Отключение однофазного КЗ в конце линии");
    }
    void helpSays()
    {
        QFETCH(QStringList, topic);
        QFETCH(QString, text);
        const Ran help = RunCli(topic);
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains(text), qPrintable(text));
    }

    // Old and new commands in one batch: one line each, values tab-separated,
    // warnings naming their line.
    void batchOfNewCommands()
    {
        // The batch mixes what may be a line with what may not: a listing and a working are
        // refused, each with its message, and the lines after them are still computed.
        const Ran ran = RunCli({"--batch"}, "area --diameter 2\n"
                                            "gauge --awg 24 --material медь\n"
                                            "\n"
                                            "heater --power 1000 --voltage 220 --diameter 0,3\n"
                                            "drop --current 10 --length 20 --area 1,5 --phases 3\n"
                                            "gauge --list awg\n"
                                            "drop --current 10 --length 20 --area 1,5 --explain\n"
                                            "heater --power 2000 --voltage 220\n"
                                            "heater --power 1000 --voltage 220 --mandrel 4\n");
        // Three of the nine lines fail, which is enough for status 1. The warning of the thin wire
        // would not have changed it.
        QCOMPARE(ran.status, 1);
        QCOMPARE(ran.out.split(u'\n'),
                 QStringList({"3,14", "AWG\t24\t0,510559227062572\t0,204626518605904\t0,0852608211235854", "",
                              "4,54545454545455\t48,4\t43,3715074287148\t0,3\t2,785633636217\t38,108784711081",
                              "4,04145188432738\t70", "ошибка: --list в строке пакета не задается",
                              "ошибка: в строке пакета допустим только расчет: команда и ее параметры",
                              "ошибка: " + QString::fromUtf16(calc::kBeyondHeatingTable),
                              "4,54545454545455\t48,4\t43,3715074287148\t0,65\t13,0770023477965\t3,74669890650591\t4,65\t"
                              "892,094807383164\t1159,72324959811",
                              ""}));
        // The number in the warning counts the blank line too, so it is 4 for the third
        // calculation. It is the line as an editor would number it, and the matching line of the
        // output.
        QCOMPARE(ran.err, Warned("строка 4: диаметр тоньше, чем по таблице нагревательных элементов для тока 4,54545454545455 А: 0,65 мм"));
    }

    // Mistakes of the command line found wherever they stand; inputs echoed
    // with their control characters escaped.
    void moreUsageErrors_data()
    {
        AddRunColumns();
        // The unknown command is blamed and not the word after it, which would send the user to
        // the wrong place.
        QTest::newRow("misspelt command before a table") << QStringList{"tabel", "heating"} << 2 << ""
                                                         << Usage("неизвестная команда «tabel»");
        // The version is not printed when anything else on the line is wrong, whichever of the two
        // comes first. The arguments are read to the end before anything is done.
        QTest::newRow("version, then a mistake") << QStringList{"--version", "--bogus"} << 2 << "" << Usage("неизвестный параметр «--bogus»");
        QTest::newRow("a mistake, then version") << QStringList{"--bogus", "--version"} << 2 << "" << Usage("неизвестный параметр «--bogus»");
        QTest::newRow("escape character") << QStringList{"area", QStringLiteral("\x1b[31m")} << 2 << ""
                                          << Usage("лишний аргумент «\\x1b[31m»");
        // A tab and a delete character come back as \x09 and \x7f, so the message stays on one
        // line and harmless to a terminal. Letters, Cyrillic included, are echoed as they are.
        QTest::newRow("material with controls") << QStringList{"resistance", "--material", QStringLiteral("a\tb\x7f"), "--area", "1", "--length", "1"}
                                                << 2 << ""
                                                << Usage("материала «a\\x09b\\x7f» нет в списке команды resistance; есть: Медь (copper), "
                                                         "Алюминий (aluminium), Железо (iron), Сталь (steel), Никелин (nickeline), "
                                                         "Константан (constantan), Манганин (manganin), Нихром (nichrome)");
        QTest::newRow("explain with a batch") << QStringList{"--batch", "--explain"} << 2 << ""
                                              << Usage(kExplainAlone);
        // The fixed tables follow the separator as well: the figures are numbers that are written
        // anew and not stored lines of text.
        QTest::newRow("table under the point") << QStringList{"table", "heating", "--separator", "."} << 0
                                               << "Таблица для расчета нагревательных элементов\n"
                                                  "Допустимая сила тока (А)\t1\t2\t3\t4\t5\t6\t7\n"
                                                  "Диаметр нихромовой проволоки при температуре 700 С (мм)\t0.17\t0.3\t0.45\t0.55\t0.65\t0.75\t0.85\n"
                                                  "Площадь поперечного сечения проволоки (мм кв.)\t0.0227\t0.0707\t0.159\t0.238\t0.332\t0.442\t0.57\n"
                                               << "";
    }
    void moreUsageErrors() { CompareRun(); }

    // --report writes the calculation's page beside the usual output: only
    // HTML, only for one calculation, whole or not at all.
    void report_data()
    {
        QTest::addColumn<QStringList>("arguments");  // DIR stands for a fresh folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");            // how standard error begins
        QTest::addColumn<QStringList>("found");      // in the page; empty: no file is written
        // One message for the five cases in which there is no single calculation to report. It
        // corresponds to the one for --explain.
        const QString reportAlone = Usage("--report записывает один расчет: с --batch, --list, --table, materials и table он не задается");
        // Two wires in a pipe are the default, and 30 A lead to 4 square millimetres. The page
        // must hold the inputs as given, the result with its unit and the working, although
        // --explain was not asked for. The file's name is Cyrillic on purpose.
        QTest::newRow("section") << QStringList{"section", "--current", "30", "--laying", "pipe", "--report", "DIR/расчет.html"} << 0 << ""
                                 << QStringList{"<html lang=\"ru\">", "<td>--current</td><td>30</td>", "<td>--laying</td><td>pipe</td>",
                                                "<td>сечение</td><td>4 мм кв.</td>", "<h2>Ход расчета</h2>", "<pre>"};
        // The suffix is accepted in capitals too. The warning must appear both on standard error
        // and in the page.
        QTest::newRow("warned") << QStringList{"drop", "--current", "-10", "--length", "20", "--diameter", "1", "--report", "DIR/d.HTML"} << 0
                                << "предупреждение: " << QStringList{"<li>отрицательное значение"};
        QTest::newRow("with the working") << QStringList{"area", "--diameter", "1", "--explain", "--report", "DIR/a.html"} << 0 << ""
                                          << QStringList{"<td>--diameter</td><td>1</td>", "<pre>"};
        QTest::newRow("not HTML") << QStringList{"area", "--diameter", "1", "--report", "DIR/a.pdf"} << 2
                                  << Usage("файл --report «DIR/a.pdf» — только HTML, с суффиксом .html") << QStringList{};
        // The suffix by itself names no file, so it is refused like a wrong one, before anything
        // is computed.
        QTest::newRow("a suffix alone") << QStringList{"area", "--diameter", "1", "--report", ".html"} << 2
                                        << Usage("файл --report «.html» — только HTML, с суффиксом .html") << QStringList{};
        QTest::newRow("twice") << QStringList{"area", "--diameter", "1", "--report", "DIR/a.html", "--report=DIR/b.html"} << 2
                               << Usage("параметр --report задан дважды") << QStringList{};
        QTest::newRow("with a batch") << QStringList{"--batch", "--report", "DIR/a.html"} << 2 << reportAlone << QStringList{};
        QTest::newRow("with a list") << QStringList{"gauge", "--list", "awg", "--report", "DIR/a.html"} << 2 << reportAlone << QStringList{};
        QTest::newRow("with a table") << QStringList{"table", "heating", "--report", "DIR/a.html"} << 2 << reportAlone << QStringList{};
        // The calculation itself is in order, but the file cannot be created. That has status 3,
        // as for other failures to write, and the system's reason follows the colon, which is why
        // only the beginning is compared.
        QTest::newRow("missing folder") << QStringList{"area", "--diameter", "1", "--report", "DIR/missing/a.html"} << 3
                                        << "veltarin-calc: не удалось записать файл «DIR/missing/a.html»: " << QStringList{};
        // A failed calculation leaves no page behind. The message is not checked in this row: an
        // empty beginning fits any text.
        QTest::newRow("failed calculation") << QStringList{"area", "--diameter", "x", "--report", "DIR/a.html"} << 1 << ""
                                            << QStringList{};
    }
    void report()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QStringList, found);
        QTemporaryDir dir;
        // The placeholder is replaced in the arguments and, further down, in the expected message,
        // since the folder has a new name in each run. It is removed with its contents when `dir`
        // goes out of scope.
        arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());
        const Ran ran = RunCli(arguments);
        QCOMPARE(ran.status, status);
        QVERIFY2(ran.err.startsWith(err.replace(QStringLiteral("DIR"), dir.path())), qPrintable(ran.err));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // Counting the files shows two things: a run that fails leaves nothing, not even a part of
        // a page, and one that succeeds leaves just the page without any temporary file beside it.
        QCOMPARE(files.size(), found.isEmpty() ? 0 : 1);
        if (found.isEmpty())
            return;
        QFile file(dir.filePath(files.front()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        for (const QString &piece : found)
            QVERIFY2(page.contains(piece), qPrintable(piece));
        // The usual output as without --report, and every working line in the page.
        const qsizetype at = arguments.indexOf(QStringLiteral("--report"));
        // The arguments up to --report are the call without it. This works because the rows that
        // expect a page have the option and its file at the end; one with further arguments behind
        // them would lose these here.
        const Ran plain = RunCli(arguments.mid(0, at) + QStringList{"--explain"});
        // Standard output must be what it would have been without the option: with the working if
        // the row asked for it, otherwise without. The page is an addition and takes nothing away.
        QCOMPARE(ran.out, arguments.contains(QStringLiteral("--explain")) ? plain.out : RunCli(arguments.mid(0, at)).out);
        // Each line of the working is looked for in the page without its "# " and with the signs
        // special to HTML escaped, as a formula may contain them.
        for (const QString &line : plain.out.split(u'\n'))
            if (line.startsWith(QStringLiteral("# ")))
                QVERIFY2(page.contains(line.mid(2).toHtmlEscaped()), qPrintable(line));
        // Not in a batch's line.
        QCOMPARE(RunCli({"--batch"}, "area --diameter 1 --report x.html\n").out,
                 QStringLiteral("ошибка: в строке пакета допустим только расчет: команда и ее параметры\n"));
    }

    // A batch line's control bytes come back escaped, never raw.
    void batchEchoesNoControls()
    {
        // Both kinds of word are tried, a surplus argument and an unknown option. A raw escape
        // byte in the output could be acted on by the terminal that shows a batch's results.
        const Ran ran = RunCli({"--batch"}, "area --diameter 1 \x1b\narea --bad\x01 1\n");
        QCOMPARE(ran.out, QStringLiteral("ошибка: лишний аргумент «\\x1b»\nошибка: неизвестный параметр «--bad\\x01»\n"));
        // The length is given because the text has a zero byte inside: five characters, the zero
        // and the line break make 7. Built from the literal alone, the string would end before the
        // zero.
        const Ran nul = RunCli({"--batch"}, std::string("area \0\n", 7));
        QCOMPARE(nul.out, QStringLiteral("ошибка: лишний аргумент «\\x00»\n"));
    }

    // The words the shell's completion offers, answered by the program.
    void completion_data()
    {
        // The first word is the program, and the last is the one the cursor is in, possibly empty.
        // Each candidate is expected on a line of its own, in the order of the program's tables.
        QTest::addColumn<QStringList>("words");  // as bash splits them, the last being completed
        QTest::addColumn<QString>("offered");
        QTest::newRow("commands") << QStringList{"veltarin-calc", "fusing-"} << "fusing-current\nfusing-diameter\n";
        QTest::newRow("options of a command") << QStringList{"veltarin-calc", "area", "--"}
                                              << "--diameter\n--area\n--separator\n--explain\n--report\n--help\n";
        // With the diameter given, both it and the area disappear from the offer: the one may not
        // be repeated and the other excludes it. What is left can still be added to this line.
        QTest::newRow("not the other of a pair") << QStringList{"veltarin-calc", "area", "--diameter", "1", "--"}
                                                 << "--separator\n--explain\n--report\n--help\n";
        // What is offered follows the letters typed. Small letters bring the small spelling alone,
        // and further down capitals bring the name as the list writes it.
        QTest::newRow("Cyrillic material") << QStringList{"veltarin-calc", "resistance", "--material", "ме"} << "медь\n";
        // Bash cuts a word at "=", so the option, the sign and the value arrive as three words.
        // They have to be put together again to see that a material is being typed.
        QTest::newRow("material after =") << QStringList{"veltarin-calc", "resistance", "--material", "=", "co"}
                                          << "copper\nconstantan\n";
        QTest::newRow("right after =") << QStringList{"veltarin-calc", "fusing-current", "--material", "="}
                                       << "Медь\nмедь\ncopper\nНикелин\nникелин\nnickeline\nЖелезо\nжелезо\niron\n";
        // The three pieces of the earlier option must be skipped as a whole. Read singly, the "."
        // would look like a surplus argument.
        QTest::newRow("value of an earlier = option") << QStringList{"veltarin-calc", "area", "--separator", "=", ".", "--d"}
                                                      << "--diameter\n";
        QTest::newRow("tables") << QStringList{"veltarin-calc", "table", ""} << "heating\ncopper\n--separator\n--help\n";
        QTest::newRow("after a table") << QStringList{"veltarin-calc", "table", "heating", ""} << "--separator\n--help\n";
        QTest::newRow("batch") << QStringList{"veltarin-calc", "--batch", ""} << "--separator\n--help\n";
        QTest::newRow("separators") << QStringList{"veltarin-calc", "--separator", ""} << ",\n.\n";
        QTest::newRow("series") << QStringList{"veltarin-calc", "gauge", "--to", ""} << "awg\nswg\nmetric\n";
        QTest::newRow("round modes") << QStringList{"veltarin-calc", "gauge", "--round", "u"} << "up\n";
        // Sizes are offered from the thickest on, as in the list. The kcmil sizes appear as one
        // word, without the blank they are printed with, since a blank would cut the word in two.
        QTest::newRow("AWG sizes") << QStringList{"veltarin-calc", "gauge", "--awg", "4"}
                                   << "400kcmil\n4/0\n4\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n";
        QTest::newRow("kcmil sizes as one word") << QStringList{"veltarin-calc", "gauge", "--awg", "1"}
                                                 << "1750kcmil\n1500kcmil\n1250kcmil\n1000kcmil\n1/0\n1\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n";
        // The separator given earlier on the line decides how the sizes are written, so that "2."
        // finds 2.5.
        QTest::newRow("metric sizes in the line's separator") << QStringList{"veltarin-calc", "gauge", "--separator", ".", "--metric", "2."}
                                                              << "2.5\n";
        // For a free number there is nothing to suggest, and the answer is empty rather than a
        // list of options that could not stand here.
        QTest::newRow("a free value") << QStringList{"veltarin-calc", "area", "--diameter", ""} << "";
        QTest::newRow("material in upper case") << QStringList{"veltarin-calc", "resistance", "--material", "МЕ"} << "Медь\n";
        // A quote that is open at the cursor belongs to the shell and not to the name, so it is
        // disregarded in the comparison. The name comes back without it.
        QTest::newRow("quoted material") << QStringList{"veltarin-calc", "resistance", "--material", "\"Ме"} << "Медь\n";
        QTest::newRow("English material in upper case") << QStringList{"veltarin-calc", "heater", "--material", "'NI"}
                                                        << "nickeline\nnichrome\n";
        QTest::newRow("after a size") << QStringList{"veltarin-calc", "gauge", "--awg", "24", "--"}
                                      << "--material\n--resistivity\n--separator\n--explain\n--report\n--help\n";
        QTest::newRow("after a list") << QStringList{"veltarin-calc", "gauge", "--list", "awg", "--"} << "--separator\n--help\n";
        // The list cannot be combined with the working, so once --explain is there, --list is no
        // longer offered, and nothing else begins with these letters.
        QTest::newRow("no list with the working") << QStringList{"veltarin-calc", "gauge", "--explain", "--l"} << "";
        // A wire without --to is incomplete but not yet wrong. The offer therefore still has --to,
        // and it leaves out the options for a named size, with which a wire is refused.
        QTest::newRow("a wire before --to") << QStringList{"veltarin-calc", "gauge", "--diameter", "1", "--"}
                                            << "--material\n--resistivity\n--to\n--round\n--separator\n--explain\n--report\n--help\n";
        // One of the two coefficients calls for the other, so --alpha is offered while --material,
        // which excludes both, is gone.
        QTest::newRow("one coefficient of two") << QStringList{"veltarin-calc", "heater", "--resistivity", "1", "--"}
                                                << "--alpha\n--diameter\n--power\n--voltage\n--mandrel\n--pitch\n--separator\n--explain\n--report\n--help\n";
        QTest::newRow("layings") << QStringList{"veltarin-calc", "section", "--laying", ""} << "open\npipe\nair\nground\n";
        QTest::newRow("conductors only") << QStringList{"veltarin-calc", "section", "--material", ""}
                                         << "Медь\nмедь\ncopper\nАлюминий\nалюминий\naluminium\n";
        QTest::newRow("after a section's table") << QStringList{"veltarin-calc", "section", "--table", "wires", "--"}
                                                 << "--material\n--separator\n--help\n";
        // For a cable in air there are cores but no wires, and with a current given there is no
        // power factor, so --wires and --cos are left out of the offer.
        QTest::newRow("a cable's cores, not wires") << QStringList{"veltarin-calc", "section", "--laying", "air", "--current", "1", "--c"}
                                                    << "--cores\n--conductor-temp\n--curve\n--cmin\n";
        QTest::newRow("a section's options") << QStringList{"veltarin-calc", "section", "--current", "1", "--"}
                                             << "--material\n--length\n--voltage\n--phases\n--laying\n--wires\n--cores\n--ambient\n"
                                                "--max-drop\n--breaker\n--conductor-temp\n--ze\n--ik\n--curve\n--cmin\n"
                                                "--separator\n--explain\n--report\n--help\n";
        QTest::newRow("a fault's options") << QStringList{"veltarin-calc", "fault", "--"}
                                           << "--material\n--resistivity\n--alpha\n--area\n--length\n--voltage\n--phases\n--breaker\n"
                                              "--pe-area\n--conductor-temp\n--ze\n--ik\n--trip-current\n--curve\n--cmin\n--time\n"
                                              "--let-through\n--insulation\n--separator\n--explain\n--report\n--help\n";
        // The factor of a curve applies to a breaker only. With the trip current given, --curve
        // would be refused and is not offered.
        QTest::newRow("a fault's trip current rules out the curve")
            << QStringList{"veltarin-calc", "fault", "--trip-current", "100", "--c"} << "--conductor-temp\n--cmin\n";
        QTest::newRow("a time rules out the I²t") << QStringList{"veltarin-calc", "fault", "--time", "1", "--l"} << "--length\n";
        QTest::newRow("curves") << QStringList{"veltarin-calc", "fault", "--curve", ""} << "B\nC\nD\n";
        QTest::newRow("insulations") << QStringList{"veltarin-calc", "fault", "--insulation", ""} << "pvc\nxlpe\nrubber\n";
        QTest::newRow("a fault's materials") << QStringList{"veltarin-calc", "fault", "--material", "ал"} << "алюминий\n";
        QTest::newRow("a section's curve") << QStringList{"veltarin-calc", "section", "--curve", ""} << "B\nC\nD\n";
        // All spellings with at least the two zeros typed are offered, from seven zeros down to
        // two. The single 0 is too short to match.
        QTest::newRow("SWG zeros") << QStringList{"veltarin-calc", "gauge", "--swg", "00"} << "0000000\n000000\n00000\n0000\n000\n00\n";
    }
    void completion()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, offered);
        // The number is the index of the word being completed, counted from zero with the
        // program's name as the first. Here it is the last word in each row.
        const Ran ran = RunCli(QStringList{"--complete", QString::number(words.size() - 1)} + words);
        // The status is 0 also when there is nothing to offer, so the shell shows no failure while
        // the user is typing.
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, offered);
    }

    // --report's file: the folders and the HTML files where the typed path leads.
    void completedReportFiles()
    {
        // One folder, one page and one file of another kind. The PDF must not be offered, since
        // --report would refuse it.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        for (const char *name : {"a.html", "b.pdf"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString folder = dir.path() + u'/';
        const Ran ran = RunCli({"--complete", "5", "veltarin-calc", "area", "--diameter", "1", "--report", folder});
        // The folder comes with a slash at its end, so that the path can be typed on from there,
        // and each candidate repeats the path already typed, as the shell replaces the whole word.
        QCOMPARE(ran.out, folder + QStringLiteral("sub/\n") + folder + QStringLiteral("a.html\n"));
    }

    // Every size the completion offers is a size of its series.
    void completedSizesAreSizes()
    {
        for (const char *series : {"--awg", "--swg", "--metric"}) {
            const QString option = QString::fromLatin1(series);
            const QStringList sizes =
                RunCli({"--complete", "3", "veltarin-calc", "gauge", option, ""}).out.split(u'\n', Qt::SkipEmptyParts);
            // Keeps the loop from passing over an empty answer, as the check of the same number
            // does for the lists.
            QVERIFY(sizes.size() >= 30);
            for (const QString &size : sizes)
                QVERIFY2(RunCli({"gauge", option, size}).status == 0, qPrintable(option + u' ' + size));
        }
    }

    // The program itself, started by a shell: arguments taken from UTF-8
    // (invalid bytes read as no number), huge texts, standard input, and the
    // separator of the locale the windows read.
    void theProgram_data()
    {
        // Here the words are shell text and go through real quoting and redirection. Output and
        // errors are joined into one column, the output first.
        QTest::addColumn<QString>("words");  // after the program's name, as a shell reads them
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");  // standard output, then standard error
        const QString bad = kBad + u'\n';
        const QString example = QStringLiteral("resistance --material медь --diameter 0,5 --length 10");
        // Under the C locale the separator would not be the comma, so the option names it. The
        // next row leaves it to a Russian locale, and under the English one the same 0,5 is no
        // number.
        QTest::newRow("example") << example + QStringLiteral(" --separator ,") << "C" << 0 << "0,889\n";
        QTest::newRow("Russian locale") << example << "ru_RU.UTF-8" << 0 << "0,889\n";
        QTest::newRow("English locale") << example << "en_US.UTF-8" << 1 << bad;
        QTest::newRow("invalid UTF-8 number") << "area --diameter $'1\\xff' --separator ," << "C" << 1 << bad;
        // The last byte begins a character that never comes. It is read as the replacement
        // character, the name matches nothing, and the message echoes that character as it stands.
        QTest::newRow("invalid UTF-8 material")
            << "fusing-current --material $'\\xd0\\xbc\\xd0' --diameter 1" << "C" << 2
            << QStringLiteral("veltarin-calc: материала «м\uFFFD» нет в списке команды fusing-current; есть: Медь (copper), "
                              "Никелин (nickeline), Железо (iron)\nСправка: veltarin-calc --help\n");
        // A number of a hundred thousand digits must be answered with an error, and neither crash
        // the program nor be cut to a shorter one that would be valid.
        QTest::newRow("100000 digits") << "area --diameter \"$(head -c 100000 /dev/zero | tr '\\0' 7)\"" << "C" << 1 << bad;
        // As many zeros after the point are a valid number, only too small to differ from zero
        // once squared. The result is 0 with status 0.
        QTest::newRow("100000-digit fraction")
            << "area --diameter \"0.$(head -c 100000 /dev/zero | tr '\\0' 0)1\"" << "C" << 0 << "0\n";
        QTest::newRow("batch") << "--batch --separator , <<< $'area --diameter 1\\r\\n\\n#\\narea --diameter \\xff\\x00'"
                               << "C" << 1 << "0,785\n\n\nошибка: " + bad;
        // Output that is lost must not end in success. The rows write to a device that is always
        // full, through each way the program has of writing, so that a caller can rely on the
        // status 3.
        const QString writeFailed = QStringLiteral("veltarin-calc: ошибка записи в стандартный вывод\n");
        QTest::newRow("full disk") << "area --diameter 2 > /dev/full" << "C" << 3 << writeFailed;
        QTest::newRow("full disk, help") << "--help > /dev/full" << "C" << 3 << writeFailed;
        QTest::newRow("full disk, table") << "table heating > /dev/full" << "C" << 3 << writeFailed;
        QTest::newRow("full disk, batch") << "--batch > /dev/full <<< 'area --diameter 2'" << "C" << 3 << writeFailed;
        // The output is closed before the program starts, which is a different failure from a full
        // device but must be reported in the same way.
        QTest::newRow("closed output") << "materials >&-" << "C" << 3 << writeFailed;
        // A folder can be opened as input but not read. Treated as the end of the input, it would
        // pass for an empty batch with status 0, so the error of reading has to be told apart.
        QTest::newRow("unreadable input") << "--batch < /" << "C" << 3
                                          << "veltarin-calc: ошибка чтения стандартного ввода\n";

    }
    void theProgram()
    {
#ifdef _WIN32
        // The rows use bash's quoting and devices such as /dev/full, so there is no version of
        // them for this platform. The calculations themselves are covered by the tests that run
        // in-process.
        QSKIP("needs a POSIX shell; scripts/build-windows runs the program under Wine");
#else
        QFETCH(QString, words);
        QFETCH(QString, locale);
        QFETCH(int, status);
        QFETCH(QString, output);
        // The locale is the program's alone: the shell would warn of one not installed.
        const Ran ran = RunBash(QStringLiteral("exec env -u LANGUAGE -u LC_NUMERIC LC_ALL=") + locale +
                                QStringLiteral(" " VELTARIN_CALC " ") + words);
        // The locale reaches the program through LC_ALL, which outranks the other locale
        // variables. The status is compared first here, because for the rows about writing it is
        // the main result.
        QCOMPARE(ran.status, status);
        QCOMPARE(ran.out + ran.err, output);
#endif
    }
};

// Makes the program's main function for this class. The include after it brings in the meta-object
// code of a class defined in a source file; without it the class would not link.
VELTARIN_TEST_MAIN(CliTest)
#include "tst_cli.moc"
