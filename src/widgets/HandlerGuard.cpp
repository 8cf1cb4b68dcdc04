/*
 * Builds the application title from the program's file name and shows handler errors in a modal
 * box under that title.
 */
#include "widgets/HandlerGuard.h"

#include "bridge/CoreText.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

QString ApplicationTitleOf(const QString &programFilePath)
{
    QString name = QFileInfo(programFilePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitleOf(QCoreApplication::applicationFilePath()); }

void ShowDefaultErrorBox(const QString &message)
{
    // A widget still holding the mouse grab would keep taking the mouse events, so clicks could
    // not reach the box.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
