#pragma once

// A calculation's page (bridge/CalculationReport.h) out of the program: the
// save dialog, the PDF and the printer, and writing a file whole or not at all.
//
// The PDF and the printer render the same page through Qt's rich text, a
// fresh document for each, laid out on the page's paint rectangle; the HTML
// file is the page itself.

#include <QByteArray>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

enum class ReportFormat { Pdf, Html };

struct ReportTarget {
    QString path;
    ReportFormat format = ReportFormat::Pdf;
};

// The save dialog's filters.
inline const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
inline const QString kHtmlFilter = QStringLiteral("HTML (*.html)");

// Asks where to save: Qt's own dialog, the name proposed as `name` with the
// PDF's suffix, in the folder chosen last while the program runs. The format
// follows the filter chosen; a name without its suffix gets it, and a file
// that exists is replaced only when the user says so. Nothing when cancelled.
std::optional<ReportTarget> AskReportTarget(QWidget *parent, const QString &name);

// The page as an A4 PDF.
QByteArray PdfOf(const QString &html, const QString &title);
// The page on `printer`, on its paper and margins; whether the printer took it.
bool PrintOn(QPrinter &printer, const QString &html);
// The message where the system has no printer to print on (Windows; elsewhere
// Qt's own dialog always offers printing into a file).
inline const QString kNoPrinter = QStringLiteral("НЕТ ПРИНТЕРА: РАСЧЕТ МОЖНО СОХРАНИТЬ В PDF");
// Asks for the printer in the system's dialog and prints the page there.
// Empty when printed or cancelled, else the message that says it failed.
QString PrintWithDialog(QWidget *parent, const QString &html);

// The page written to `target` in its format, whole or not at all
// (bridge/FileWriting.h). Empty when written, else the message naming the
// file and the system's reason.
QString SaveReport(const ReportTarget &target, const QString &html, const QString &title);
