/*
 * Drives the program's real windows from the tests: input goes in as Qt test events, and outcomes
 * are read back from label texts and window visibility. Run creates the application and then
 * starts a timer that closes stray modal windows. Each case rebuilds the windows through
 * StartProgram before it touches them, and cleanup fails the case if the timer recorded anything.
 * AnswerModals raises a shared flag to keep that timer away from modals the test wants.
 */
#include "support/TestSupport.h"

#include "app/Startup.h"
#include "app/MainWindow.h"
#include "app/AboutWindow.h"
#include "app/DesignWindow.h"
#include "app/ErrorWindow.h"
#include "panels/DesignPanel.h"
#include "widgets/SeparatorSetting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

namespace testsupport {
namespace {

// Holds "caption|text" of a message box, or the object name of another modal window; StartProgram
// empties it for the next case.
QString g_unexpected;
bool g_expectingBox = false;

// Closes any modal box nobody expects, and remembers it.
void WatchForUnexpectedBoxes()
{
    // Owned by the application object, which must therefore exist before this runs.
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || g_expectingBox)
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        g_unexpected = box ? box->windowTitle() + u'|' + box->text() : modal->objectName();
        modal->close();
    });
    // A modal window's own event loop still delivers timeouts, so the watch works while the test
    // is blocked inside it.
    timer->start(50);
}

// Key by key as the user types; a character beyond ASCII arrives as the text
// of its key event, as from a keyboard layout that has it.
void KeyClicks(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c == u'\t')
            QTest::keyClick(widget, Qt::Key_Tab);
        else if (c == u'\n' || c == u'\r')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() >= 32 && c.unicode() < 127)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

void StartProgram(char16_t separator)
{
    // The old windows go first, and the locale is set before the new ones are created, so they are
    // built under the chosen separator. Any separator but the comma selects the English locale.
    DestroyForms();
    SetSeparatorLocale(QLocale(separator == u',' ? QLocale::Russian : QLocale::English));
    CreateForms();
    Form1->show();
    g_unexpected.clear();
}

void StartDesignProgram()
{
    StartProgram();
    Form1->hide();
    CreateDesignWindow();
    FormDesign->show();
}

void Type(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    KeyClicks(field, text);
}

void Click(QAbstractButton *button)
{
    // On failure QVERIFY2 leaves only this function; the calling test runs on with the failure
    // recorded.
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void Choose(QComboBox *list, int row)
{
    list->setCurrentIndex(row);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand.
    emit list->activated(row);
}

void TypeIntoList(QComboBox *list, const QString &text)
{
    // Needs an editable list, since lineEdit() is null otherwise. Unlike Type, it does not clear
    // the old text first.
    KeyClicks(list->lineEdit(), text);
}

QString ShownError()
{
    // With the main and error windows both up the sum is 2, and the answer "<2 windows visible>"
    // matches no real message.
    const int visible = int(Form1->isVisible()) + int(Form4->isVisible()) + int(Form13->isVisible());
    if (visible != 1)
        return QStringLiteral("<%1 windows visible>").arg(visible);
    return Form4->isVisible() ? Form4->Label2->text() : QString();
}

QString DesignError()
{
    // Equal visibility means both windows are shown or neither is.
    if (FormDesign->isVisible() == Form4->isVisible() || Form1->isVisible())
        return QStringLiteral("<not one window shown>");
    return Form4->isVisible() ? Form4->Label2->text() : QString();
}

QStringList ShownResults(const DesignPanel *panel)
{
    QStringList texts;
    for (const QLabel *result : panel->Results)
        if (!result->text().isEmpty())
            texts << result->text();
    return texts;
}

bool ErrorShownWhole()
{
    const QLabel *label = Form4->Label2;
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    // Lays the text out in the label's own size; the rectangle returned grows past it when the
    // text does not fit.
    const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), label->size()), flags, label->text());
    return needed.width() <= label->width() && needed.height() <= label->height() && label->isVisibleTo(Form4)
           && label->geometry().bottom() < Form4->Button1->y() && Form4->Button1->geometry().bottom() < Form4->height();
}

void PressErrorOk()
{
    Click(Form4->Button1);
}

QString DefaultErrorBoxDuring(const std::function<void()> &action)
{
    QString seen;
    AnswerModals(action, [&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        seen = box->windowTitle() + u'|' + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    return seen;
}

void AnswerModals(const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    QTimer closer;
    // Fires inside the modal's event loop while `action` is still blocked, and calls `answer`
    // again every 10 ms until the modal is gone.
    QObject::connect(&closer, &QTimer::timeout, [&answer] {
        if (QWidget *modal = QApplication::activeModalWidget())
            answer(modal);
    });
    closer.start(10);
    // Raised before `action` runs, or the 50 ms watch could close the window before `answer` sees
    // it.
    g_expectingBox = true;
    action();
    g_expectingBox = false;
}

QString UnexpectedModalBox() { return g_unexpected; }

void ProgramTest::init() { StartProgram(); }

void ProgramTest::cleanup()
{
    QAccessible::setActive(false);  // a case that had a screen reader listen ends it
    QVERIFY2(g_unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected modal box: ") + g_unexpected));
}

bool Shown(const QWidget *control) { return control->isVisibleTo(control->window()); }

int Run(int argc, char *argv[], QObject *testObject)
{
    // Must precede the QApplication constructor, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WatchForUnexpectedBoxes();
    return QTest::qExec(testObject, argc, argv);
}

#ifndef _WIN32
ShellRun RunShell(const QString &commandLine)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("command")), out = dir.filePath(QStringLiteral("out")),
                  err = dir.filePath(QStringLiteral("err"));
    // The command line goes into a script file, so its own quotes need no escaping in the string
    // given to system().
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
    ShellRun ran;
    // system() returns a wait status: on Linux an exit with 3 arrives as 768, and WEXITSTATUS
    // turns it back into 3.
    ran.status = wait != -1 && WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    ran.out = read(out);
    ran.err = read(err);
    return ran;
}

QString ShellQuoted(const QString &word)
{
    QString quoted = word;
    // Each inner quote closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    return u'\'' + quoted.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}
#endif

}  // namespace testsupport
