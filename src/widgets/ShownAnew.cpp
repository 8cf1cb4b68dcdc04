#include "widgets/ShownAnew.h"

#include "widgets/ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// A control of a window of the program's own, not of a popup (a list's
// drop-down, a menu, a tooltip), which come and go on their own terms.
bool InOwnWindow(const QWidget *control)
{
    const Qt::WindowType type = control->window()->windowType();
    return !control->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// Qt shows a control's children first, each with its own show event, then
// the control, then tells the screen reader that it shows: so that news
// already names the new object, and so does every question after it.
class ShownAnew : public QObject {
public:
    using QObject::QObject;

    // A show the window system sends (a window restored) changes nothing the
    // screen reader was told.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto *control = qobject_cast<QWidget *>(object);
        if (control && InOwnWindow(control))
            Renew(control);
        return false;
    }

private:
    // Asking makes the control's interface where it has none yet, as Qt
    // would next to tell of the showing; the one made after it is deleted
    // takes a new id, which the screen reader has never met.
    static void Renew(QWidget *control)
    {
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
};

}  // namespace

void SetUpShownAnew()
{
    static const bool installed = [] {
        WhenScreenReaderListens(qApp, [] { qApp->installEventFilter(new ShownAnew(qApp)); });
        return true;
    }();
    Q_UNUSED(installed);
}
