#include "app/Startup.h"

#include "app/Access.h"
#include "app/Fonts.h"
#include "app/Style.h"
#include "app/Unit1.h"
#include "app/Unit13.h"
#include "app/Unit4.h"
#include "calc/NumberEntry.h"

#include <QApplication>

void CreateForms()
{
    SetUpStyle();
    SetUpFonts();
    ReadDecimalSeparator();
    WatchDecimalSeparator();
    Form1 = new TForm1;
    Form1->FormCreate();
    QApplication::setWindowIcon(Form1->windowIcon());  // the task bar's and every box's icon
    Form4 = new TForm4;
    Form13 = new TForm13;
    NameFieldsByCaptions(Form1);
    PressOkOnEnterOrEscape(Form4);
    PressOkOnEnterOrEscape(Form13);
}

void DestroyForms()
{
    delete Form13;
    delete Form4;
    delete Form1;
    Form13 = nullptr;
    Form4 = nullptr;
    Form1 = nullptr;
}
