#pragma once

// The inputs a panel shows, for its saved calculation: every field and list
// the user can use now (enabled and shown), with its caption, its notes and
// its text as typed; every checked radio button as the choice of its group
// box, or of the panel where it stands in the panel's heading box or outside
// any; every check box as "да" or "нет". In the order the panel was built.

#include "bridge/CalculationReport.h"

#include <QList>

class QGroupBox;
class QWidget;

QList<report::Line> ShownInputs(const QWidget *panel, const QGroupBox *heading);
