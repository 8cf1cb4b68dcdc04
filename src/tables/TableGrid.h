#pragma once

// The pieces of a reference table: a navy group box whose background shows
// in the gaps between the cells as grid lines, and black cells of fixed text
// in its white font. Table texts are fixed: they are written with a comma
// under every locale.

#include <QRect>

class QGroupBox;
class QLabel;
class QString;
class QWidget;

QGroupBox *NewTableBox(QWidget *parent, const char *name, QRect place, const QString &caption);
QLabel *NewCell(QGroupBox *box, const char *name, QRect place, const QString &text);
