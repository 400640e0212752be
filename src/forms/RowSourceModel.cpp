/*
 * Adapts a RowSource to a read-only Qt table model. m_shown is the row count the views were told
 * of. syncRows and fetchMore grow it by announcing inserted rows, and reset sets it again and
 * clears a failure. data asks the source for each cell and formats it. The first exception from a
 * cell or a read sets m_failed; from then on cells read empty and no more rows are fetched. The
 * report and a repaint are queued to the event loop.
 */
#include "forms/RowSourceModel.h"

#include "db/DbError.h"

#include <QMetaObject>
#include <exception>

// Starts at the source's count, so rows the source already holds show at once.
RowSourceModel::RowSourceModel(RowSource &source, std::vector<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_source(source)
    , m_columns(std::move(columns))
    , m_shown(source.rowCount())
{}

void RowSourceModel::reset()
{
    m_changing = true;
    beginResetModel();
    m_failed = false;
    m_shown = m_source.rowCount();
    endResetModel();
    m_changing = false;
}

void RowSourceModel::syncRows()
{
    const int rows = m_source.rowCount();
    if (m_changing || rows == m_shown)
        return;
    // A shrinking source cannot be announced as an insertion, so the whole model resets, which
    // also clears a remembered failure.
    if (rows < m_shown) {
        reset();
        return;
    }
    m_changing = true;
    // For example, 50 shown and 80 in the source: rows 50 to 79 are announced and m_shown becomes
    // 80.
    beginInsertRows({}, m_shown, rows - 1);
    m_shown = rows;
    endInsertRows();
    m_changing = false;
}

int RowSourceModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_shown; }

int RowSourceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowSourceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GridColumn &col = m_columns[size_t(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment(col.alignRight ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    // Once failed, every cell is empty and the source is not asked again until reset.
    if (role != Qt::DisplayRole || m_failed)
        return {};
    try {
        const SqlValue value = m_source.cell(index.row(), col.column);
        // A null value shows as empty and never reaches the formatter.
        if (value.isNull())
            return QString();
        return col.format ? col.format(value) : value.toString();
    } catch (const std::exception &e) {
        fail(e);
        return QString();
    }
}

// Remembered at once so the other cells of the same painting stay quiet; the
// box comes after the painting, from the event loop.
void RowSourceModel::fail(const std::exception &error) const
{
    if (m_failed)
        return;
    m_failed = true;
    // A DbError's own message is preferred to what().
    const auto *db = dynamic_cast<const DbError *>(&error);
    const QString text = db ? db->message() : QString::fromLocal8Bit(error.what());
    auto *self = const_cast<RowSourceModel *>(this);
    QMetaObject::invokeMethod(
        self,
        [self, text] {
            if (self->m_report)
                self->m_report(text);
            // The rows now show empty.
            if (self->m_shown > 0)
                emit self->dataChanged(self->index(0, 0), self->index(self->m_shown - 1, self->columnCount() - 1));
        },
        Qt::QueuedConnection);
}

QVariant RowSourceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < int(m_columns.size()) ? QVariant(m_columns[size_t(section)].title)
                                                               : QVariant();
    // The vertical header numbers rows from 1.
    return section + 1;
}

Qt::ItemFlags RowSourceModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool RowSourceModel::canFetchMore(const QModelIndex &parent) const
{
    // True while the source holds rows not yet shown or says it can read more.
    return !parent.isValid() && !m_failed && (m_source.rowCount() > m_shown || m_source.hasMoreRows());
}

void RowSourceModel::fetchMore(const QModelIndex &parent)
{
    // Views may ask again while they hear of the rows just added.
    if (parent.isValid() || m_changing || m_failed)
        return;
    // Reads only when every row the source holds is shown; otherwise syncRows just reveals the
    // rows already waiting.
    if (m_source.rowCount() == m_shown && m_source.hasMoreRows()) {
        try {
            m_source.readMoreRows();
        } catch (const std::exception &e) {
            fail(e);
            return;
        }
    }
    syncRows();
}
