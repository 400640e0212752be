/*
 * Declares the movement maintenance dialog, which owns a MovementMaintenanceLogic and holds a date
 * range, a product code and description, a lookup button, a filter button, two delete buttons and
 * a ledger grid. The public accessors hand out the logic and some of these widgets. showEvent is
 * overridden to act on each showing.
 */
#pragma once

#include "stock/MovementMaintenanceLogic.h"

#include <QDialog>

class LedgerGrid;
class LookupWindow;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

// The movement maintenance window ("Manutenção de Movimentação de Estoque").
class TfManutMovEstq final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfManutMovEstq)
public:
    static inline const QString kOrigem = QStringLiteral("ManutMovEstq");

    TfManutMovEstq(AppContext &ctx, LookupWindow &productLookup, QWidget *parent = nullptr);

    MovementMaintenanceLogic &logic() { return m_logic; }
    LedgerGrid *grid() const { return m_grid; }
    QLineEdit *codeField() const { return m_code; }
    QPushButton *filtrarButton() const { return m_filtrar; }
    QPushButton *somenteExcluirButton() const { return m_somenteExcluir; }
    QPushButton *excluirReverterButton() const { return m_excluirReverter; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pull();
    void push();
    void rowsChanged();

    // Owned by value, so the reference that logic() returns stays valid only as long as the dialog
    // does.
    MovementMaintenanceLogic m_logic;
    // A reference, so the lookup window passed to the constructor must outlive this dialog.
    LookupWindow &m_lookup;
    QDateEdit *m_dataInicial, *m_dataFinal;
    QLineEdit *m_code, *m_description;
    QToolButton *m_busca;
    QPushButton *m_filtrar, *m_somenteExcluir, *m_excluirReverter;
    LedgerGrid *m_grid;
};
