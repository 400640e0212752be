/*
 * Shows the list logic's rows in a read-only Qt table view. Row count, cell values and column
 * layout come from the logic and its description. reset() only signals a full reset, so the view
 * re-queries everything after the logic changes its list. Text alignment follows each column's
 * alignRight flag, and the vertical header numbers rows from 1.
 */
#include "core/RecordListModel.h"

#include "core/RecordListLogic.h"

#include <exception>

RecordListModel::RecordListModel(RecordListLogic &logic, QObject *parent) : QAbstractTableModel(parent), m_logic(logic)
{
}

void RecordListModel::reset()
{
    // Nothing changes between begin and end. The pair only makes attached views drop their cached
    // rows and selection, and ask for the counts again.
    beginResetModel();
    endResetModel();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : m_logic.size();
}

int RecordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_logic.description().columns.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GridColumn &col = m_logic.description().columns[size_t(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(col.alignRight ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    try {
        const SqlValue value = m_logic.value(index.row(), col.column);
        // A null value shows as an empty cell, and the formatter never sees it.
        if (value.isNull())
            return QString();
        // Without a formatter the value's own text is shown.
        return col.format ? col.format(value) : value.toString();
    } catch (const std::exception &) {
        return QString(); // a page that cannot be read (or a column the list lacks) shows empty
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const auto &columns = m_logic.description().columns;
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < int(columns.size()) ? QVariant(columns[size_t(section)].title) : QVariant();
    // The vertical header shows 1-based row numbers, for example section 0 shows 1.
    return section + 1;
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex &index) const
{
    // Cells can be selected but not edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
