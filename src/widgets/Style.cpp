#include "widgets/Style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>

namespace {

double RelativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The grey nearest to `face` whose contrast against it reaches `ratio`:
// still far paler than an enabled caption, yet readable.
QColor GreyWithContrast(const QColor &face, double ratio)
{
    const bool lightFace = RelativeLuminance(face) > 0.18;
    for (int step = 0; step <= 255; ++step) {
        const int level = lightFace ? face.lightness() - step : face.lightness() + step;
        const int channel = std::clamp(level, 0, 255);
        const QColor grey = QColor::fromRgb(channel, channel, channel);
        if (ContrastRatio(grey, face) >= ratio)
            return grey;
    }
    return lightFace ? QColor(Qt::black) : QColor(Qt::white);
}

// The disabled caption of a button: the current mode's button is disabled,
// and its caption is the user's "you are here"; Fusion's own grey reaches
// only about 1.7:1 against the button face.
constexpr double kDisabledCaptionContrast = 3.4;

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void polish(QPalette &palette) override
    {
        QProxyStyle::polish(palette);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                         GreyWithContrast(palette.color(QPalette::Active, QPalette::Button), kDisabledCaptionContrast));
    }
    using QProxyStyle::polish;

    // Every list drops down below its box, fixed or editable alike, and
    // draws its rows with one delegate, so all rows are of one height.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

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
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        painter->setClipRegion(QRegion(option->rect).subtracted(caption));
        DrawEtchedFrame(painter, frame, option->palette);
        painter->restore();
        drawItemText(painter, caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, option->palette,
                     option->state & State_Enabled, box->text, QPalette::WindowText);
    }

private:
    // Two rings of one pixel each, the outer one on the frame's very edge:
    // shadow above and left of highlight outside, highlight above and left of
    // shadow inside. Drawn as rectangles that tile the border, the rings cover
    // every pixel of it at any scale, so no background shows outside the frame.
    static void DrawEtchedFrame(QPainter *painter, const QRect &frame, const QPalette &palette)
    {
        const QColor shadow = palette.color(QPalette::Mid);
        const QColor light = palette.color(QPalette::Light);
        const int x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
        DrawRing(painter, {x, y, w, h}, shadow, light);
        DrawRing(painter, {x + 1, y + 1, w - 2, h - 2}, light, shadow);
    }

    // A one-pixel ring: its top and left edges in `topLeft`, its right and
    // bottom edges in `bottomRight`.
    static void DrawRing(QPainter *painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
    {
        painter->fillRect(QRect(r.x(), r.y(), r.width() - 1, 1), topLeft);
        painter->fillRect(QRect(r.x(), r.y() + 1, 1, r.height() - 2), topLeft);
        painter->fillRect(QRect(r.x() + r.width() - 1, r.y(), 1, r.height()), bottomRight);
        painter->fillRect(QRect(r.x(), r.y() + r.height() - 1, r.width() - 1, 1), bottomRight);
    }
};

}  // namespace

// The light colours the windows were designed on, Fusion's light ones, set
// role by role for every colour group. Not the style's standard palette:
// Fusion follows a platform theme that reports a dark desktop (the GTK
// theme under a dark GTK theme), and every role set here leaves none for a
// platform theme to fill in.
QPalette DesignedPalette()
{
    // Fusion derives its shades from the window colour; so do these, to the
    // last bit of every channel.
    const QColor window(239, 239, 239);
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QPalette palette(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white, Qt::white, window);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void SetUpStyle()
{
    auto *style = new ProgramStyle;
    QApplication::setStyle(style);
    // The windows' fixed colours were chosen against the light system colours:
    // a dark desktop theme would put blue and red captions on dark buttons.
    QPalette light = DesignedPalette();
    style->polish(light);
    QApplication::setPalette(light);
}
