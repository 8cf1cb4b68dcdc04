#pragma once

// The material selector shared by the panels that need a coefficient: a list
// of materials whose choice writes the material's coefficient, as text, into
// the coefficient label, and a custom row that lets the user type an own
// coefficient and copy it into the label with "OK".

#include "core/Materials.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct SelectorControls {
    QComboBox *list = nullptr;
    QLabel *coefficient = nullptr;
    QLabel *customCaption = nullptr;
    QLabel *signNote = nullptr;  // only on the temperature panel
    QLineEdit *customField = nullptr;
    QPushButton *customButton = nullptr;
};

enum class CustomRowFill { PutZero, KeepText };

class MaterialSelector {
public:
    MaterialSelector() = default;
    // Fills the list with the table's rows, none of them selected.
    MaterialSelector(MaterialTable table, SelectorControls controls, CustomRowFill fill);

    // The list's change event: a material row writes its coefficient and hides
    // the custom-value controls (a screen reader speaks the coefficient); the custom row empties the label and shows
    // them; no row (-1) changes nothing.
    void Change() const;
    // The custom-value button: the field's text, as it stands, becomes the
    // coefficient, and a screen reader speaks it.
    void ConfirmCustom() const;

    // Steps of the panels' entry resets; none runs a change handler.
    void SelectRow(int row) const;
    void ShowCoefficientOf(int row) const;
    void ShowCustomControls() const;
    void HideCustomControls() const;
    // Row 0 with its coefficient and the custom-value controls hidden: the
    // material every entry reset but the temperature panel's returns to.
    void ResetToFirstMaterial() const;
    int CustomRow() const { return static_cast<int>(table_.size()) - 1; }

private:
    MaterialTable table_;
    SelectorControls controls_;
    CustomRowFill fill_ = CustomRowFill::KeepText;
};
