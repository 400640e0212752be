/*
 * A combo box with a bold 9 font and a fixed height of 25, whose background FocusColours repaints
 * whenever it gains or loses the focus.
 */
#include "controls/ui/TComboBoxV.h"

#include "controls/ui/ControlFonts.h"
#include "controls/ui/FocusColours.h"

TComboBoxV::TComboBoxV(QWidget *parent)
    : QComboBox(parent)
{
    setFont(ControlFonts::bold(9));
    setFixedHeight(25);
    FocusColours::followFocus(this);
}
