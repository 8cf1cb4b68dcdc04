#include "widgets/SecondaryWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Presses the OK button when the desktop closes or minimises the window.
class OkOnCloseOrMinimise : public QObject {
public:
    OkOnCloseOrMinimise(QWidget *window, QAbstractButton *ok) : QObject(window), window_(window), ok_(ok) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Close) {
            event->ignore();
            ok_->click();
            return true;
        }
        if (event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
            ok_->click();
            // Shown again later, the window comes up as it was designed.
            window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        }
        return false;
    }

private:
    QWidget *window_;
    QAbstractButton *ok_;
};

// Drops the mouse clicks that reach a window within the double-click interval
// after it was armed. It watches the window's events at the application only
// while armed; a release whose press it dropped goes as well.
class StrayClickShield : public QObject {
public:
    StrayClickShield(QObject *owner, QWidget *window) : QObject(owner), window_(window) {}

    void Arm()
    {
        armed_.start();
        if (!watching_)
            qApp->installEventFilter(this);
        watching_ = true;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (armed_.elapsed() > QApplication::doubleClickInterval() && !holding_) {
            qApp->removeEventFilter(this);
            watching_ = false;
            return false;
        }
        if (!window_ || watched != window_->windowHandle())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            holding_ = true;
            return true;
        case QEvent::MouseButtonRelease:
            holding_ = static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> window_;
    QElapsedTimer armed_;
    bool watching_ = false;
    bool holding_ = false;  // a dropped press whose button is still down
};

}  // namespace

void StandInForMainWindow(QWidget *window, QAbstractButton *ok, QWidget *mainWindow)
{
    window->installEventFilter(new OkOnCloseOrMinimise(window, ok));
    auto *shield = new StrayClickShield(window, mainWindow);
    QObject::connect(ok, &QAbstractButton::clicked, shield, [shield] { shield->Arm(); });
}

void ShowInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
