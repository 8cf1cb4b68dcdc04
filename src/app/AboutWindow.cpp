/*
 * Builds a window of labels at fixed places, one picture and one button, and gives the screen back
 * to the main window when the button is pressed. The constructor creates the controls and connects
 * the button; the slot then works through the globals Form13 and Form1, so both must point to live
 * windows before a click can arrive.
 */
#include "app/AboutWindow.h"

#include "widgets/Controls.h"
#include "widgets/ScreenPlace.h"
#include "widgets/SecondaryWindow.h"
#include "app/Pictures.h"
#include "app/MainWindow.h"

#include <QLabel>
#include <QPushButton>

// Starts null and is not set by the constructor, so the creator of the window has to store it
// here.
TForm13 *Form13 = nullptr;

// Qt::CustomizeWindowHint drops the default title bar buttons and only the title is asked for
// again, which leaves "OK" as the control that closes the window.
TForm13::TForm13(QWidget *parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(292, 316);
    MoveOntoScreen(this, {244, 112});
    SetBackground(this, colors::Black);

    Label1 = NewLabel(this, "Label1", {105, 30, 86, 16}, QStringLiteral("Версия: 1.3"), Bold(13, colors::Blue));
    Label2 = NewLabel(this, "Label2", {0, 0, 291, 21}, QStringLiteral("Вельтарин"), Bold(16, colors::Red));
    Label3 = NewLabel(this, "Label3", {50, 55, 201, 21}, QStringLiteral("Дата создания: 15.10.2001"), Bold(13, colors::Blue));
    Label4 = NewLabel(this, "Label4", {45, 80, 206, 21}, QStringLiteral("Разработка: проект Вельтарин"), Bold(13, colors::Blue));
    Label5 = NewLabel(this, "Label5", {0, 110, 291, 13}, QStringLiteral("Замечания и предложения присылайте через"), Regular(11, colors::Blue));
    Label6 = NewLabel(this, "Label6", {15, 130, 101, 16}, QStringLiteral("трекер задач"), Regular(11, colors::White));
    Label7 = NewLabel(this, "Label7", {150, 130, 21, 16}, QStringLiteral("или"), Regular(11, colors::Blue));
    Label8 = NewLabel(this, "Label8", {210, 130, 66, 16}, QStringLiteral("обсуждения"), Regular(11, colors::White));
    Label9 = NewLabel(this, "Label9", {30, 155, 236, 16}, QStringLiteral("Программа бесплатна и"), Bold(13, colors::Lime));
    Label10 = NewLabel(this, "Label10", {24, 175, 251, 21}, QStringLiteral("распространяется свободно"), Bold(13, colors::Lime));
    Label11 = NewLabel(this, "Label11", {30, 200, 236, 13}, QStringLiteral("© Проект Вельтарин. Все права защищены"), Regular(11, colors::Blue));
    Label12 = NewLabel(this, "Label12", {5, 220, 281, 13}, QStringLiteral("Новые версии выходят на странице проекта"), Regular(11, colors::Aqua));
    Image1 = NewLabel(this, "Image1", {110, 240, 76, 41}, QString());
    // The pixel ratio is read once, here; the picture's 75 × 40 layout pixels fit the 76 × 41
    // label.
    Image1->setPixmap(AboutPicture(devicePixelRatioF()));
    BitBtn1 = NewButton(this, "BitBtn1", {110, 285, 75, 31}, QStringLiteral("OK"), Bold(13, colors::Blue));

    OnClick(BitBtn1, this, &TForm13::BitBtn1Click);
}

void TForm13::BitBtn1Click()
{
    Form13->hide();
    ShowInFront(Form1);
}

