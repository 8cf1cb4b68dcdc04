#include "app/Startup.h"
#include "app/DesignWindow.h"
#include "app/MainWindow.h"

#include <QApplication>

// `veltarin` opens the main window; `veltarin --design` the design window alone.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CreateForms();
    QWidget *first = Form1;
    if (QCoreApplication::arguments().contains(QStringLiteral("--design"))) {
        CreateDesignWindow();
        first = FormDesign;
    }
    first->show();
    return QApplication::exec();
}
