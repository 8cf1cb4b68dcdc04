#pragma once

// The design window's check of the single-phase fault at a line's far end:
// the supply (its loop Ze or its fault current Ik0 at the line's start), the
// line (voltage, length, the phase's and the protective conductor's section,
// the material and the conductor's temperature) and the protective device
// (a breaker with its curve, or another device by its trip current); with a
// disconnection time or the device's I²t, the protective conductor's
// thermal withstand too.

#include "panels/DesignPanel.h"
#include "panels/FaultAnswer.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class FaultPanel : public DesignPanel {
    Q_OBJECT
public:
    explicit FaultPanel(QWidget *parent = nullptr);

    QRadioButton *OnePhase;
    QRadioButton *ThreePhases;
    QRadioButton *ByLoop;      // "Задано Ze"
    QRadioButton *ByCurrent;   // "Задан ток Ik0"
    QRadioButton *ByBreaker;   // "Автомат"
    QRadioButton *ByOther;     // "Другой аппарат"
    QLabel *VoltageCaption;
    QLineEdit *VoltageField;
    QLabel *LengthCaption;
    QLabel *LengthNote;
    QLineEdit *LengthField;
    QLabel *AreaCaption;
    QLineEdit *AreaField;
    QLabel *PeCaption;
    QLabel *PeNote;
    QLineEdit *PeField;
    QLabel *SupplyCaption;
    QLabel *SupplyNote;
    QLineEdit *SupplyField;
    QLabel *TempCaption;
    QLabel *TempNote;
    QLineEdit *TempField;
    QLabel *BreakerCaption;
    QLineEdit *BreakerField;
    QLabel *CurveCaption;
    QComboBox *CurveList;
    QLabel *TripCaption;
    QLineEdit *TripField;
    QLabel *CminCaption;
    QLabel *CminNote;
    QLineEdit *CminField;
    QLabel *InsulationCaption;
    QLabel *InsulationNote;
    QComboBox *InsulationList;
    QLabel *TimeCaption;
    QLineEdit *TimeField;
    QLabel *LetThroughCaption;
    QLineEdit *LetThroughField;
    QLabel *AlphaCaption;
    QLineEdit *AlphaField;

    QWidget *FirstField() const override;

public slots:
    void PhasesClick();
    void SupplyClick();
    void DeviceClick();
    void MaterialChange();

protected:
    design::Answer Calculate() const override;
    QWidget *InputField(int input) const override;
};
