#pragma once

// The design window's cross-section a load needs, by the installation rules'
// tables of permissible continuous current: the load as a current or as a
// power, the conductor, how the line is laid, the ambient temperature, and
// optionally the run's length with the permitted drop, the breaker's
// rating with its curve and the supply's loop, for the section by the
// disconnection of a fault at the line's end. "Таблица" shows the table the
// calculation reads.

#include "panels/DesignPanel.h"
#include "panels/SectionAnswer.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SectionTableWindow;

class SectionPanel : public DesignPanel {
    Q_OBJECT
public:
    explicit SectionPanel(QWidget *parent = nullptr);
    ~SectionPanel() override;

    QRadioButton *OnePhase;
    QRadioButton *ThreePhases;
    QRadioButton *ByCurrent;
    QRadioButton *ByPower;
    QLabel *CurrentCaption;
    QLineEdit *CurrentField;
    QLabel *PowerCaption;
    QLineEdit *PowerField;
    QLabel *VoltageCaption;
    QLineEdit *VoltageField;
    QLabel *CosCaption;
    QLineEdit *CosField;
    QLabel *LengthCaption;
    QLabel *LengthNote;
    QLineEdit *LengthField;
    QLabel *MaxDropCaption;
    QLabel *MaxDropNote;
    QLineEdit *MaxDropField;
    QLabel *AmbientCaption;
    QLabel *AmbientNote;
    QLineEdit *AmbientField;
    QLabel *WiresCaption;
    QLabel *WiresNote;
    QLineEdit *WiresField;
    QLabel *ZeCaption;
    QLabel *ZeNote;
    QLineEdit *ZeField;
    QLabel *EfficiencyCaption;
    QLabel *EfficiencyNote;
    QLineEdit *EfficiencyField;
    QGroupBox *ConductorBox;
    QRadioButton *Copper;
    QRadioButton *Aluminium;
    QGroupBox *LayingBox;
    QRadioButton *Open;
    QRadioButton *InPipe;
    QRadioButton *InAir;
    QRadioButton *InGround;
    QLabel *CoresCaption;
    QComboBox *CoresList;
    QLabel *BreakerCaption;
    QLineEdit *BreakerField;
    QLabel *CurveCaption;
    QComboBox *CurveList;
    QPushButton *TableButton;  // "Таблица"
    SectionTableWindow *TableWindow = nullptr;  // a window of its own, made when first opened

    QWidget *FirstField() const override;

public slots:
    void PhasesClick();
    void LoadClick();
    void LayingClick();
    void CoresChange();
    void TableButtonClick();

protected:
    design::Answer Calculate() const override;
    QWidget *InputField(int input) const override;
    std::optional<report::TableColumn> TableShown() const override;

private:
    calc::Laying Laying() const;
    design::SectionTexts Texts() const;
};
