// A design calculation on paper: each mode's result saved through the save
// dialog as PDF and as HTML and read back (the PDF by poppler's tools, the
// HTML parsed), printed through a printer into a PDF file; saving before a
// result, failed writes, the question before a file is replaced.

#include "support/TestSupport.h"

#include "app/DesignWindow.h"
#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "bridge/CalculationReport.h"
#include "bridge/FileWriting.h"
#include "panels/DesignPanel.h"
#include "widgets/ReportOutput.h"
#include "widgets/ShownInputs.h"

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

DesignWindow &W() { return *FormDesign; }

// Enters a mode's inputs as a user does: "Name=text" types into a field,
// "Name=#row" chooses a list's row, "Name" clicks a radio button or check box.
DesignPanel *Enter(int mode, const QStringList &inputs)
{
    if (QPushButton *button = W().ModeButtons()[static_cast<std::size_t>(mode)]; button->isEnabled())
        Click(button);
    DesignPanel *panel = W().Panels()[static_cast<std::size_t>(mode)];
    for (const QString &input : inputs) {
        const QString name = input.section(u'=', 0, 0);
        const QString text = input.section(u'=', 1);
        QWidget *control = panel->findChild<QWidget *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        if (auto *list = qobject_cast<QComboBox *>(control))
            Choose(list, text.mid(1).toInt());
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            Type(field, text);
        else
            Click(qobject_cast<QAbstractButton *>(control));
    }
    return panel;
}

// A tool's standard output (poppler's, where CanReadPdf says they are there).
QString Run(const QString &program, const QStringList &arguments)
{
#ifdef _WIN32
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
#else
    QString commandLine = program;
    for (const QString &argument : arguments)
        commandLine += u' ' + ShellQuoted(argument);
    const ShellRun run = RunShell(commandLine);
    if (run.status != 0)
        qFatal("%s failed: %s", qPrintable(program), qPrintable(run.err));
    return run.out;
#endif
}

// Blanks of any kind, line ends and no-break spaces too, as one blank.
QString Flat(QString text) { return text.replace(QChar(0xa0), u' ').simplified(); }

// Poppler's tools read a saved PDF back. The Windows run (under Wine) has
// none: there the PDF is checked to be written, and its text is read on Linux.
bool CanReadPdf()
{
#ifdef Q_OS_WIN
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
#else
    return true;  // installed with the test suite: a missing tool fails
#endif
}

// What `pdftotext -layout` reads from a PDF, flattened.
QString PdfText(const QString &path) { return Flat(Run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s})); }

// pdffonts' rows: each font's name and its "emb" column.
QList<QPair<QString, QString>> PdfFonts(const QString &path)
{
    const QStringList lines = Run(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts);
    // The second line's runs of dashes give the columns.
    const QStringList rules = lines.value(1).split(u' ');
    qsizetype start = 0;
    QList<QPair<qsizetype, qsizetype>> columns;
    for (const QString &rule : rules) {
        columns << qMakePair(start, rule.size());
        start += rule.size() + 1;
    }
    QList<QPair<QString, QString>> fonts;
    for (qsizetype i = 2; i < lines.size(); ++i)
        fonts << qMakePair(lines[i].mid(columns[0].first, columns[0].second).trimmed(),
                           lines[i].mid(columns[3].first, columns[3].second).trimmed());
    return fonts;
}

// The HTML page read as XML: its language, its header cells, its data rows,
// its list items and the working's lines.
struct Page {
    QString lang;
    QStringList headerCells;
    QList<QStringList> rows;
    QStringList items;
    QStringList working;
};

Page Parse(const QByteArray &html)
{
    Page page;
    QXmlStreamReader xml(html);
    QStringList row;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"html")
                page.lang = xml.attributes().value(u"lang"_s).toString();
            else if (name == u"th")
                page.headerCells << xml.readElementText();
            else if (name == u"td")
                row << xml.readElementText();
            else if (name == u"li")
                page.items << xml.readElementText();
            else if (name == u"pre")
                page.working = xml.readElementText().split(u'\n');
        } else if (xml.isEndElement() && xml.name() == u"tr" && !row.isEmpty()) {
            page.rows << row;
            row.clear();
        }
    }
    if (xml.hasError())
        qFatal("HTML: %s", qPrintable(xml.errorString()));
    return page;
}

// Everything a panel shows, as a user reads it: inputs and results by caption
// and value, the warnings, the working's lines.
struct Expected {
    QList<report::Line> inputs;
    QList<report::Line> results;
    QStringList warnings;
    QStringList working;
};

Expected ExpectedOf(const DesignPanel *panel, const QStringList &warnings)
{
    Expected expected;
    expected.inputs = ShownInputs(panel, panel->GroupBox1);
    for (qsizetype i = 0; i < panel->Results.size(); ++i)
        if (!panel->Results[i]->text().isEmpty())
            expected.results << report::Line{panel->ResultCaptions[i]->text(), panel->Results[i]->text()};
    expected.warnings = warnings;
    expected.working = panel->Working->toPlainText().split(u'\n');
    return expected;
}

void CheckPdfText(const QString &text, const Expected &expected)
{
    QStringList pieces;
    for (const QList<report::Line> &lines : {expected.inputs, expected.results})
        for (const report::Line &line : lines)
            pieces << line.caption << line.value;
    pieces << expected.warnings << expected.working;
    for (const QString &piece : std::as_const(pieces))
        QVERIFY2(text.contains(Flat(piece)), qPrintable(u"not in the PDF: "_s + piece));
}

void CheckEmbeddedFonts(const QString &path)
{
    const QList<QPair<QString, QString>> fonts = PdfFonts(path);
    QVERIFY(!fonts.isEmpty());
    QStringList names;
    for (const auto &[name, embedded] : fonts) {
        QCOMPARE(embedded, u"yes"_s);
        names << name;
    }
    QVERIFY2(names.join(u' ').contains(u"LiberationSans"_s), qPrintable(names.join(u' ')));
    QVERIFY2(names.join(u' ').contains(u"LiberationMono"_s), qPrintable(names.join(u' ')));
}

void CheckPage(const Page &page, const Expected &expected)
{
    QCOMPARE(page.lang, u"ru"_s);
    for (const QString &heading : {u"Параметр"_s, u"Значение"_s, u"Величина"_s})
        QVERIFY(page.headerCells.contains(heading));
    for (const QList<report::Line> &lines : {expected.inputs, expected.results})
        for (const report::Line &line : lines)
            QVERIFY2(std::any_of(page.rows.begin(), page.rows.end(),
                                 [&line](const QStringList &row) { return row.value(0) == line.caption && row.value(1) == line.value; }),
                     qPrintable(line.caption + u": "_s + line.value));
    QCOMPARE(page.items, expected.warnings);
    QCOMPARE(page.working, expected.working);
}

// What a save through the dialog meets: the name the dialog proposes, its
// folder, and the question before a file is replaced.
struct Dialogs {
    QString proposed;
    QString folder;
    QString question;
    bool russian = false;
};

// Presses "Сохранить расчет" and answers the dialog: the filter `filter`,
// the name `name` typed unless empty (else the proposed one kept), and the
// question before replacing a file with `replace`.
Dialogs Save(DesignPanel *panel, const QString &filter, const QString &name, bool replace = false)
{
    Dialogs seen;
    AnswerModals([panel] { Click(panel->SaveButton); }, [&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            auto *nameBox = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            seen.proposed = nameBox->text();
            seen.folder = dialog->directory().absolutePath();
            seen.russian = dialog->findChild<QLabel *>(u"fileNameLabel"_s)->text().contains(u"Имя"_s);
            auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
            Choose(types, types->findText(filter));
            if (!name.isEmpty())
                nameBox->setText(name);
            static_cast<QDialog *>(dialog)->accept();  // as its "Save" does
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.question = box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    return seen;
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF written whole: its text, fonts and page where they can be read.
void CheckPdf(const QString &path, const Expected &expected)
{
    QVERIFY(Read(path).startsWith("%PDF-"));
    if (!CanReadPdf())
        return;
    CheckPdfText(PdfText(path), expected);
    CheckEmbeddedFonts(path);
    QVERIFY(Run(u"pdfinfo"_s, {path}).contains(u"(A4)"_s));
}

QString TodaysName(int mode)
{
    return W().ModeButtons()[static_cast<std::size_t>(mode)]->text() + u' '
           + QDate::currentDate().toString(u"yyyy-MM-dd"_s);
}

// The inputs of each mode's result, as Enter takes them.
void ModeRows()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("warned");
    QTest::newRow("gauge by wire") << 0 << QStringList{u"GivenWire"_s, u"WireField=0,5"_s, u"RoundUp"_s} << false;
    QTest::newRow("gauge of a size") << 0 << QStringList{u"SeriesSwg"_s, u"GivenSize"_s, u"SizeList=#10"_s} << false;
    QTest::newRow("heater with coil") << 1 << QStringList{u"PowerField=1000"_s, u"VoltageField=220"_s, u"MandrelField=4"_s} << false;
    QTest::newRow("drop, three phases") << 2 << QStringList{u"ThreePhases"_s, u"CurrentField=10"_s, u"LengthField=20"_s, u"ByArea"_s, u"WireField=1,5"_s, u"VoltageField=380"_s} << false;
    QTest::newRow("drop, warned") << 2 << QStringList{u"CurrentField=-10"_s, u"LengthField=20"_s, u"WireField=1"_s} << true;
    QTest::newRow("section by power") << 3 << QStringList{u"ByPower"_s, u"PowerField=5000"_s, u"VoltageField=230"_s, u"InPipe"_s, u"LengthField=30"_s} << false;
    QTest::newRow("section in ground") << 3 << QStringList{u"CurrentField=40"_s, u"InGround"_s, u"Aluminium"_s, u"AmbientField=35"_s, u"BreakerField=25"_s} << true;
    QTest::newRow("fault, not ensured") << 4 << QStringList{u"VoltageField=230"_s, u"LengthField=40"_s, u"AreaField=2,5"_s, u"SupplyField=0,8"_s, u"BreakerField=16"_s} << false;
    QTest::newRow("fault, thermal, warned") << 4 << QStringList{u"VoltageField=230"_s, u"LengthField=10"_s, u"AreaField=4"_s, u"PeField=2,5"_s, u"SupplyField=0,3"_s, u"BreakerField=16"_s, u"TimeField=0,1"_s} << true;
}

QStringList ShownWarnings(const DesignPanel *panel)
{
    const QString text = panel->Warnings->text();
    return text.isEmpty() ? QStringList() : text.section(u": "_s, 1).split(u"; "_s);
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        StartDesignProgram();
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }
    void cleanup() { QVERIFY2(UnexpectedModalBox().isEmpty(), qPrintable(UnexpectedModalBox())); }

    void savedAndPrinted_data() { ModeRows(); }
    void savedAndPrinted()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, inputs);
        QFETCH(bool, warned);
        DesignPanel *panel = Enter(mode, inputs);
        Click(panel->BitBtn1);
        QCOMPARE(panel->Warnings->isVisible(), warned);
        const Expected expected = ExpectedOf(panel, ShownWarnings(panel));
        const QString base = folder_->filePath(QString::fromUtf8(QTest::currentDataTag()));

        // The proposed name, the mode's and today's, follows the filter chosen.
        const Dialogs pdf = Save(panel, kPdfFilter, base + u".pdf"_s);
        QCOMPARE(pdf.proposed, TodaysName(mode) + u".pdf"_s);
        QVERIFY(pdf.russian);
        QCOMPARE(DesignError(), QString());
        CheckPdf(base + u".pdf"_s, expected);

        QCOMPARE(Save(panel, kHtmlFilter, base + u".html"_s).folder, folder_->path());  // the folder chosen last
        const QByteArray html = Read(base + u".html"_s);
        CheckPage(Parse(html), expected);
        QVERIFY(html.contains(mode == 3 ? "<h2>Таблица допустимых токов</h2>" : "<h2>Ход расчета</h2>"));

        // Printing renders the same page as the PDF, on the printer's A4.
        const QString page = report::Html(panel->Shown());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(base + u"-printed.pdf"_s);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {20, 15, 15, 15},
                                          QPageLayout::Millimeter));
        QVERIFY(PrintOn(printer, page));
        QCOMPARE(WriteWhole(base + u"-direct.pdf"_s, PdfOf(page, {})), std::nullopt);
        CheckPdf(base + u"-printed.pdf"_s, expected);
        if (CanReadPdf())
            QCOMPARE(PdfText(base + u"-printed.pdf"_s), PdfText(base + u"-direct.pdf"_s));
    }

    // The section's document holds the table's column, the chosen row marked by a word.
    void sectionColumn()
    {
        DesignPanel *panel = Enter(3, {u"CurrentField=30"_s, u"InPipe"_s});
        Click(panel->BitBtn1);
        const QString path = folder_->filePath(u"section.html"_s);
        Save(panel, kHtmlFilter, path);
        const Page page = Parse(Read(path));
        QList<QStringList> marked;
        for (const QStringList &row : page.rows)
            if (row.value(2) == report::kChosenMark)
                marked << row;
        QCOMPARE(marked.size(), 1);
        QCOMPARE(u"%1 мм кв."_s.arg(marked.front()[0]), panel->Results[6]->text());
    }

    // Nothing to save or print before a result, nor after an error clears it.
    void noSaveWithoutResult_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("failing");
        QTest::newRow("gauge") << 0 << QStringList{u"GivenWire"_s, u"WireField=абв"_s};
        QTest::newRow("heater") << 1 << QStringList{u"PowerField=0"_s, u"VoltageField=220"_s};
        QTest::newRow("drop") << 2 << QStringList{u"CurrentField="_s};
        QTest::newRow("section") << 3 << QStringList{u"CurrentField=x"_s};
        QTest::newRow("fault") << 4 << QStringList{u"VoltageField=230"_s, u"LengthField=40"_s, u"AreaField=0"_s};
    }
    void noSaveWithoutResult()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, failing);
        DesignPanel *panel = Enter(mode, {});
        QVERIFY(!panel->SaveButton->isEnabled() && !panel->PrintButton->isEnabled());
        QTest::keyClick(panel->FirstField(), Qt::Key_S, Qt::ControlModifier);  // the guard fails a dialog
        QTest::keyClick(panel->FirstField(), Qt::Key_P, Qt::ControlModifier);
        Enter(mode, failing);
        Click(panel->BitBtn1);
        QVERIFY(!DesignError().isEmpty());
        PressErrorOk();
        QVERIFY(!panel->SaveButton->isEnabled() && !panel->PrintButton->isEnabled());
        QCOMPARE(panel->SaveButton->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(panel->PrintButton->shortcut(), QKeySequence(QKeySequence::Print));
    }

    // A write that fails shows the file's name with the system's reason and leaves nothing.
    void failedWrite_data()
    {
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("filter");
        QTest::newRow("under a regular file, PDF") << u"plain/"_s << kPdfFilter;
        QTest::newRow("under a regular file, HTML") << u"plain/"_s << kHtmlFilter;
        QTest::newRow("missing folder") << u"missing/"_s << kPdfFilter;
    }
    void failedWrite()
    {
        QFETCH(QString, under);
        QFETCH(QString, filter);
        QFile plain(folder_->filePath(u"plain"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
        plain.close();
        DesignPanel *panel = Enter(2, {u"CurrentField=10"_s, u"LengthField=20"_s, u"WireField=1"_s});
        Click(panel->BitBtn1);
        const QString suffix = filter == kPdfFilter ? u".pdf"_s : u".html"_s;
        Save(panel, filter, folder_->filePath(under + u"расчет"_s));
        const QString error = DesignError();
        QVERIFY2(error.startsWith(u"НЕ СОХРАНЕН ФАЙЛ «расчет"_s + suffix + u"»: "_s), qPrintable(error));
        QVERIFY(error.size() > error.indexOf(u"»: "_s) + 3);  // the reason
        QVERIFY(Form4->Label2->heightForWidth(Form4->Label2->width()) <= Form4->Label2->height());
        QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{u"plain"_s});
        QCOMPARE(Read(plain.fileName()), QByteArray("x"));
        PressErrorOk();
        QCOMPARE(DesignError(), QString());
    }

    // A file that exists is replaced only after the question, also where the
    // program adds the suffix to a name with a dot, which the dialog does not.
    void existingFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("replace");
        QTest::newRow("declined") << u"old.pdf"_s << kPdfFilter << u"old.pdf"_s << false;
        QTest::newRow("replaced") << u"old.pdf"_s << kPdfFilter << u"old.pdf"_s << true;
        QTest::newRow("suffix added, declined") << u"расчет 1.5"_s << kHtmlFilter << u"расчет 1.5.html"_s << false;
        QTest::newRow("suffix added, replaced") << u"расчет 1.5"_s << kHtmlFilter << u"расчет 1.5.html"_s << true;
    }
    void existingFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(bool, replace);
        QFile old(folder_->filePath(file));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        DesignPanel *panel = Enter(1, {u"PowerField=500"_s, u"VoltageField=220"_s});
        Click(panel->BitBtn1);
        const Dialogs seen = Save(panel, filter, folder_->filePath(typed), replace);
        QCOMPARE(seen.question, u"Файл «"_s + file + u"» уже существует. Заменить его?"_s);
        QCOMPARE(Read(old.fileName()) == "old", !replace);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{file});
        QCOMPARE(DesignError(), QString());
    }

    // "Печать" opens the system's print dialog; cancelled, nothing happens.
    void printDialog()
    {
        DesignPanel *panel = Enter(0, {u"SizeList=#3"_s});
        Click(panel->BitBtn1);
#ifdef Q_OS_WIN
        if (QPrinter().outputFormat() != QPrinter::NativeFormat) {  // no printer installed (under Wine)
            Click(panel->PrintButton);
            QCOMPARE(DesignError(), kNoPrinter);
            PressErrorOk();
            return;
        }
#endif
        QString seen;
        AnswerModals([panel] { Click(panel->PrintButton); }, [&seen](QWidget *modal) {
            if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
                seen = dialog->objectName();
                dialog->reject();
            }
        });
        QCOMPARE(seen, u"PrintDialog"_s);
        QCOMPARE(DesignError(), QString());
    }

private:
    static QString DesignError()
    {
        return Form4->isVisible() ? Form4->Label2->text() : QString();
    }

    std::optional<QTemporaryDir> folder_;  // a fresh folder for each case
};

VELTARIN_TEST_MAIN(ReportTest)
#include "tst_report.moc"
