/*
 * Declares the commission window, which pairs CommissionList with its widgets and exposes its
 * grid, code field, status boxes, totals and buttons.
 */
#pragma once

#include "finance/CommissionList.h"

#include <QDialog>

class LedgerGrid;
class LookupWindow;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

// The commission window ("Manutenção de Comissão de Entregadores").
class TfManutCCE final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfManutCCE)
public:
    static inline const QString kOrigem = QStringLiteral("fManutCCE");

    // The delivery-person lookup hands its code back under kOrigem.
    TfManutCCE(AppContext &ctx, LookupWindow &deliveryLookup, QWidget *parent = nullptr);

    CommissionList &logic() { return m_logic; }
    LedgerGrid *grid() const { return m_grid; }
    QLineEdit *codeField() const { return m_codEnt; }
    // Index 0 is "A Pagar", 1 is "Pagas" and 2 is "Canceladas"; only 0 to 2 are valid.
    QCheckBox *statusBox(int index) const { return m_status[index]; }
    // Index 0 is the total to pay, 1 the total paid and 2 the total cancelled.
    QLineEdit *totalField(int index) const { return m_totals[index]; }
    QPushButton *filtrarButton() const { return m_filtrar; }
    QPushButton *pagarButton() const { return m_pagar; }
    QPushButton *cancelarButton() const { return m_cancelar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pull();
    void push();
    QWidget *makeMostrar();
    void rowsChanged(int keep = 0);

    CommissionList m_logic;
    // Held by reference, so the lookup must outlive this window.
    LookupWindow &m_lookup;
    // Child widgets of this dialog, set while it is built.
    QDateEdit *m_dataInicial, *m_dataFinal;
    QLineEdit *m_codEnt, *m_nomeEnt;
    QToolButton *m_busca;
    QPushButton *m_filtrar, *m_pagar, *m_cancelar;
    QCheckBox *m_status[3];
    QLineEdit *m_totals[3];
    LedgerGrid *m_grid;
};
