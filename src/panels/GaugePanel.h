#pragma once

// The design window's wire gauges: a size of the AWG, SWG or metric series
// with its diameter, area and, with a material, the resistance of 1 m; or
// the size of the series matched to a wire's diameter or area.

#include "panels/DesignPanel.h"
#include "panels/GaugeAnswer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class GaugePanel : public DesignPanel {
    Q_OBJECT
public:
    explicit GaugePanel(QWidget *parent = nullptr);

    QRadioButton *SeriesAwg;
    QRadioButton *SeriesSwg;
    QRadioButton *SeriesMetric;
    QLabel *Note;
    QRadioButton *GivenSize;
    QLabel *SizeCaption;
    QComboBox *SizeList;
    QRadioButton *GivenWire;
    QRadioButton *ByDiameter;
    QRadioButton *ByArea;
    QLabel *WireCaption;
    QLineEdit *WireField;
    QRadioButton *RoundNearest;
    QRadioButton *RoundUp;
    QRadioButton *RoundDown;
    QCheckBox *WithMaterial;

    QWidget *FirstField() const override;

public slots:
    void SeriesClick();
    void GivenClick();
    void MeasureClick();
    void WithMaterialClick();

protected:
    design::Answer Calculate() const override;
    QWidget *InputField(int input) const override;

private:
    calc::GaugeSeries Series() const;
};
