#include "widgets/FieldNames.h"

#include "widgets/ScreenReader.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>

namespace {

// Most pixels between a caption's last line and its field, and between two
// lines of one caption.
constexpr int kFieldGap = 8;
constexpr int kLineGap = 4;

bool OverlapHorizontally(const QRect &a, const QRect &b) { return a.left() <= b.right() && b.left() <= a.right(); }

// The label of `parent` whose bottom edge is nearest above `top`, at most
// `gap` pixels from it, and that overlaps `span` horizontally.
QLabel *LabelAbove(const QWidget *parent, const QRect &span, int top, int gap)
{
    QLabel *nearest = nullptr;
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const int bottom = label->y() + label->height();
        if (bottom > top || top - bottom > gap || !OverlapHorizontally(label->geometry(), span))
            continue;
        if (!nearest || bottom > nearest->y() + nearest->height())
            nearest = label;
    }
    return nearest;
}

// The lines of a field's caption, first line first.
QList<QLabel *> CaptionLines(const QWidget *field)
{
    QList<QLabel *> lines;
    const QWidget *parent = field->parentWidget();
    if (!parent)
        return lines;
    for (QLabel *line = LabelAbove(parent, field->geometry(), field->y(), kFieldGap); line;
         line = LabelAbove(parent, field->geometry(), line->y(), kLineGap))
        lines.prepend(line);
    return lines;
}

QString BoxTitle(const QWidget *field)
{
    const auto *box = qobject_cast<const QGroupBox *>(field->parentWidget());
    return box ? box->title() : QString();
}

// Names a field after its caption; a field without one inside a group box
// (a material list) after the box's title. Returns the name.
QString Name(QWidget *field)
{
    const QList<QLabel *> lines = CaptionLines(field);
    if (lines.isEmpty()) {
        if (const QString title = BoxTitle(field); !title.isEmpty())
            field->setAccessibleName(title);
        return field->accessibleName();
    }
    // A buddy label names its field for accessibility, always with its current text.
    lines.front()->setBuddy(field);
    QStringList notes;
    for (qsizetype i = 1; i < lines.size(); ++i)
        notes << lines[i]->text();
    if (!notes.isEmpty())
        field->setAccessibleDescription(notes.join(u' '));
    return lines.front()->text();
}

}  // namespace

void NameFieldsByCaptions(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(field->parentWidget()))  // a list's own text box goes with the list
            Name(field);
    }
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        const QString name = Name(list);
        if (QLineEdit *text = list->lineEdit())  // the text box of an editable list goes by the list's name
            text->setAccessibleName(name);
    }
}

QString CaptionOf(const QWidget *field)
{
    const QList<QLabel *> lines = CaptionLines(field);
    return lines.isEmpty() ? BoxTitle(field) : lines.front()->text();
}

void NameFieldsWhenScreenReaderListens(QWidget *window)
{
    WhenScreenReaderListens(window, [window] { NameFieldsByCaptions(window); });
}
