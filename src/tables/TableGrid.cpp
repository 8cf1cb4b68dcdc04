#include "tables/TableGrid.h"

#include "widgets/Controls.h"

#include <QGroupBox>
#include <QLabel>

QGroupBox *NewTableBox(QWidget *parent, const char *name, QRect place, const QString &caption)
{
    return NewGroupBox(parent, name, place, caption, {11, false, colors::White, colors::Navy});
}

QLabel *NewCell(QGroupBox *box, const char *name, QRect place, const QString &text)
{
    return NewLabel(box, name, place, text, {11, false, colors::White, colors::Black});
}
