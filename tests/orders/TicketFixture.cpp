/*
 * Builds the starting state that the ticket tests print, and helpers that edit it. SetUp fills the
 * session's company, notes and line-count settings, fixes the clock, and inserts one customer, one
 * delivery person and order 00000042 with no items. addItem adds a product and an item to that
 * order and recomputes the order total. addItems repeats addItem with numbered products. set and
 * setCustomer run raw assignment SQL against that one order or customer.
 */
#include "TicketFixture.h"

#include <QDir>
#include <QFileInfo>

void TicketFixture::SetUp()
{
    // The base SetUp runs first; the rows below are written into the database it provides.
    DatabaseTest::SetUp();
    session.empNome = QStringLiteral("Pizzaria Boa Massa");
    session.empFone = QStringLiteral("(11) 3333-4444");
    session.obs = QStringLiteral("S");
    session.nroLin = QStringLiteral("4");
    clock.set(QDateTime(QDate(2026, 12, 10), QTime(19, 45, 12)));
    db.execute(QStringLiteral(
        "Insert Into Clientes (CLI_Codigo, CLI_Nome, CLI_Ender, CLI_Numero, CLI_Comple, CLI_Bairro, CLI_Cid, "
        "CLI_Fone, CLI_EREFER) Values ('0000000007', 'Maria da Conceição', 'Rua das Palmeiras', '123', "
        "'Apto 12', 'Jardim América', 'São Paulo', '(11) 98765-4321', 'Portão azul ao lado da padaria')"));
    db.execute(QStringLiteral("Insert Into Entregadores (ENT_Codigo, ENT_Nome) Values ('000003', 'João Motoca')"));
    // PED_Total starts at 0 and is only recomputed by addItem, so an order given no items keeps a
    // total of 0.
    db.execute(QStringLiteral(
        "Insert Into Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Hora, PED_Total, PED_Desconto, "
        "PED_CodEnt, PED_VEnt, PED_QEnt, PED_DataS, PED_HoraS, PED_DataT, PED_HoraT, PED_VPago, PED_Troco) Values "
        "('00000042', 'S', '0000000007', '2026-12-10', '19:30:00', 0, 2.00, '000003', 5.00, 1, '2026-12-10', "
        "'19:50:00', Null, Null, 100.00, 0)"));
}

void TicketFixture::addItem(const QString &code, const QString &description, const char *quant, const char *valor,
                            const QString &obs)
{
    // Product codes are right-justified to ten characters, so "7" is stored as nine blanks
    // followed by 7, and the item refers to the product by that same padded code.
    const QString padded = code.rightJustified(10, u' ');
    // Update or Insert Matching PRO_Codigo lets the same code be added twice without a key clash;
    // the later description replaces the earlier one.
    db.execute(QStringLiteral("Update or Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_Ativo) "
                              "Values (:c, :d, 'S') Matching (PRO_Codigo)"),
               {{QStringLiteral("c"), padded}, {QStringLiteral("d"), description}});
    // m_sequence is incremented before use, so items get sequence 1, 2, 3 in the order they are
    // added, and the same number goes into IPD_CodInt. The total update that follows works like
    // this: one item of 1 x 45.90 gives 45.90 + 5.00 x 1 - 2.00 = 48.90.
    db.execute(QStringLiteral("Insert Into IPedidos (IPD_CodPed, IPD_Sequen, IPD_CodPro, IPD_Quant, IPD_Valor, "
                              "IPD_Obs, IPD_CodInt) Values ('00000042', :s, :c, :q, :v, :o, :s)"),
               {{QStringLiteral("s"), ++m_sequence},
                {QStringLiteral("c"), padded},
                {QStringLiteral("q"), dec(quant)},
                {QStringLiteral("v"), dec(valor)},
                {QStringLiteral("o"), obs}});
    // The order total follows its items, as order entry keeps it.
    db.execute(QStringLiteral("Update Pedidos Set PED_Total = (Select Sum(IPD_Quant * IPD_Valor) From IPedidos "
                              "Where IPD_CodPed = '00000042') + PED_VEnt * PED_QEnt - PED_Desconto "
                              "Where PED_Codigo = '00000042'"));
}

void TicketFixture::addItems(int count)
{
    // Each item is one unit at 10.00 with its loop number as code; for example, addItems(3) adds
    // products "1", "2" and "3", each padded to ten characters.
    for (int i = 1; i <= count; ++i)
        addItem(QString::number(i), QStringLiteral("Produto %1").arg(i), "1", "10.00");
}

void TicketFixture::set(const QString &assignments, const Params &params)
{
    // assignments is pasted into the SQL text as given; values that need quoting must be passed
    // through params.
    db.execute(QStringLiteral("Update Pedidos Set ") + assignments + QStringLiteral(" Where PED_Codigo = '00000042'"),
               params);
}

void TicketFixture::setCustomer(const QString &assignments, const Params &params)
{
    // Same as set, but aimed at the fixture's customer 0000000007.
    db.execute(QStringLiteral("Update Clientes Set ") + assignments +
                   QStringLiteral(" Where CLI_Codigo = '0000000007'"),
               params);
}
