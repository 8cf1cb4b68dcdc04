#include "widgets/Announcer.h"

#include "widgets/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// Most pixels between a value label and its prefix or unit on the same line.
constexpr int kBesideGap = 12;

constexpr char kNoticeProperty[] = "veltarinNotice";
constexpr char kNoticesName[] = "Announcements";

// The notice objects are notifications for a screen reader.
QAccessibleInterface *NoticeRole(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(kNoticeProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// Installed with the first notice objects, so a start without a screen
// reader pays nothing for it.
void InstallNoticeRole()
{
    static const bool installed = [] {
        QAccessible::installFactory(NoticeRole);
        return true;
    }();
    Q_UNUSED(installed);
}

// The notice objects of one window, used in turn. A screen reader may take
// its time: it reads an object's name when it comes to the object's
// appearance, so an object keeps its text for several announcements after
// its own. They hide with the window, so showing the window again repeats
// none of them.
class Notices : public QObject {
public:
    explicit Notices(QWidget *window) : QObject(window)
    {
        InstallNoticeRole();
        setObjectName(QLatin1String(kNoticesName));
        for (QWidget *&notice : notices_)
            notice = NewNotice(window);
        window->installEventFilter(this);
    }

    static Notices &Of(QWidget *window)
    {
        auto *existing = window->findChild<Notices *>(QLatin1String(kNoticesName), Qt::FindDirectChildrenOnly);
        return existing ? *existing : *new Notices(window);
    }

    void Show(const QString &text)
    {
        QWidget *notice = notices_[next_];
        next_ = (next_ + 1) % notices_.size();
        notice->hide();
        notice->setAccessibleName(text);
        notice->show();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            for (QWidget *notice : notices_)
                notice->hide();
        return false;
    }

private:
    // One pixel in the corner, behind everything, drawing nothing.
    static QWidget *NewNotice(QWidget *window)
    {
        auto *notice = new QWidget(window);
        notice->setObjectName(QStringLiteral("Announcement"));
        notice->setProperty(kNoticeProperty, true);
        notice->setGeometry(0, 0, 1, 1);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->lower();
        notice->hide();
        return notice;
    }

    std::array<QWidget *, 8> notices_{};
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

// Only while an assistive technology listens: otherwise nobody hears the
// announcement, and showing its object would cost each click several times
// what the calculation does.
void Announce(QWidget *inWindow, const QString &text)
{
    if (!ScreenReaderListens())
        return;
    Notices::Of(inWindow->window()).Show(text);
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
    if (ScreenReaderListens())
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
