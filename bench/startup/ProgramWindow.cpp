// The program as its main() starts it, reporting its first frame.

#include "FirstFrame.h"

#include "app/Startup.h"
#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CreateForms();
    ReportFirstFrame(Form1);
    Form1->show();
    return QApplication::exec();
}
