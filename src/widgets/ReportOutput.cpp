#include "widgets/ReportOutput.h"

#include "bridge/CalculationReport.h"
#include "bridge/FileWriting.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

using namespace Qt::StringLiterals;

const QString kPdfSuffix = u".pdf"_s;
const QString kHtmlSuffix = u".html"_s;
const QString kSaveTitle = u"Сохранить расчет"_s;
// Margins of the PDF's A4 page, mm.
const QMarginsF kPdfMargins{20, 15, 15, 15};

// The folder chosen last; the program stores no settings.
QString &LastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

QString SuffixOf(ReportFormat format) { return format == ReportFormat::Html ? kHtmlSuffix : kPdfSuffix; }

QString WithSuffix(const QString &path, ReportFormat format)
{
    const QString suffix = SuffixOf(format);
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// Qt's own dialog adds no suffix to a name with a dot, nor changes the one
// typed when another filter is chosen: the name box follows the filter here.
void FollowFilter(QFileDialog &dialog, const QString &filter)
{
    auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
    if (!name)
        return;
    const ReportFormat format = filter == kHtmlFilter ? ReportFormat::Html : ReportFormat::Pdf;
    const QString other = SuffixOf(format == ReportFormat::Html ? ReportFormat::Pdf : ReportFormat::Html);
    QString text = name->text();
    if (text.endsWith(other, Qt::CaseInsensitive))
        name->setText(text.chopped(other.size()) + SuffixOf(format));
}

bool ReplaceConfirmed(QWidget *parent, const QString &path)
{
    const QString question = u"Файл «"_s + QFileInfo(path).fileName() + u"» уже существует. Заменить его?"_s;
    return QMessageBox::question(parent, kSaveTitle, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void Render(const QString &html, QPagedPaintDevice &device)
{
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(QFont(u"Liberation Sans"_s, 10));
    document.setHtml(html);
    // Laid out on the paint rectangle, the document is printed as it is: no
    // margins or page numbers of Qt's own.
    document.setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    document.print(&device);
}

}  // namespace

std::optional<ReportTarget> AskReportTarget(QWidget *parent, const QString &name)
{
    QFileDialog dialog(parent, kSaveTitle, LastFolder());
    dialog.setObjectName(u"ReportDialog"_s);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kPdfFilter, kHtmlFilter});
    dialog.selectFile(name + kPdfSuffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { FollowFilter(dialog, filter); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const ReportFormat format = dialog.selectedNameFilter() == kHtmlFilter ? ReportFormat::Html : ReportFormat::Pdf;
    const QString path = WithSuffix(dialog.selectedFiles().front(), format);
    LastFolder() = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(path) && !ReplaceConfirmed(parent, path))
        return std::nullopt;
    return ReportTarget{path, format};
}

QByteArray PdfOf(const QString &html, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(report::ProgramTitle());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPdfMargins,
                                         QPageLayout::Millimeter));
        Render(html, writer);
    }  // the writer finishes the file as it goes
    return buffer.data();
}

bool PrintOn(QPrinter &printer, const QString &html)
{
    Render(html, printer);
    return printer.printerState() != QPrinter::Error;
}

QString PrintWithDialog(QWidget *parent, const QString &html)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
#ifdef Q_OS_WIN
    // Without an installed printer Qt gives one that writes a PDF, which the
    // system's dialog cannot show: it would close at once, and nothing print.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return kNoPrinter;
#endif
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(u"PrintDialog"_s);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return PrintOn(printer, html) ? QString() : u"НЕ УДАЛОСЬ НАПЕЧАТАТЬ РАСЧЕТ"_s;
}

QString SaveReport(const ReportTarget &target, const QString &html, const QString &title)
{
    const std::optional<QString> reason
        = WriteWhole(target.path, target.format == ReportFormat::Html ? html.toUtf8() : PdfOf(html, title));
    return reason ? u"НЕ СОХРАНЕН ФАЙЛ «"_s + QFileInfo(target.path).fileName() + u"»: "_s + *reason : QString();
}
