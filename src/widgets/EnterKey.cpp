#include "widgets/EnterKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QVariant>

namespace {

// The property that names the button Enter presses, on a field or a panel.
constexpr char kEnterButton[] = "veltarinEnterButton";

QAbstractButton *RegisteredButton(const QObject *holder)
{
    return qobject_cast<QAbstractButton *>(holder->property(kEnterButton).value<QObject *>());
}

// The field's own button, else the one of the nearest panel around it.
QAbstractButton *EnterButton(const QLineEdit *field)
{
    if (QAbstractButton *own = RegisteredButton(field))
        return own;
    for (QWidget *holder = field->parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget()) {
        if (QAbstractButton *result = RegisteredButton(holder))
            return result;
    }
    return nullptr;
}

void Register(QObject *holder, QAbstractButton *button)
{
    holder->setProperty(kEnterButton, QVariant::fromValue<QObject *>(button));
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Presses a button on Enter, the keypad's Enter and, where `withEscape`,
// Escape: the one `target` finds for the watched object and the key, if any.
class KeyPresses : public QObject {
public:
    using Target = QAbstractButton *(*)(QObject *watched, const QKeyEvent &key);

    KeyPresses(QObject *parent, bool withEscape, Target target)
        : QObject(parent), withEscape_(withEscape), target_(target) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (!IsEnter(key.key()) && !(withEscape_ && key.key() == Qt::Key_Escape))
            return false;
        QAbstractButton *button = target_(watched, key);
        if (!button)
            return false;
        button->click();
        return true;
    }

private:
    bool withEscape_;
    Target target_;
};

// A window's only button.
QAbstractButton *OnlyButton(QObject *window, const QKeyEvent &)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

// A focused button that can be pressed, on a key that is not repeating.
QAbstractButton *PressableButton(QObject *watched, const QKeyEvent &key)
{
    auto *button = static_cast<QAbstractButton *>(watched);
    return !key.isAutoRepeat() && button->isEnabled() && button->isVisible() ? button : nullptr;
}

}  // namespace

void ConnectEnterKey(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::returnPressed, field, [field] {
        if (QAbstractButton *button = EnterButton(field))
            button->click();
    });
}

void PressOnEnterInPanel(QWidget *panel, QAbstractButton *button) { Register(panel, button); }

void PressOnEnter(QLineEdit *field, QAbstractButton *button) { Register(field, button); }

void PressOkOnEnterOrEscape(QWidget *window) { window->installEventFilter(new KeyPresses(window, true, OnlyButton)); }

void PressOnEnterWhenFocused(QAbstractButton *button)
{
    button->installEventFilter(new KeyPresses(button, false, PressableButton));
}
