/*
 * Turns a finished calculation into one HTML page held in a string. Html sets the order of the
 * page's parts and joins the fragments that small helpers return. The text of a calculation is
 * escaped on its way in, so callers pass plain text, not markup. SectionColumn belongs to an
 * earlier step: it copies one column of a core table into the TableColumn that Html prints when
 * the calculation carries one.
 */
#include "bridge/CalculationReport.h"

#include "bridge/CoreText.h"
#include "core/CableSection.h"
#include "core/NumberText.h"

namespace report {
namespace {

using namespace Qt::StringLiterals;

// Qt's rich text reads these rules as browsers do; it knows no CSS width.
const QString kStyle = uR"(body { font-family: 'Liberation Sans'; font-size: 10pt; }
h1 { font-size: 16pt; margin-bottom: 4px; }
h2 { font-size: 12pt; margin-top: 14px; margin-bottom: 4px; }
table { border-collapse: collapse; }
th, td { border: 1px solid #808080; padding: 3px; text-align: left; vertical-align: top; }
th { background-color: #e8e8e8; }
pre { font-family: 'Liberation Mono'; font-size: 9pt; white-space: pre-wrap; }
)"_s;

QString Escaped(const QString &text) { return text.toHtmlEscaped(); }

// Escapes the cells but not `tag`, which must be a bare element name such as th or td.
QString Row(const QStringList &cells, const QString &tag)
{
    QString row = u"<tr>"_s;
    for (const QString &cell : cells)
        row += u'<' + tag + u'>' + Escaped(cell) + u"</"_s + tag + u'>';
    return row + u"</tr>\n"_s;
}

// A table of lines under `headings`; the third column, the notes, only where the headings have one.
QString Table(const QStringList &headings, const QList<Line> &lines)
{
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead>"_s + Row(headings, u"th"_s)
                   + u"</thead>\n<tbody>\n"_s;
    for (const Line &line : lines) {
        QStringList cells{line.caption, line.value};
        // Under two headings, as for the results, a note is dropped, so that the row has as many
        // cells as the header.
        if (headings.size() > 2)
            cells << line.note;
        html += Row(cells, u"td"_s);
    }
    return html + u"</tbody>\n</table>\n"_s;
}

QString Heading(const QString &text) { return u"<h2>"_s + Escaped(text) + u"</h2>\n"_s; }

QString Paragraph(const QString &text) { return u"<p>"_s + Escaped(text) + u"</p>\n"_s; }

QString Warnings(const QStringList &warnings)
{
    // An empty list still gets a line of text, so the heading above it does not stand over
    // nothing.
    if (warnings.isEmpty())
        return Paragraph(u"Нет."_s);
    QString html = u"<ul>\n"_s;
    for (const QString &warning : warnings)
        html += u"<li>"_s + Escaped(warning) + u"</li>\n"_s;
    return html + u"</ul>\n"_s;
}

QString Column(const TableColumn &column)
{
    return Heading(u"Таблица допустимых токов"_s) + Paragraph(column.table + u"; столбец «"_s + column.column + u"»."_s)
           + Table({u"Сечение (мм кв.)"_s, u"Допустимый ток (А)"_s, u"Отметка"_s}, column.rows);
}

QString Working(const QStringList &lines)
{
    // The line breaks survive escaping and count inside a preformatted block, which keeps one step
    // of the working to a line; the style's pre-wrap lets long formulas wrap.
    return u"<pre>"_s + Escaped(lines.join(u'\n')) + u"</pre>\n"_s;
}

}  // namespace

// VELTARIN_VERSION must expand to a string literal: the adjacent literals merge into one, which
// takes the u prefix and the _s suffix.
QString ProgramTitle() { return u"Вельтарин " VELTARIN_VERSION ""_s; }

QString Html(const Calculation &c)
{
    QString html = u"<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\" />\n<title>"_s
                   + Escaped(c.title) + u"</title>\n<style>\n"_s + kStyle + u"</style>\n</head>\n<body>\n<h1>"_s
                   + Escaped(c.title) + u"</h1>\n"_s;
    if (!c.description.isEmpty())
        html += Paragraph(c.description);
    html += Paragraph(ProgramTitle() + u", "_s + c.made.toString(u"yyyy-MM-dd HH:mm"_s));
    html += Heading(u"Исходные данные"_s) + Table({u"Параметр"_s, u"Значение"_s, u"Примечание"_s}, c.inputs);
    html += Heading(u"Результаты"_s) + Table({u"Величина"_s, u"Значение"_s}, c.results);
    html += Heading(u"Предупреждения"_s) + Warnings(c.warnings);
    if (c.table)
        html += Column(*c.table);
    html += Heading(u"Ход расчета"_s) + Working(c.working);
    return html + u"</body>\n</html>\n"_s;
}

// `column` indexes the table's headings unchecked, so it must be a valid column. Each row is
// listed, even one without a rating, where CellText gives a dash.
TableColumn SectionColumn(const calc::CurrentTable &table, calc::Conductor conductor, int column,
                          std::optional<int> row, char16_t separator)
{
    TableColumn shown;
    shown.table = ToQString(table.caption) + u", "_s + ToQString(calc::ConductorName(conductor));
    shown.column = ToQString(table.columns[static_cast<std::size_t>(column)]);
    // Comparing with an empty `row` is false for every r, so nothing is marked then; with row = 3
    // only the fourth line gets the mark.
    for (int r = 0; r < table.Rows(); ++r)
        shown.rows << Line{ToQString(calc::NumberText(calc::SectionArea(table, r), separator)),
                           ToQString(calc::CellText(table, conductor, r, column)), r == row ? kChosenMark : QString()};
    return shown;
}

}  // namespace report
