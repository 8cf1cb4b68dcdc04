/*
 * Catches a widget's first paint event with an event filter, then queues a call that prints the
 * time and quits the application. The filter has to be installed before that paint is delivered,
 * and an application object has to exist by then to receive the queued call.
 */
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <charconv>
#include <ctime>
#include <unistd.h>

namespace {

void WriteFirstFrame()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    // The prefix fills 12 characters; the last byte is withheld from to_chars so that the newline
    // always fits.
    char line[48] = "first-frame ";
    char *end = std::to_chars(line + 12, line + sizeof line - 1, ns).ptr;
    *end++ = '\n';
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, line, static_cast<std::size_t>(end - line));
}

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // Queued: runs when the event loop regains control, after the
            // whole paint cycle this event belongs to.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    WriteFirstFrame();
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        // Lets the event through, so the widget still paints itself.
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void ReportFirstFrame(QWidget *window)
{
    // The window is the watcher's parent and deletes it.
    window->installEventFilter(new FirstPaintWatcher(window));
}
