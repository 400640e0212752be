/*
 * A check box with a bold 9 font and a minimum height of 25. Unlike buttons and combo boxes, it is
 * not colour-followed; the caption constructor delegates, then sets the text.
 */
#include "controls/ui/TCheckBoxV.h"

#include "controls/ui/ControlFonts.h"

TCheckBoxV::TCheckBoxV(QWidget *parent)
    : QCheckBox(parent)
{
    setFont(ControlFonts::bold(9));
    setMinimumHeight(25);
}

TCheckBoxV::TCheckBoxV(const QString &caption, QWidget *parent)
    : TCheckBoxV(parent)
{
    setText(caption);
}
