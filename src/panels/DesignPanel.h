#pragma once

// What the panels of the design window share: the group box that names the
// mode, the material box with the main window's material selector, the lower
// part: "РЕЗУЛЬТАТ", a result label for each result (its caption beside it)
// and the warning line, all in the left column; and the "Ход расчета" box
// with the working in the right column, which takes the room the window gives.
// An answer on screen always belongs to the inputs on screen: a change of any
// input or choice clears it. Beside "РЕЗУЛЬТАТ", "Сохранить расчет" (Ctrl+S)
// and "Печать" (Ctrl+P) save and print what the panel shows once it shows
// a result.

#include "bridge/CalculationReport.h"
#include "panels/DesignAnswer.h"
#include "widgets/MaterialSelector.h"

#include <QFrame>
#include <QList>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The material box: the selector's list, own value's caption, field and
// "OK", and the coefficient line "P=" with its value, as in the resistance panel.
struct MaterialBox {
    QGroupBox *box = nullptr;
    QLabel *prefix = nullptr;
    SelectorControls controls;
    MaterialSelector selector;
};

class DesignPanel : public QFrame {
    Q_OBJECT
public:
    // The panel of a mode, named `title` for a screen reader and in its group box.
    DesignPanel(QWidget *parent, const QString &title);

    QGroupBox *GroupBox1;
    QPushButton *BitBtn1;  // "РЕЗУЛЬТАТ"
    QPushButton *SaveButton;   // "Сохранить расчет"
    QPushButton *PrintButton;  // "Печать"
    QList<QLabel *> ResultCaptions;
    QList<QLabel *> Results;
    QLabel *Warnings;
    QLabel *WorkingCaption;
    QPlainTextEdit *Working = nullptr;
    MaterialBox Material;

    // Where a mode button puts the focus: the first field the user types into.
    virtual QWidget *FirstField() const = 0;

    // Names the panel's mode as its mode button does, once the panel is built;
    // the saved file is named after it.
    void SetMode(const QString &name);
    // What the panel shows now, as a calculation's document.
    report::Calculation Shown() const;
    // The name proposed for its file: the mode and today's date.
    QString ProposedName() const;

public slots:
    void ComboBox1Change();
    void Button1Click();
    void BitBtn1Click();
    void SaveButtonClick();
    void PrintButtonClick();

protected:
    // The panel's texts through the adapter (DesignAnswer.h).
    virtual design::Answer Calculate() const = 0;
    // The field of an input an error is about, by the mode's list of inputs
    // (its adapter's), in which the user puts it right.
    virtual QWidget *InputField(int input) const = 0;

    // Builds the material box at `place`, with `row` chosen.
    void AddMaterialBox(QRect place, int row);
    // Builds the lower part from `top` down: "РЕЗУЛЬТАТ", one result row per
    // caption, `pitch` pixels apart, the warning line and the working, which
    // fills the rest. A mode with many results takes a smaller pitch.
    void AddLowerPart(int top, const QStringList &captions, int pitch = kResultRowPitch);

    static constexpr int kResultRowPitch = 27;

    // Fills a breaker's curve list, B, C, D, with C chosen, as the command line's default.
    static void FillCurveList(QComboBox *list);
    // The column of a table the result was read from, for the document.
    virtual std::optional<report::TableColumn> TableShown() const { return std::nullopt; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceWorking();
    void WatchInputs();
    void ShowAnswer(const design::Answer &answer);
    void ReportAnswer(const design::Answer &answer);
    void ClearAnswer();
    void ShowWarnings(const QStringList &warnings);
    void AddReportButtons(int top);
    void EnableReport(bool enabled);

    bool watching_ = false;  // the inputs' changes clear the answer
    QString mode_;
    QStringList shownWarnings_;
};
