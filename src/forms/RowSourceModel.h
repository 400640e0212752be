#pragma once

#include "forms/RowSource.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

// The one read-only grid model: the given columns, with their titles,
// formats and alignment, over the rows of a row source. When the grid scrolls
// to the end it asks the source for more rows. When a page cannot be read the
// failure is reported once (after the painting that met it, never from inside
// it) and the rows show empty until the source reads its rows again.
class RowSourceModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    RowSourceModel(RowSource &source, std::vector<GridColumn> columns, QObject *parent = nullptr);

    // Where a failed read is told (the window passes its message seam's error
    // box); without one a failure only empties the rows.
    void setFailureReport(std::function<void(const QString &)> report) { m_report = std::move(report); }
    // After the source read its rows again; clears a remembered failure.
    void reset();
    bool failed() const { return m_failed; }
    // Shows the rows the source gained since (a search may read ahead).
    void syncRows();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    RowSource &m_source;
    std::vector<GridColumn> m_columns;
    int m_shown = 0;         // rows the views know of
    bool m_changing = false; // during a reset or an insertion
    void fail(const std::exception &error) const;
    std::function<void(const QString &)> m_report;
    mutable bool m_failed = false; // a read failed since the last reset: rows show empty
};
