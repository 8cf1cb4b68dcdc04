// Renders every window of the program to PNG files, driving the real windows
// as a user does: each mode button and each variant radio button in turn,
// sample numbers typed into a calculation panel and "РЕЗУЛЬТАТ" pressed, an
// error provoked, "О программе" opened; then each mode of the design window
// with a calculation of its own, and the table of the section's mode; the
// section's calculation also as the PDF its "Сохранить расчет" saves.
//
//   veltarin_render OUTPUT_DIR
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise;
// under QT_SCALE_FACTOR=2 the pictures come out at twice the size.

#include "app/Startup.h"
#include "app/MainWindow.h"
#include "app/AboutWindow.h"
#include "app/ErrorWindow.h"
#include "app/DesignWindow.h"
#include "panels/DropPanel.h"
#include "panels/FaultPanel.h"
#include "panels/GaugePanel.h"
#include "panels/HeaterPanel.h"
#include "panels/SectionPanel.h"
#include "tables/SectionTableWindow.h"
#include "bridge/FileWriting.h"
#include "widgets/ReportOutput.h"
#include "widgets/SeparatorSetting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <algorithm>

namespace {

QDir g_output;

// The window in front and active, as a user sees it, with the focus shown.
// On a real display activation arrives later than the show or the click
// that asks for it: waiting for it (with a deadline) makes the picture the
// same from one run to the next.
void Activate(QWidget *window)
{
    window->activateWindow();
    const QDeadlineTimer deadline(5000);
    while (!window->isActiveWindow() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Save(QWidget *window, const QString &name)
{
    Activate(window);
    QApplication::processEvents();
    const QPixmap picture = window->grab();
    const QString file = g_output.filePath(name + QStringLiteral(".png"));
    if (!picture.save(file))
        qFatal("cannot write %s", qPrintable(file));
    QTextStream(stdout) << file << ' ' << picture.width() << 'x' << picture.height() << Qt::endl;
}

// The calculation a design panel shows, as the PDF its "Сохранить расчет" saves.
void SavePdf(const DesignPanel *panel, const QString &name)
{
    const QString file = g_output.filePath(name + QStringLiteral(".pdf"));
    if (const std::optional<QString> failure = WriteWhole(file, PdfOf(report::Html(panel->Shown()), name)))
        qFatal("cannot write %s: %s", qPrintable(file), qPrintable(*failure));
    QTextStream(stdout) << file << Qt::endl;
}

QWidget *VisiblePanel()
{
    for (QWidget *panel : Form1->Panels())
        if (panel->isVisible())
            return panel;
    return nullptr;
}

// The visible fields a user types into, top to bottom, left to right.
QList<QLineEdit *> VisibleFields(QWidget *panel)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *field : panel->findChildren<QLineEdit *>())
        if (field->isVisible() && !qobject_cast<QComboBox *>(field->parentWidget()))
            fields << field;
    std::sort(fields.begin(), fields.end(), [panel](QLineEdit *a, QLineEdit *b) {
        const QPoint pa = a->mapTo(panel, QPoint()), pb = b->mapTo(panel, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return fields;
}

// Types sample numbers into a calculation panel and presses its "РЕЗУЛЬТАТ";
// a reference table has neither and stays as it is.
void Calculate(QWidget *panel, const QStringList &numbers)
{
    auto *result = panel->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"), Qt::FindDirectChildrenOnly);
    if (!result)
        return;
    const QList<QLineEdit *> fields = VisibleFields(panel);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(numbers.value(i, numbers.back()));
    result->click();
    if (Form4->isVisible())
        Form4->Button1->click();
}

void RenderPanels()
{
    for (QPushButton *mode : Form1->ModeButtons()) {
        if (mode->isEnabled())
            mode->click();
        const auto boxes = Form1->GroupBoxes();
        QGroupBox *box = *std::find_if(boxes.begin(), boxes.end(), [](QGroupBox *b) { return b->isVisible(); });
        QList<QRadioButton *> variants = box->findChildren<QRadioButton *>();
        if (variants.isEmpty())
            variants << nullptr;
        for (QRadioButton *variant : variants) {
            if (variant)
                variant->click();
            QWidget *panel = VisiblePanel();
            Calculate(panel, {QStringLiteral("0,5"), QStringLiteral("10")});
            Save(Form1, panel->objectName());
        }
    }
}

void RenderError()
{
    Form1->Button1->click();
    QWidget *panel = VisiblePanel();
    const QList<QLineEdit *> fields = VisibleFields(panel);
    fields.front()->setText(QStringLiteral("0"));
    fields.back()->setText(QStringLiteral("10"));
    panel->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
    Save(Form4, QStringLiteral("Form4"));
    Form4->Button1->click();
}

void RenderAbout()
{
    Form1->BitBtn1->click();
    Save(Form13, QStringLiteral("Form13"));
    const QList<QAbstractButton *> ok = Form13->findChildren<QAbstractButton *>();
    if (ok.size() == 1)
        ok.front()->click();
}

// The design window's five modes, each with an example: a gauge with the
// resistance of 1 m of copper, a heater from the table wound on a 4 mm
// mandrel, a drop that warns, the section of copper wires in a pipe for a
// three-phase load over a run long enough to need a larger one, a C16
// breaker that does not disconnect a fault 40 m away; then the section's table.
void RenderDesign()
{
    CreateDesignWindow();
    FormDesign->show();
    DesignWindow &w = *FormDesign;
    w.Frame1->SizeList->setEditText(QStringLiteral("24"));
    w.Frame1->BitBtn1->click();
    Save(FormDesign, QStringLiteral("Design-gauge"));
    w.Button2->click();
    w.Frame2->PowerField->setText(QStringLiteral("1000"));
    w.Frame2->VoltageField->setText(QStringLiteral("220"));
    w.Frame2->MandrelField->setText(QStringLiteral("4"));
    w.Frame2->BitBtn1->click();
    Save(FormDesign, QStringLiteral("Design-heater"));
    w.Button3->click();
    w.Frame3->CurrentField->setText(QStringLiteral("16"));
    w.Frame3->LengthField->setText(QStringLiteral("50"));
    w.Frame3->ByArea->click();
    w.Frame3->WireField->setText(QStringLiteral("1,5"));
    w.Frame3->VoltageField->setText(QStringLiteral("230"));
    w.Frame3->BitBtn1->click();
    Save(FormDesign, QStringLiteral("Design-drop"));
    w.Button4->click();
    w.Frame4->ThreePhases->click();
    w.Frame4->ByPower->click();
    w.Frame4->PowerField->setText(QStringLiteral("10000"));
    w.Frame4->VoltageField->setText(QStringLiteral("400"));
    w.Frame4->CosField->setText(QStringLiteral("0,85"));
    w.Frame4->InPipe->click();
    w.Frame4->LengthField->setText(QStringLiteral("120"));
    w.Frame4->BreakerField->setText(QStringLiteral("20"));
    w.Frame4->ZeField->setText(QStringLiteral("0,8"));
    w.Frame4->BitBtn1->click();
    Save(FormDesign, QStringLiteral("Design-section"));
    SavePdf(w.Frame4, QStringLiteral("Design-section"));
    w.Frame4->TableButton->click();
    Save(w.Frame4->TableWindow, QStringLiteral("Design-section-table"));
    w.Frame4->TableWindow->Button1->click();
    w.Button5->click();
    w.Frame5->VoltageField->setText(QStringLiteral("230"));
    w.Frame5->LengthField->setText(QStringLiteral("40"));
    w.Frame5->AreaField->setText(QStringLiteral("2,5"));
    w.Frame5->PeField->setText(QStringLiteral("2,5"));
    w.Frame5->SupplyField->setText(QStringLiteral("0,8"));
    w.Frame5->BreakerField->setText(QStringLiteral("16"));
    w.Frame5->BitBtn1->click();
    Save(FormDesign, QStringLiteral("Design-fault"));
    FormDesign->hide();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: veltarin_render OUTPUT_DIR" << Qt::endl;
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1]));
    if (!g_output.mkpath(QStringLiteral(".")))
        qFatal("cannot create %s", argv[1]);

    // The pictures show the program as its Russian users see it.
    SetSeparatorLocale(QLocale(QLocale::Russian));
    CreateForms();
    Form1->show();
    RenderPanels();
    RenderError();
    RenderAbout();
    // Back to the first mode, as the program starts.
    Form1->Button1->click();
    Save(Form1, QStringLiteral("Form1"));
    RenderDesign();
    DestroyForms();
    return 0;
}
