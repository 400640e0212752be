#pragma once

#include <QAbstractTableModel>

class RecordListLogic;

// Read-only grid model over a register list or lookup: as many rows as the
// whole list, each page read from the database the first time the grid shows
// one of its rows.
class RecordListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordListModel(RecordListLogic &logic, QObject *parent = nullptr);

    // After the logic read, searched or settled its list.
    void reset();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    RecordListLogic &m_logic;
};
