#include "widgets/Controls.h"

#include "widgets/CopyableLabel.h"
#include "widgets/EnterKey.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

template <class Control>
Control *Place(Control *control, const char *name, QRect place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// Sets only what differs from what the control inherits: every font and
// palette set costs start-up time, and most controls keep the default look.
void Apply(QWidget *control, const Look &look, QPalette::ColorRole textRole)
{
    const QFont font = StandardFont(look.pixels, look.bold);
    if (font != control->font())
        control->setFont(font);
    if (!look.color.isValid() && !look.background.isValid())
        return;
    QPalette palette = control->palette();
    if (look.color.isValid()) {
        // A disabled control keeps the greyed text that tells it apart.
        palette.setColor(QPalette::Active, textRole, look.color);
        palette.setColor(QPalette::Inactive, textRole, look.color);
    }
    if (look.background.isValid()) {
        palette.setColor(QPalette::Window, look.background);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

template <class Button>
Button *NewCheckable(QWidget *parent, const char *name, QRect place, const QString &caption, bool checked)
{
    auto *button = Place(new Button(caption, parent), name, place);
    Apply(button, {}, QPalette::WindowText);
    button->setChecked(checked);
    return button;
}

// A radio button that takes a click anywhere in its rectangle, as the layouts
// intend, not only on its dot and the ink of its caption.
class WholeRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &spot) const override { return rect().contains(spot); }
};

// A row's text split at its first run of blanks: the name before it and the
// rest after it; the rest is null where the text has no blank.
std::pair<QString, QString> SplitAtBlanks(const QString &text)
{
    const qsizetype start = text.indexOf(u' ');
    if (start < 0)
        return {text, QString()};
    qsizetype end = start;
    while (end < text.size() && text[end] == u' ')
        ++end;
    return {text.left(start), text.mid(end)};
}

// Draws a list's rows so that the part after each row's run of blanks starts
// at one column for the whole list: the blanks in the material texts line the
// coefficients up only in the face they were counted for. Every row is of one
// height, and the texts the list reports stay exactly as they are.
class ColumnRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto [name, rest] = SplitAtBlanks(index.data(Qt::DisplayRole).toString());
        if (rest.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget *view = option.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        const auto role = item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        const bool enabled = item.state & QStyle::State_Enabled;
        const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        painter->save();
        painter->setFont(item.font);
        style->drawItemText(painter, text, align, item.palette, enabled, name, role);
        style->drawItemText(painter, text.adjusted(Column(*index.model(), item.fontMetrics), 0, 0, 0), align,
                            item.palette, enabled, rest, role);
        painter->restore();
    }

    // The column after the widest name and one blank.
    static int Column(const QAbstractItemModel &model, const QFontMetrics &metrics)
    {
        int widest = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto [name, rest] = SplitAtBlanks(model.index(row, 0).data(Qt::DisplayRole).toString());
            if (!rest.isNull())
                widest = std::max(widest, metrics.horizontalAdvance(name));
        }
        return widest + metrics.horizontalAdvance(u' ');
    }
};

// A drop-down list that sets up its popup only when it first opens: Qt
// builds a list's popup as soon as anything asks for its view, which would
// build five popups before the first frame.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        if (!rowsSetUp_) {
            rowsSetUp_ = true;
            setItemDelegate(new ColumnRowDelegate(this));
        }
        QComboBox::showPopup();
    }

private:
    bool rowsSetUp_ = false;
};

// Applies the change from `before` to `after` to the field's text as one edit
// of the user's: the span between their common start and end is replaced.
void ApplyAsEdit(QLineEdit *field, const QString &before, const QString &after)
{
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start
           && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    const auto replaced = static_cast<int>(before.size() - start - end);
    if (replaced > 0)
        field->setSelection(static_cast<int>(start), replaced);
    else
        field->setCursorPosition(static_cast<int>(start));
    field->insert(after.mid(start, after.size() - start - end));
}

// An edited text leaves no row chosen; the typed text stays as typed, and
// undo and redo keep working. Dropping the row makes Qt rewrite the text,
// which forgets the field's undo history, so the chosen row's text is put
// back and the user's first edit applied again as an edit.
void DropRowOnEdit(QComboBox *list)
{
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list, [list](const QString &typed) {
        if (list->currentIndex() < 0)
            return;
        QLineEdit *field = list->lineEdit();
        const QString chosen = list->itemText(list->currentIndex());
        const int cursor = field->cursorPosition();
        const QSignalBlocker blockList(list);
        const QSignalBlocker blockField(field);
        list->setCurrentIndex(-1);
        field->setText(chosen);
        ApplyAsEdit(field, chosen, typed);
        field->setCursorPosition(cursor);
    });
}

// Qt cuts a text longer than a field's limit, and the cut text can read as
// another number; with no practical limit a paste is taken whole.
void TakeTextsWhole(QLineEdit *field) { field->setMaxLength(std::numeric_limits<int>::max()); }

}  // namespace

Look Regular(int pixels, QColor color) { return {pixels, false, color, {}}; }

Look Bold(int pixels, QColor color) { return {pixels, true, color, {}}; }

QLabel *NewLabel(QWidget *parent, const char *name, QRect place, const QString &caption, const Look &look)
{
    auto *label = Place(new QLabel(caption, parent), name, place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    Apply(label, look, QPalette::WindowText);
    return label;
}

QLabel *NewResultLabel(QWidget *parent, const char *name, QRect place)
{
    auto *label = NewLabel(parent, name, place, QStringLiteral("0"), {21, true, colors::Lime, colors::Black});
    label->setFont(ResultFont());
    MakeCopyable(label);
    return label;
}

QPushButton *NewButton(QWidget *parent, const char *name, QRect place, const QString &caption, const Look &look)
{
    auto *button = Place(new QPushButton(caption, parent), name, place);
    Apply(button, look, QPalette::ButtonText);
    PressOnEnterWhenFocused(button);
    return button;
}

QRadioButton *NewRadioButton(QWidget *parent, const char *name, QRect place, const QString &caption, bool checked)
{
    return NewCheckable<WholeRadioButton>(parent, name, place, caption, checked);
}

QLineEdit *NewEdit(QWidget *parent, const char *name, QRect place)
{
    auto *edit = Place(new QLineEdit(parent), name, place);
    Apply(edit, {}, QPalette::Text);
    TakeTextsWhole(edit);
    ConnectEnterKey(edit);
    return edit;
}

QComboBox *NewComboBox(QWidget *parent, const char *name, QRect place, bool editable)
{
    auto *list = Place(new DropDownList(parent), name, place);
    Apply(list, {}, QPalette::Text);
    list->setMaxVisibleItems(8);
    if (editable) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
        TakeTextsWhole(list->lineEdit());
        // Leaving the text or pressing Enter would choose a row whose text
        // matches the typed one; typing never chooses a row.
        QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
        DropRowOnEdit(list);
    }
    return list;
}

QGroupBox *NewGroupBox(QWidget *parent, const char *name, QRect place, const QString &caption, const Look &look)
{
    auto *box = Place(new QGroupBox(caption, parent), name, place);
    Apply(box, look, QPalette::WindowText);
    return box;
}

QCheckBox *NewCheckBox(QWidget *parent, const char *name, QRect place, const QString &caption, bool checked)
{
    return NewCheckable<QCheckBox>(parent, name, place, caption, checked);
}

QPlainTextEdit *NewTextBox(QWidget *parent, const char *name, QRect place)
{
    auto *box = Place(new QPlainTextEdit(parent), name, place);
    Apply(box, {}, QPalette::Text);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

QButtonGroup *NewRadioGroup(std::initializer_list<QRadioButton *> buttons)
{
    auto *group = new QButtonGroup((*buttons.begin())->parent());
    for (QRadioButton *button : buttons)
        group->addButton(button);
    (*buttons.begin())->setChecked(true);
    return group;
}

void SetCaption(QLabel *label, const QString &text, int left, int width)
{
    label->setText(text);
    label->setGeometry(left, label->y(), width, label->height());
}

void SetTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
