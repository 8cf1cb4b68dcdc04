/*
 * Tracks whether assistive technology is active and holds work back until it is. A single
 * observer, created on first use, takes the current state and then follows Qt's activation
 * changes. Work asked for while inactive waits in a list that the next activation empties in
 * order.
 */
#include "widgets/ScreenReader.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

namespace {

class Listening : public QAccessible::ActivationObserver {
public:
    static Listening &Instance()
    {
        static Listening instance;
        return instance;
    }

    bool Now() const { return listening_; }

    void Defer(QObject *context, std::function<void()> work)
    {
        pending_.push_back({context, std::move(work)});
    }

    void accessibilityActiveChanged(bool active) override
    {
        listening_ = active;
        if (!active)
            return;
        // The list is emptied before the loop, so each item runs at most once and work deferred
        // meanwhile cannot disturb the iteration.
        std::vector<Pending> due;
        due.swap(pending_);
        for (const Pending &item : due)
            if (item.context)
                item.work();
    }

private:
    Listening() : listening_(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
    ~Listening() override { QAccessible::removeActivationObserver(this); }

    struct Pending {
        QPointer<QObject> context;
        std::function<void()> work;
    };

    bool listening_;
    std::vector<Pending> pending_;
};

}  // namespace

bool ScreenReaderListens() { return Listening::Instance().Now(); }

void WhenScreenReaderListens(QObject *context, std::function<void()> work)
{
    Listening &listening = Listening::Instance();
    if (listening.Now())
        work();
    else
        listening.Defer(context, std::move(work));
}
