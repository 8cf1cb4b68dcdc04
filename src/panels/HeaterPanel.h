#pragma once

// The design window's heating element: from its power and mains voltage the
// current, the resistance hot and at 18 °C, the wire's diameter (from the
// heating-element table, or as given), its length and its surface load,
// and the coil the wire makes wound on a mandrel.

#include "panels/DesignPanel.h"
#include "panels/HeaterAnswer.h"

class QLabel;
class QLineEdit;

class HeaterPanel : public DesignPanel {
    Q_OBJECT
public:
    explicit HeaterPanel(QWidget *parent = nullptr);

    QLabel *Note1;
    QLabel *Note2;
    QLabel *PowerCaption;
    QLineEdit *PowerField;
    QLabel *VoltageCaption;
    QLineEdit *VoltageField;
    QLabel *DiameterCaption;
    QLabel *DiameterNote;
    QLineEdit *DiameterField;
    QLabel *AlphaCaption;
    QLabel *AlphaNote;
    QLineEdit *AlphaField;
    QLabel *MandrelCaption;
    QLabel *MandrelNote;
    QLineEdit *MandrelField;
    QLabel *PitchCaption;
    QLabel *PitchNote;
    QLineEdit *PitchField;

    QWidget *FirstField() const override;

public slots:
    // An own material asks for its temperature coefficient too.
    void MaterialChange();

protected:
    design::Answer Calculate() const override;
    QWidget *InputField(int input) const override;
};
