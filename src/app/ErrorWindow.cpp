#include "app/ErrorWindow.h"

#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/ScreenPlace.h"
#include "widgets/SecondaryWindow.h"
#include "app/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

TForm4 *Form4 = nullptr;

namespace {

// The window the error window stands in for; the main window unless another reported.
QPointer<QWidget> g_reporter;
// The field the message is about, if any.
QPointer<QWidget> g_field;

QWidget *Reporter() { return g_reporter ? g_reporter.data() : Form1; }

constexpr QSize kDesignedSize{536, 75};
constexpr QPoint kDesignedCorner{121, 109};
constexpr QRect kMessagePlace{0, 25, 536, 21};
constexpr QRect kOkPlace{230, 50, 75, 25};

// The focus goes back into the field the message is about, its text
// selected for the user to type over it.
void FocusField(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    auto *list = qobject_cast<QComboBox *>(field);
    if (auto *text = list ? list->lineEdit() : qobject_cast<QLineEdit *>(field))
        text->selectAll();
}

}  // namespace

TForm4::TForm4(QWidget *parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("ОШИБКА"));
    setFixedSize(kDesignedSize);
    MoveOntoScreen(this, kDesignedCorner);
    SetBackground(this, colors::Black);

    Label1 = NewLabel(this, "Label1", {220, 0, 91, 21}, QStringLiteral("ОШИБКА"), Bold(19, colors::Red));
    Label2 = NewLabel(this, "Label2", kMessagePlace, QString(), Bold(16, colors::Red));
    Button1 = NewButton(this, "Button1", kOkPlace, QStringLiteral("OK"), Bold(13));

    OnClick(Button1, this, &TForm4::Button1Click);
}


void TForm4::Button1Click()
{
    ShowInFront(Reporter());
    Form4->hide();
    if (g_field)
        FocusField(g_field);
    g_field = nullptr;
}

// A message that fits the window's width stands on its one line as designed;
// a longer one is wrapped at its words, and the window grows by the lines it adds.
void TForm4::ShowMessage(const QString &message)
{
    Label2->setText(message);
    const QFontMetrics metrics = Label2->fontMetrics();
    const bool fits = metrics.horizontalAdvance(message) <= kMessagePlace.width();
    Label2->setWordWrap(!fits);
    const QRect wrapped = metrics.boundingRect({0, 0, kMessagePlace.width(), 0}, Qt::TextWordWrap, message);
    const int added = fits ? 0 : std::max(0, wrapped.height() - kMessagePlace.height());
    Label2->resize(kMessagePlace.size() + QSize(0, added));
    Button1->move(kOkPlace.topLeft() + QPoint(0, added));
    setFixedSize(kDesignedSize + QSize(0, added));
    MoveOntoScreen(this, kDesignedCorner);
}

void ReportError(const QString &message) { ReportErrorFrom(Form1, message); }

void ReportErrorFrom(QWidget *window, const QString &message, QWidget *field)
{
    g_reporter = window;
    g_field = field;
    Reporter()->hide();
    ShowInFront(Form4);
    Form4->ShowMessage(message);
    // A screen reader speaks the window's title as it opens, but not a label.
    Announce(Form4, message);
}
