#pragma once

// The design window's voltage drop: the drop and the power lost over a run
// of cable, one phase (or direct current) or three, and the drop in per
// cent of the voltage where one is given.

#include "panels/DesignPanel.h"
#include "panels/DropAnswer.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class DropPanel : public DesignPanel {
    Q_OBJECT
public:
    explicit DropPanel(QWidget *parent = nullptr);

    QRadioButton *OnePhase;
    QRadioButton *ThreePhases;
    QLabel *CurrentCaption;
    QLineEdit *CurrentField;
    QLabel *LengthCaption;
    QLabel *LengthNote;
    QLineEdit *LengthField;
    QRadioButton *ByArea;
    QRadioButton *ByDiameter;
    QLabel *WireCaption;
    QLineEdit *WireField;
    QLabel *VoltageCaption;
    QLabel *VoltageNote;
    QLineEdit *VoltageField;

    QWidget *FirstField() const override;

public slots:
    void PhasesClick();
    void MeasureClick();

protected:
    design::Answer Calculate() const override;
    QWidget *InputField(int input) const override;
};
