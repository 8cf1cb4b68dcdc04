/*
 * Fills a list from a material table and keeps the coefficient field in step with the chosen row.
 * A material row shows its coefficient and hides the custom controls; the custom row clears the
 * field and shows them, until ConfirmCustom supplies a value.
 */
#include "widgets/MaterialSelector.h"

#include "widgets/Announcer.h"
#include "widgets/EnterKey.h"
#include "widgets/SeparatorSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MaterialSelector::MaterialSelector(MaterialTable table, SelectorControls controls, CustomRowFill fill)
    : table_(table), controls_(controls), fill_(fill)
{
    for (const MaterialRow &row : table_)
        controls_.list->addItem(WithDecimalSeparator(row.listText));
    // Adding the first item to an empty list selects it; -1 leaves no row chosen.
    controls_.list->setCurrentIndex(-1);
    // Enter in the custom-value field confirms it, as its "OK" does.
    PressOnEnter(controls_.customField, controls_.customButton);
}

// With no row chosen (-1) neither branch runs, so the coefficient and the custom controls stay as
// they are.
void MaterialSelector::Change() const
{
    const int row = controls_.list->currentIndex();
    if (row >= 0 && row < CustomRow()) {
        ShowCoefficientOf(row);
        HideCustomControls();
        AnnounceValue(controls_.coefficient);
    } else if (row == CustomRow()) {
        controls_.coefficient->clear();
        ShowCustomControls();
        if (fill_ == CustomRowFill::PutZero)
            controls_.customField->setText(QStringLiteral("0"));
    }
}

void MaterialSelector::ConfirmCustom() const
{
    controls_.coefficient->setText(controls_.customField->text());
    AnnounceValue(controls_.coefficient);
}

void MaterialSelector::SelectRow(int row) const { controls_.list->setCurrentIndex(row); }

void MaterialSelector::ShowCoefficientOf(int row) const
{
    controls_.coefficient->setText(WithDecimalSeparator(table_[static_cast<std::size_t>(row)].coefficient));
}

void MaterialSelector::ShowCustomControls() const
{
    controls_.customCaption->show();
    if (controls_.signNote)
        controls_.signNote->show();
    controls_.customButton->show();
    controls_.customField->show();
}

void MaterialSelector::HideCustomControls() const
{
    controls_.customCaption->hide();
    if (controls_.signNote)
        controls_.signNote->hide();
    controls_.customField->hide();
    controls_.customButton->hide();
}

// Selecting a row from code does not emit the list's activated signal, so the coefficient and
// controls are set here directly.
void MaterialSelector::ResetToFirstMaterial() const
{
    SelectRow(0);
    ShowCoefficientOf(0);
    HideCustomControls();
}
