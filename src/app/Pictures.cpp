#include "app/Pictures.h"

#include "app/pictures/about_picture.xpm"
#include "app/pictures/program_icon.xpm"

QIcon ProgramIcon() { return QIcon(QPixmap(program_icon_xpm)); }

QPixmap AboutPicture() { return QPixmap(about_picture_xpm); }
