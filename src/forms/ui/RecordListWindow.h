#pragma once

#include "forms/RecordListLogic.h"

#include <QAbstractItemView>
#include <QDialog>
#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class RowSourceModel;

// The window shape of every register list and lookup: order choice, optional
// filter, search, read-only grid and a row of buttons the subclass adds.
class RecordListWindow : public QDialog
{
    Q_OBJECT
public:
    RecordListWindow(RecordListLogic &logic, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    QPushButton *searchButton() const { return m_busca; }
    // The button of the order at `index` of the logic's orders.
    QRadioButton *orderButton(int index) const { return m_orders.at(index); }
    QRadioButton *codeOrderButton() const { return orderButtonOf(m_logic.description().codeColumn); }
    QRadioButton *nameOrderButton() const { return orderButtonOf(m_logic.description().nameColumn); }
    QLabel *searchLabel() const { return m_searchLabel; }
    QTableView *grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent *event) override;
    // Adds a button to the bottom row.
    QPushButton *addButton(const QString &caption);
    // Shows the logic's rows, order, labels and selection again; the columns
    // are fitted to the first rows unless kept as they are.
    enum class Columns { Fit, Keep };
    void refresh(Columns columns = Columns::Fit);
    RecordListLogic &m_logic;

private:
    QRadioButton *orderButtonOf(const QString &column) const;
    void selectCurrent(QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
    void settleLater();
    void fitColumns();

    RowSourceModel *m_model;
    QTableView *m_grid;
    std::vector<QRadioButton *> m_orders;
    QButtonGroup *m_filters = nullptr;
    QLabel *m_searchLabel;
    QLineEdit *m_search;
    QPushButton *m_busca;
    QHBoxLayout *m_buttons;
};
