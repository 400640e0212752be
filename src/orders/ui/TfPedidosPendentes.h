#pragma once

#include "orders/ProvisionalOrders.h"

#include <QDialog>
#include <functional>

struct AppContext;
class QPushButton;
class QTableWidget;

// The orders a dead workstation left unfinished, each with its items in view:
// "Finalizar" hands one to order entry (number and items kept), "Descartar"
// gives its stock back and removes it. Orders another connection still marks
// are shown as such and left alone.
class TfPedidosPendentes final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfPedidosPendentes)

public:
    // `finish` opens order entry on the order; `may` is the permission gate.
    TfPedidosPendentes(AppContext &ctx, std::function<void(const QString &code)> finish, std::function<bool()> may,
                       QWidget *parent = nullptr);

    QTableWidget *ordersGrid() const { return m_orders; }
    QTableWidget *itemsGrid() const { return m_items; }
    QPushButton *finalizarButton() const { return m_finalizar; }
    QPushButton *descartarButton() const { return m_descartar; }
    QPushButton *fecharButton() const { return m_fechar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reread();
    void showItems();
    const ProvisionalOrders::Order *current() const;

    AppContext &m_ctx;
    ProvisionalOrders::Logic m_logic;
    std::function<void(const QString &)> m_finish;
    std::function<bool()> m_may;
    QTableWidget *m_orders;
    QTableWidget *m_items;
    QPushButton *m_finalizar;
    QPushButton *m_descartar;
    QPushButton *m_fechar;
};
