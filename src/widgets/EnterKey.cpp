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

class EnterEscapeFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (!IsEnter(key) && key != Qt::Key_Escape)
            return false;
        const QList<QAbstractButton *> buttons = watched->findChildren<QAbstractButton *>();
        if (buttons.size() != 1)
            return false;
        buttons.front()->click();
        return true;
    }
};

// Presses a focused button on Enter or the keypad's Enter.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!IsEnter(key->key()) || key->isAutoRepeat())
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (!button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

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

void PressOkOnEnterOrEscape(QWidget *window) { window->installEventFilter(new EnterEscapeFilter(window)); }

void PressOnEnterWhenFocused(QAbstractButton *button)
{
    button->installEventFilter(new EnterPressesButton(button));
}
