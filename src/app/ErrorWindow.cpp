#include "app/ErrorWindow.h"

#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/ScreenPlace.h"
#include "widgets/SecondaryWindow.h"
#include "app/MainWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

TForm4 *Form4 = nullptr;

namespace {

// The window the error window stands in for; the main window unless another reported.
QPointer<QWidget> g_reporter;

constexpr int kMessageHeight = 21;

QWidget *Reporter() { return g_reporter ? g_reporter.data() : Form1; }

// A message too long for its line (a file's name with the system's reason)
// wraps, the window growing under it; a short one keeps the designed size.
void FitMessage()
{
    QLabel *label = Form4->Label2;
    const int height = std::max(kMessageHeight, label->heightForWidth(label->width()));
    label->resize(label->width(), height);
    Form4->Button1->move(Form4->Button1->x(), label->y() + height + 4);
    Form4->setFixedSize(Form4->width(), Form4->Button1->y() + Form4->Button1->height());
}

}  // namespace

TForm4::TForm4(QWidget *parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("ОШИБКА"));
    setFixedSize(536, 75);
    MoveOntoScreen(this, {121, 109});
    SetBackground(this, colors::Black);

    Label1 = NewLabel(this, "Label1", {220, 0, 91, 21}, QStringLiteral("ОШИБКА"), Bold(19, colors::Red));
    Label2 = NewLabel(this, "Label2", {0, 25, 536, kMessageHeight}, QString(), Bold(16, colors::Red));
    Label2->setWordWrap(true);
    Button1 = NewButton(this, "Button1", {230, 50, 75, 25}, QStringLiteral("OK"), Bold(13));

    OnClick(Button1, this, &TForm4::Button1Click);
}

void TForm4::Button1Click()
{
    ShowInFront(Reporter());
    Form4->hide();
}

void ReportError(const QString &message) { ReportErrorFrom(Form1, message); }

void ReportErrorFrom(QWidget *window, const QString &message)
{
    g_reporter = window;
    Reporter()->hide();
    ShowInFront(Form4);
    Form4->Label2->setText(message);
    FitMessage();
    // A screen reader speaks the window's title as it opens, but not a label.
    Announce(Form4, message);
}
