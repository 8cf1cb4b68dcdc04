#include "widgets/CopyableLabel.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>

namespace {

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

}  // namespace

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
