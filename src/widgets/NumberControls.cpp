#include "widgets/NumberControls.h"

#include "core/NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

char16_t g_separator = u'.';
std::optional<QLocale> g_separatorLocale;

std::u16string_view Utf16(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.constData()), static_cast<std::size_t>(text.size())};
}

// Reads the separator again on the application's locale-change event.
class SeparatorWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            ReadDecimalSeparator();
        return false;
    }
};

}  // namespace

char16_t DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char16_t separator) { g_separator = separator; }

char16_t DecimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.front().unicode() : u'.';
}

void ReadDecimalSeparator() { SetDecimalSeparator(DecimalSeparatorOf(g_separatorLocale.value_or(QLocale::system()))); }

void SetSeparatorLocale(const std::optional<QLocale> &locale) { g_separatorLocale = locale; }

void WatchDecimalSeparator()
{
    QCoreApplication *app = QCoreApplication::instance();
    static SeparatorWatcher *watcher = nullptr;
    if (watcher)
        return;
    watcher = new SeparatorWatcher(app);
    app->installEventFilter(watcher);
}

QString WithDecimalSeparator(QStringView commaText)
{
    QString text = commaText.toString();
    text.replace(u',', QChar(g_separator));
    return text;
}

Extended ReadNumber(const QString &text)
{
    const std::u16string_view trimmed = numbertext::TrimControls(Utf16(text));
    if (const auto value = numbertext::ParseNumber(trimmed, g_separator))
        return *value;
    const auto *data = reinterpret_cast<const QChar *>(trimmed.data());
    throw EConvertError(QString(data, static_cast<qsizetype>(trimmed.size())).toStdString());
}

Extended ReadNumber(const QLineEdit *field) { return ReadNumber(field->text()); }

Extended ReadNumber(const QLabel *label) { return ReadNumber(label->text()); }

QString FormatResult(Extended value)
{
    char16_t text[numbertext::kMaxFormattedLength];
    const std::size_t length = numbertext::FormatNumber(value, g_separator, text);
    return QString(reinterpret_cast<const QChar *>(text), static_cast<qsizetype>(length));
}

void ShowResult(Extended value, QLabel *label)
{
    if (!value.IsFinite())
        throw EInvalidOp();
    label->setText(FormatResult(value));
}
