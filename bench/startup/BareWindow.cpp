// The baselines: an empty Qt window of the main window's size and place,
// started the same way; built a second time with one line of text in it, so
// that the cost of the font machinery alone can be told apart.

#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(551, 357);
    window.move(120, 109);
#ifdef VELTARIN_BARE_WITH_TEXT
    auto *text = new QLabel(QStringLiteral("Вельтарин"), &window);
    text->setGeometry(5, 315, 166, 13);
#endif
    ReportFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
