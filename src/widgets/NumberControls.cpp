/*
 * Keeps one current decimal separator and hands it to the core whenever a number is read from text
 * or turned into it. It starts as a point and changes only through SetDecimalSeparator, which
 * ReadDecimalSeparator calls with the chosen locale's separator. WatchDecimalSeparator repeats
 * that reading on a locale change, but nothing here rewrites text already shown.
 */
#include "widgets/NumberControls.h"

#include "core/DecimalSeparator.h"
#include "core/FieldText.h"
#include "widgets/CoreText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>

namespace {

char16_t g_separator = u'.';
std::optional<QLocale> g_separatorLocale;

// Reads the separator again on the application's locale-change event.
class SeparatorWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application also sees events meant for other objects, so testing the
        // receiver keeps one change from being read again for each widget.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            ReadDecimalSeparator();
        return false;
    }
};

}  // namespace

char16_t DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char16_t separator) { g_separator = separator; }

char16_t DecimalSeparatorOf(const QLocale &locale) { return DecimalSeparatorFromSetting(Utf16(locale.decimalPoint())); }

void ReadDecimalSeparator() { SetDecimalSeparator(DecimalSeparatorOf(g_separatorLocale.value_or(QLocale::system()))); }

// Only stores the choice; the current separator stays until the next ReadDecimalSeparator.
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
    return ToQString(WithSeparator(Utf16(commaText), g_separator));
}

Extended ReadNumber(const QString &text) { return ReadNumberText(Utf16(text), g_separator); }

QString FormatResult(Extended value) { return ToQString(FormatResultText(value, g_separator)); }

void ShowResult(Extended value, QLabel *label) { label->setText(FormatResult(value)); }
