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

// Keeps the main window's focus frame across a visit to the secondary
// window: a keyboard user who reached a button by Tab finds its frame again
// when the main window is back. Qt forgets it while the window is hidden.
class FocusFrameKeeper : public QObject {
public:
    FocusFrameKeeper(QWidget *window, QWidget *mainWindow) : QObject(window), mainWindow_(mainWindow)
    {
        mainWindow->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            framed_ = mainWindow_->testAttribute(Qt::WA_KeyboardFocusChange);
            break;
        case QEvent::Show:
        case QEvent::WindowActivate:
            if (framed_ && !mainWindow_->testAttribute(Qt::WA_KeyboardFocusChange)) {
                mainWindow_->setAttribute(Qt::WA_KeyboardFocusChange);
                mainWindow_->update();
            }
            // Once back in front, the window's frame follows the user again.
            framed_ = framed_ && event->type() == QEvent::Show;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *mainWindow_;
    bool framed_ = false;  // the main window showed its focus frame when it was hidden
};

}  // namespace

void StandInForMainWindow(QWidget *window, QAbstractButton *ok, QWidget *mainWindow)
{
    window->installEventFilter(new OkOnCloseOrMinimise(window, ok));
    StandInForAnotherWindow(window, ok, mainWindow);
}

void StandInForAnotherWindow(QWidget *window, QAbstractButton *ok, QWidget *otherWindow)
{
    new FocusFrameKeeper(window, otherWindow);
    auto *shield = new StrayClickShield(window, otherWindow);
    QObject::connect(ok, &QAbstractButton::clicked, shield, [shield] { shield->Arm(); });
}

void ShowInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
