/*
 * Builds the about window with a title, a fixed size and a set position.
 */
#include "app/Unit13.h"

TForm13 *Form13 = nullptr;

TForm13::TForm13(QWidget *parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(292, 316);
    move(244, 112);
}
