/*
 * A radio button with a bold 9 font and a minimum height of 25. The caption constructor delegates
 * to the parent-only constructor, then sets the text.
 */
#include "controls/ui/TRadioButtonV.h"

#include "controls/ui/ControlFonts.h"

TRadioButtonV::TRadioButtonV(QWidget *parent)
    : QRadioButton(parent)
{
    setFont(ControlFonts::bold(9));
    setMinimumHeight(25);
}

TRadioButtonV::TRadioButtonV(const QString &caption, QWidget *parent)
    : TRadioButtonV(parent)
{
    setText(caption);
}
