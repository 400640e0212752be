#pragma once

#include "controls/ui/ModalRunner.h"

#include <QDialog>

class QLabel;
class QGridLayout;
class QWidget;
class TEditV;

// Small pieces the order windows share.
namespace OrderWindowParts {

// How a window opened from an order window is shown: through the shared seam
// unless a test gives the order window a runner of its own.
using ::ModalRunner;
inline ModalRunner execRunner()
{
    return [](QDialog &d) { Modal::run(d); };
}

// A read-only field without tab stop.
TEditV *readOnlyField(QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft);
// Adds "label field" on `row` of a grid at `column` (label) and column + 1 (field).
void addLabelled(QGridLayout *grid, int row, int column, const QString &label, QWidget *field, int span = 1);

} // namespace OrderWindowParts
