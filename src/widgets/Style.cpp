#include "widgets/Style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {

class GroupBoxOnLineStyle : public QProxyStyle {
public:
    GroupBoxOnLineStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // The caption sits at the top left, inset by eight pixels; the frame's top
    // line runs through the caption's middle, so the contents placed from the
    // box's top edge stay clear of it.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QFontMetrics metrics = option->fontMetrics;
        const int captionHeight = metrics.height();
        switch (part) {
        case SC_GroupBoxLabel: {
            const int width = box->text.isEmpty() ? 0 : metrics.horizontalAdvance(box->text) + 4;
            return {8, 0, width, captionHeight};
        }
        case SC_GroupBoxFrame:
            return option->rect.adjusted(0, captionHeight / 2, 0, 0);
        case SC_GroupBoxContents:
            return option->rect.adjusted(2, captionHeight, -2, -2);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    // An etched frame whose top line leaves a gap for the caption.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget).adjusted(0, 0, -2, -2);
        painter->save();
        painter->setClipRegion(QRegion(option->rect).subtracted(caption));
        painter->setPen(option->palette.color(QPalette::Light));
        painter->drawRect(frame.translated(1, 1));
        painter->setPen(option->palette.color(QPalette::Mid));
        painter->drawRect(frame);
        painter->restore();
        drawItemText(painter, caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, option->palette,
                     option->state & State_Enabled, box->text, QPalette::WindowText);
    }
};

}  // namespace

void SetUpStyle() { QApplication::setStyle(new GroupBoxOnLineStyle); }
