#pragma once

// What the tests share: a fresh program for each case, typing and clicking
// through the real widgets, reading the error window, and a guard that fails
// the running test when a modal box it does not expect appears.

#include "core/Calculations.h"

#include <QString>
#include <QtTest>
#include <QtWidgets>
#include <functional>

class DesignPanel;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

// The messages a calculation reports, as the tests compare them.
using calc::kBadNumber;
using calc::kZeroParameter;
using calc::kZeroValue;

namespace testsupport {

// Deletes the windows of the previous case, selects `separator` as the
// locale's decimal separator and creates the windows as start-up does; the
// main window is shown.
void StartProgram(char16_t separator = u',');
// The same as `veltarin --design` starts: the design window shown alone.
void StartDesignProgram();

void Type(QLineEdit *field, const QString &text);
void Click(QAbstractButton *button);
// Chooses a row of a list as the user does.
void Choose(QComboBox *list, int row);
// Types into an editable list's text as the user does.
void TypeIntoList(QComboBox *list, const QString &text);

// The message of the error window, or an empty text when it is not the one
// window shown. Checks that exactly one of the three windows is visible.
QString ShownError();
// The design window's error message, or an empty text while the design
// window is the one shown; checks that one of the two is.
QString DesignError();
// The texts of a design panel's results that are not empty.
QStringList ShownResults(const DesignPanel *panel);

// Whether the error window's message lies whole within its label, on as many
// lines as it needs.
bool ErrorShownWhole();
// Presses the error window's "OK".
void PressErrorOk();

// Runs `action`, expecting it to open the default error box; returns the
// box's caption and text ("caption|text") after closing it with "OK", or an
// empty text when no box appeared.
QString DefaultErrorBoxDuring(const std::function<void()> &action);

// Runs `action`, handing each modal window that opens meanwhile to `answer`
// (a file dialog, a question), which closes it.
void AnswerModals(const std::function<void()> &action, const std::function<void(QWidget *)> &answer);

// A modal box that appeared without being expected; empty when none did.
// Such a box is closed at once so the test never hangs.
QString UnexpectedModalBox();

// Whether a control is visible in its window (its window may be hidden).
bool Shown(const QWidget *control);

// Base of the test classes: each case starts a fresh program with the comma
// as separator, and fails if an unexpected modal box appeared.
class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
};

int Run(int argc, char *argv[], QObject *testObject);

#ifndef _WIN32
// A bash command line run as a separate process: its exit status (-1 when a
// signal ended it), standard output and standard error. Through system() and
// files rather than QProcess: QProcess forks with the clone flag CLONE_PIDFD,
// which the arm64 emulator (qemu 7.2) refuses, so a test could not start a
// program there. POSIX only.
struct ShellRun {
    int status = -1;
    QString out;
    QString err;
};
ShellRun RunShell(const QString &commandLine);
// A word quoted for the shell.
QString ShellQuoted(const QString &word);
#endif

}  // namespace testsupport

// The test main: the offscreen platform, the application object, the guard.
#define VELTARIN_TEST_MAIN(TestClass)                         \
    int main(int argc, char *argv[])                          \
    {                                                         \
        TestClass test;                                       \
        return testsupport::Run(argc, argv, &test);           \
    }
