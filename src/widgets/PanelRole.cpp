#include "widgets/PanelRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Factories see each class of an object's ancestry in turn, so a QFrame
// subclass with an interface of its own (a label) never reaches here.
QAccessibleInterface *PanelRole(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

}  // namespace

void SetUpPanelRole() { QAccessible::installFactory(PanelRole); }
