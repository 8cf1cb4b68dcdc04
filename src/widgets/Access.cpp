#include "widgets/Access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>

namespace {

constexpr char kEnterButton[] = "veltarinEnterButton";
// Most pixels between a caption's last line and its field, and between two
// lines of one caption.
constexpr int kFieldGap = 8;
constexpr int kLineGap = 4;
// Most pixels between a value label and its prefix or unit on the same line.
constexpr int kBesideGap = 12;

constexpr char kNotification[] = "veltarinNotification";
constexpr char kAnnouncements[] = "Announcements";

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

// Names a field after its caption; a field without one inside a group box
// (a material list) after the box's title. Returns the name.
QString Name(QWidget *field)
{
    const QList<QLabel *> lines = CaptionLines(field);
    if (lines.isEmpty()) {
        if (auto *box = qobject_cast<QGroupBox *>(field->parentWidget()); box && !box->title().isEmpty())
            field->setAccessibleName(box->title());
        return field->accessibleName();
    }
    // A buddy label names its field for accessibility, always with its current text.
    lines.front()->setBuddy(field);
    QStringList notes;
    for (qsizetype i = 1; i < lines.size(); ++i)
        notes << lines[i]->text();
    if (!notes.isEmpty())
        field->setAccessibleDescription(notes.join(u' '));
    return lines.front()->text();
}

// Presses a focused button on Enter or the keypad's Enter.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat())
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (!button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

// Roles Qt does not give: the announcement objects are notifications, and a
// plain frame that holds controls is a panel. Qt gives a frame the role of a
// top-level frame, and a screen reader then takes a panel's fields for
// controls of an inactive window and does not speak them when they take the
// focus. Factories see each class of an object's ancestry in turn, so a
// QFrame subclass with an interface of its own (a label) never reaches here.
QAccessibleInterface *ProgramRoles(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kNotification).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

// The announcement objects of one window, used in turn. A screen reader may
// take its time: it reads an object's name when it comes to the object's
// appearance, so an object keeps its text for several announcements after
// its own. They hide with the window, so showing the window again repeats
// none of them.
class Announcements : public QObject {
public:
    explicit Announcements(QWidget *window) : QObject(window)
    {
        setObjectName(QLatin1String(kAnnouncements));
        for (QWidget *&slot : slots_)
            slot = NewSlot(window);
        window->installEventFilter(this);
    }

    static Announcements &Of(QWidget *window)
    {
        auto *existing = window->findChild<Announcements *>(QLatin1String(kAnnouncements), Qt::FindDirectChildrenOnly);
        return existing ? *existing : *new Announcements(window);
    }

    void Announce(const QString &text)
    {
        QWidget *slot = slots_[next_];
        next_ = (next_ + 1) % slots_.size();
        slot->hide();
        slot->setAccessibleName(text);
        slot->show();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            for (QWidget *slot : slots_)
                slot->hide();
        return false;
    }

private:
    // One pixel in the corner, behind everything, drawing nothing.
    static QWidget *NewSlot(QWidget *window)
    {
        auto *slot = new QWidget(window);
        slot->setObjectName(QStringLiteral("Announcement"));
        slot->setProperty(kNotification, true);
        slot->setGeometry(0, 0, 1, 1);
        slot->setAttribute(Qt::WA_TransparentForMouseEvents);
        slot->setFocusPolicy(Qt::NoFocus);
        slot->lower();
        slot->hide();
        return slot;
    }

    std::array<QWidget *, 8> slots_{};
    std::size_t next_ = 0;
};

// The label of the same parent on the line of `value`, just left of it
// (`left`) or just right of it.
QLabel *LabelBeside(const QLabel *value, bool left)
{
    const QWidget *parent = value->parentWidget();
    if (!parent)
        return nullptr;
    const QRect place = value->geometry();
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = label->geometry();
        const bool sameLine = other.top() <= place.bottom() && place.top() <= other.bottom();
        const int gap = left ? place.left() - other.right() - 1 : other.left() - place.right() - 1;
        if (label != value && sameLine && label->isVisibleTo(parent) && gap >= -2 && gap <= kBesideGap)
            return label;
    }
    return nullptr;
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

void SetUpAccessibleRoles() { QAccessible::installFactory(ProgramRoles); }

void NameFieldsByCaptions(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(field->parentWidget()))  // a list's own text box goes with the list
            Name(field);
    }
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        const QString name = Name(list);
        if (QLineEdit *text = list->lineEdit())  // the text box of an editable list goes by the list's name
            text->setAccessibleName(name);
    }
}

void PressOnEnterWhenFocused(QAbstractButton *button)
{
    button->installEventFilter(new EnterPressesButton(button));
}

// Only while an assistive technology listens: otherwise nobody hears the
// announcement, and showing its object would cost each click several times
// what the calculation does.
void Announce(QWidget *inWindow, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    Announcements::Of(inWindow->window()).Announce(text);
}

QString SpokenValue(const QLabel *value)
{
    QStringList parts;
    const std::array<const QLabel *, 3> line{LabelBeside(value, true), value, LabelBeside(value, false)};
    for (const QLabel *part : line)
        if (part && !part->text().isEmpty())
            parts << part->text();
    return parts.join(u' ');
}

void AnnounceValue(QLabel *value)
{
    if (QAccessible::isActive())
        Announce(value, SpokenValue(value));
}

QString WindowText(const QWidget *window)
{
    QList<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            labels << label;
    const auto place = [window](const QLabel *label) { return label->mapTo(window, QPoint(0, 0)); };
    std::sort(labels.begin(), labels.end(), [&place](const QLabel *a, const QLabel *b) {
        const QPoint pa = place(a), pb = place(b);
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts.join(u' ');
}
