/*
 * A label with a bold 9 font and a minimum height of 25. The caption constructor delegates to the
 * parent-only constructor, then sets the text.
 */
#include "controls/ui/TLabelV.h"

#include "controls/ui/ControlFonts.h"

TLabelV::TLabelV(QWidget *parent)
    : QLabel(parent)
{
    setFont(ControlFonts::bold(9));
    setMinimumHeight(25);
}

TLabelV::TLabelV(const QString &caption, QWidget *parent)
    : TLabelV(parent)
{
    setText(caption);
}
