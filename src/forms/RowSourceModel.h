#pragma once

#include "forms/RowSource.h"

#include <QAbstractTableModel>
#include <vector>

// The one read-only grid model: the given columns, with their titles,
// formats and alignment, over the rows of a row source. When the grid scrolls
// to the end it asks the source for more rows. A cell whose page cannot be
// read shows empty (the next read tries again); the grid is for reading.
class RowSourceModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    RowSourceModel(RowSource &source, std::vector<GridColumn> columns, QObject *parent = nullptr);

    // After the source read its rows again.
    void reset();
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
    int m_shown = 0;          // rows the views know of
    bool m_changing = false;  // during a reset or an insertion
};
