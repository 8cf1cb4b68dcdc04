/*
 * Creates the program's windows in the order their dependencies demand and deletes them again.
 * CreateForms has to run before CreateDesignWindow, which ties the error window's OK button to the
 * design window and so needs Form4 to exist.
 */
#include "app/Startup.h"

#include "app/AboutWindow.h"
#include "app/DesignWindow.h"
#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "core/Extended.h"
#include "widgets/EnterKey.h"
#include "widgets/FieldNames.h"
#include "widgets/Fonts.h"
#include "widgets/PanelRole.h"
#include "widgets/QtTranslation.h"
#include "widgets/SeparatorSetting.h"
#include "widgets/SecondaryWindow.h"
#include "widgets/ShownAnew.h"
#include "widgets/Style.h"

#include <QApplication>
#include <QPushButton>

void CreateForms()
{
    PrepareArithmetic();
    SetUpStyle();
    SetUpPanelRole();
    SetUpShownAnew();
    SetUpFonts();
    LoadQtTranslation();
    ReadDecimalSeparator();
    Form1 = new TForm1;
    // Runs only once Form1 is assigned: inside the constructor that global is still unset, and
    // handlers reach the controls through it.
    Form1->FormCreate();
    QApplication::setWindowIcon(Form1->windowIcon());  // the task bar's and every box's icon
    Form4 = new TForm4;
    Form13 = new TForm13;
    NameFieldsWhenScreenReaderListens(Form1);
    PressOkOnEnterOrEscape(Form4);
    PressOkOnEnterOrEscape(Form13);
    StandInForMainWindow(Form4, Form4->Button1, Form1);
    StandInForMainWindow(Form13, Form13->BitBtn1, Form1);
}

void CreateDesignWindow()
{
    FormDesign = new DesignWindow;
    NameFieldsByCaptions(FormDesign);
    StandInForAnotherWindow(Form4, Form4->Button1, FormDesign);
}

void DestroyForms()
{
    // Deleting a null pointer does nothing, so a run without the design window passes here too.
    delete FormDesign;
    FormDesign = nullptr;
    delete Form13;
    delete Form4;
    delete Form1;
    Form13 = nullptr;
    Form4 = nullptr;
    Form1 = nullptr;
}
