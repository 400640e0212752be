/*
 * A table view with single, whole-row selection and no editing, which re-reads its model and
 * restores a selection after the rows change.
 */
#include "finance/ui/LedgerGrid.h"

#include "controls/ui/WindowConventions.h"
#include "forms/RowSourceModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

LedgerGrid::LedgerGrid(RowSourceModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 6 pixels, so none need measuring as pages
    // arrive.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Column sizing looks at no more than 100 rows.
    horizontalHeader()->setResizeContentsPrecision(100);
    WindowConventions::stripedRows(this);
    WindowConventions::listGrid(this);
}

void LedgerGrid::rowsChanged(int keep)
{
    m_model->reset();
    resizeColumnsToContents();
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    // A keep of 7 with 3 rows selects row 2, and the -1 that selectedRow gives for no selection
    // selects row 0.
    const QModelIndex index = m_model->index(std::clamp(keep, 0, rows - 1), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int LedgerGrid::selectedRow() const
{
    const QModelIndex index = selectionModel()->currentIndex();
    return index.isValid() ? index.row() : -1;
}
