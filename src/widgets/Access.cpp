#include "widgets/Access.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace {

constexpr char kEnterButton[] = "veltarinEnterButton";
// Most pixels between a caption's last line and its field, and between two
// lines of one caption.
constexpr int kFieldGap = 8;
constexpr int kLineGap = 4;

QAbstractButton *EnterButton(const QLineEdit *field)
{
    if (auto *own = qobject_cast<QAbstractButton *>(field->property(kEnterButton).value<QObject *>()))
        return own;
    for (QWidget *holder = field->parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget()) {
        if (auto *result = holder->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"), Qt::FindDirectChildrenOnly))
            return result;
    }
    return nullptr;
}

class EnterEscapeFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
            return false;
        const QList<QAbstractButton *> buttons = watched->findChildren<QAbstractButton *>();
        if (buttons.size() != 1)
            return false;
        buttons.front()->click();
        return true;
    }
};

// Makes a label selectable by mouse when the mouse first reaches it. A
// selectable label builds a text document at once; the program has eight
// result labels, and building them all would delay the first frame.
class SelectableOnFirstTouch : public QObject {
public:
    explicit SelectableOnFirstTouch(QLabel *label) : QObject(label), label_(label) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == label_ && (type == QEvent::Enter || type == QEvent::MouseButtonPress)) {
            label_->removeEventFilter(this);
            label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            deleteLater();
        }
        return false;
    }

private:
    QLabel *label_;
};

bool OverlapHorizontally(const QRect &a, const QRect &b) { return a.left() <= b.right() && b.left() <= a.right(); }

// The label of `parent` whose bottom edge is nearest above `top`, at most
// `gap` pixels from it, and that overlaps `span` horizontally.
QLabel *LabelAbove(const QWidget *parent, const QRect &span, int top, int gap)
{
    QLabel *nearest = nullptr;
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const int bottom = label->y() + label->height();
        if (bottom > top || top - bottom > gap || !OverlapHorizontally(label->geometry(), span))
            continue;
        if (!nearest || bottom > nearest->y() + nearest->height())
            nearest = label;
    }
    return nearest;
}

// The lines of a field's caption, first line first.
QList<QLabel *> CaptionLines(const QWidget *field)
{
    QList<QLabel *> lines;
    const QWidget *parent = field->parentWidget();
    if (!parent)
        return lines;
    for (QLabel *line = LabelAbove(parent, field->geometry(), field->y(), kFieldGap); line;
         line = LabelAbove(parent, field->geometry(), line->y(), kLineGap))
        lines.prepend(line);
    return lines;
}

void Name(QWidget *field)
{
    const QList<QLabel *> lines = CaptionLines(field);
    if (lines.isEmpty())
        return;
    // A buddy label names its field for accessibility, always with its current text.
    lines.front()->setBuddy(field);
    QStringList notes;
    for (qsizetype i = 1; i < lines.size(); ++i)
        notes << lines[i]->text();
    if (!notes.isEmpty())
        field->setAccessibleDescription(notes.join(u' '));
}

}  // namespace

void ConnectEnterKey(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::returnPressed, field, [field] {
        if (QAbstractButton *button = EnterButton(field))
            button->click();
    });
}

void PressOnEnter(QLineEdit *field, QAbstractButton *button)
{
    field->setProperty(kEnterButton, QVariant::fromValue<QObject *>(button));
}

void MakeCopyable(QLabel *label)
{
    // Selectable by mouse only: the label takes the focus by a click, not by Tab.
    label->setFocusPolicy(Qt::ClickFocus);
    label->installEventFilter(new SelectableOnFirstTouch(label));
    auto *copy = new QAction(QStringLiteral("Копировать"), label);
    copy->setObjectName(QStringLiteral("Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, label, [label] {
        QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText() : label->text());
    });
    label->addAction(copy);
    label->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void PressOkOnEnterOrEscape(QWidget *window) { window->installEventFilter(new EnterEscapeFilter(window)); }

void NameFieldsByCaptions(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(field->parentWidget()))  // a list's own text box goes with the list
            Name(field);
    }
    for (QComboBox *list : window->findChildren<QComboBox *>())
        Name(list);
}
