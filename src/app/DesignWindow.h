#pragma once

// The design window "Вельтарин: проектирование" (veltarin --design): five
// mode buttons along the top, as in the main window, and under them the
// panel of the mode: wire gauges, heating element, voltage drop, the
// cross-section a load needs, the disconnection of a fault at a line's end.

#include <QWidget>
#include <array>

class QPushButton;
class DesignPanel;
class GaugePanel;
class HeaterPanel;
class DropPanel;
class SectionPanel;
class FaultPanel;

class DesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesignWindow(QWidget *parent = nullptr);

    QPushButton *Button1;  // "Калибр провода"
    QPushButton *Button2;  // "Нагреватель"
    QPushButton *Button3;  // "Падение напряжения"
    QPushButton *Button4;  // "Сечение по току"
    QPushButton *Button5;  // "Отключение при КЗ"
    GaugePanel *Frame1;
    HeaterPanel *Frame2;
    DropPanel *Frame3;
    SectionPanel *Frame4;
    FaultPanel *Frame5;

    std::array<QPushButton *, 5> ModeButtons() const;
    std::array<DesignPanel *, 5> Panels() const;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    // Disables the mode's button, shows only its panel, has a screen reader
    // speak the panel and puts the focus into its first field.
    void EnterMode(QPushButton *button, DesignPanel *panel);
};

// The design window, created only for `veltarin --design`.
extern DesignWindow *FormDesign;
