/*
 * Turns the compiled-in XPM data into an icon with two sizes and a picture matched to the screen.
 */
#include "app/Pictures.h"

#include "app/pictures/about_picture.xpm"
#include "app/pictures/about_picture_2x.xpm"
#include "app/pictures/program_icon.xpm"
#include "app/pictures/program_icon_2x.xpm"

QIcon ProgramIcon()
{
    QIcon icon{QPixmap(program_icon_xpm)};
    icon.addPixmap(QPixmap(program_icon_2x_xpm));
    return icon;
}

QPixmap AboutPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap(about_picture_xpm);
    QPixmap picture(about_picture_2x_xpm);
    // At a ratio of 1.5 the larger picture is scaled to 113 × 60 pixels.
    if (devicePixelRatio != 2)
        picture = picture.scaled(QSize(75, 40) * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
