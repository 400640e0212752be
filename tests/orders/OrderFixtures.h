/*
 * Seeds the order tests' database and reads results back from it. The OrderFixtures functions take
 * a Database, write registers, orders and items with plain Insert statements, and return a status,
 * a count or a stock. OrderTest is a separate fixture: its SetUp seeds a different set of
 * registers into its own db, and its member helpers read from that db. Product codes are stored
 * right-justified to ten characters, so a caller passes the padded form to the namespace stock,
 * while the fixture's stock pads the code itself.
 */
#pragma once

#include "db/Database.h"
#include "values/Decimal.h"
#include "orders/OrderEntryLogic.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <ostream>

// Registers and orders written straight into a test database.
namespace OrderFixtures {

// The parse result is dereferenced unchecked, so the text must be a valid number with a point as
// decimal separator, such as "3.30".
inline Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text), u'.'); }

// Two delivery persons (000001 at 15 %, 000002 at 0 %), one region, one
// customer, a stocked product "10" (50 in stock) and a made-to-order one "1".
inline void registers(Database &db)
{
    db.execute(
        QStringLiteral("Insert Into Entregadores (ENT_Codigo, ENT_Nome, ENT_Comissao) Values ('000001', 'Diego', 15)"));
    db.execute(
        QStringLiteral("Insert Into Entregadores (ENT_Codigo, ENT_Nome, ENT_Comissao) Values ('000002', 'Elisa', 0)"));
    db.execute(
        QStringLiteral("Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000001', 'Centro', 3.30)"));
    db.execute(QStringLiteral(
        "Insert Into Clientes (CLI_Codigo, CLI_Nome, CLI_Fone) Values ('0000000001', 'Ana Souza', '3232-1111')"));
    db.execute(QStringLiteral(
        "Insert Into Clientes (CLI_Codigo, CLI_Nome, CLI_Fone) Values ('0000000002', 'Bruno Lima', '3232-2222')"));
    // Product codes are padded with leading spaces to ten characters, so item and stock must be
    // given the same padded text, such as "        10".
    db.execute(QStringLiteral("Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_FeitoHora, PRO_Quant) "
                              "Values ('        10', 'Refrigerante', 'N', 50)"));
    db.execute(QStringLiteral("Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_FeitoHora, PRO_Quant) "
                              "Values ('         1', 'Pizza', 'S', 0)"));
}

// Column values for one Pedidos row. The defaults give an open ("A") order of customer 0000000001
// at a fixed day and hour, totalling 41.00. Tests override single fields with designated
// initializers.
struct Order {
    QString codigo{};
    QString situ = QStringLiteral("A");
    QDate data = QDate(2026, 12, 1);
    QTime hora = QTime(19, 0);
    QString codCli = QStringLiteral("0000000001");
    Decimal total = dec("41.00");
    QString codEnt{};
    QString codReg{};
    Decimal vent = dec("0");
    Decimal qent = dec("0");
    QDate dataS{};
    QDate dataT{};
};

// The discount, discount value, amount paid and change columns are fixed at 0; every other column
// comes from o through named parameters.
inline void order(Database &db, const Order &o)
{
    db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Data, PED_Hora, PED_CodCli, PED_Total, "
                              "PED_Desconto, PED_VDesc, PED_CodEnt, PED_CodReg, PED_VEnt, PED_QEnt, PED_DataS, "
                              "PED_DataT, PED_VPago, PED_Troco) Values (:c, :s, :d, :h, :cli, :t, 0, 0, :ent, :reg, "
                              ":vent, :qent, :ds, :dt, 0, 0)"),
               {{"c", o.codigo},
                {"s", o.situ},
                {"d", o.data},
                {"h", o.hora},
                {"cli", o.codCli},
                {"t", o.total},
                {"ent", o.codEnt},
                {"reg", o.codReg},
                {"vent", o.vent},
                {"qent", o.qent},
                {"ds", o.dataS},
                {"dt", o.dataT}});
}

// One item and its "SS" movement sharing the internal code.
inline void item(Database &db, const QString &order, int seq, const QString &product, const char *quant, int codInt,
                 bool withMovement = true)
{
    db.execute(
        QStringLiteral("Insert Into IPedidos (IPD_CodPed, IPD_Sequen, IPD_CodPro, IPD_Quant, IPD_Valor, IPD_CodInt) "
                       "Values (:p, :s, :pro, :q, 10, :ci)"),
        {{"p", order}, {"s", seq}, {"pro", product}, {"q", dec(quant)}, {"ci", codInt}});
    // The movement copies the item's internal code, product and quantity and names the order as
    // its document. Pass withMovement false for an item with no movement.
    if (withMovement)
        db.execute(QStringLiteral("Insert Into MOV_ESTQ (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Quant, MOV_Doc) "
                                  "Values (:ci, :pro, 'SS', :q, :p)"),
                   {{"p", order}, {"pro", product}, {"q", dec(quant)}, {"ci", codInt}});
}

// Returns a null QString when no order has that code, so a missing order can be told apart from
// any status letter.
inline QString status(Database &db, const QString &codigo)
{
    const ResultSet rows =
        db.select(QStringLiteral("Select PED_Situ From Pedidos Where PED_Codigo=:c"), {{"c", codigo}});
    return rows.isEmpty() ? QString() : rows.first().text(QStringLiteral("PED_SITU"));
}

// first() is taken without checking that a row came back, so sql should be a Count(*) or another
// query that always returns a row.
inline int count(Database &db, const QString &sql) { return int(db.select(sql).first().value(0).toInt()); }

inline Decimal stock(Database &db, const QString &product)
{
    return db.select(QStringLiteral("Select PRO_Quant From Produtos Where PRO_Codigo=:c"), {{"c", product}})
        .first()
        .value(0)
        .toDecimal();
}

} // namespace OrderFixtures

// googletest calls this to print a Decimal in a failed expectation, using a comma as decimal
// separator.
inline void PrintTo(const Decimal &d, std::ostream *os) { *os << d.toString(u',').toStdString(); }

// A shop with a stocked soft drink (stock 10), a pizza made on the spot, an
// inactive product, two customers with four telephones each, two regions and
// a delivery person.
class OrderTest : public DatabaseTest
{
protected:
    using Kind = MessageService::Kind;

    // The base SetUp runs first so db is open before the inserts. The road test's sums come from
    // these rows: two of product 1 at 5.50 plus region 000003's 4.50 give 15.50.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const char *rows[] = {
            "Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_PVenda, PRO_Quant, PRO_FeitoHora, PRO_Ativo) "
            "Values ('         1', 'Refrigerante', 5.50, 10, 'N', 'S')",
            "Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_PVenda, PRO_Quant, PRO_FeitoHora, PRO_Ativo) "
            "Values ('         2', 'Pizza', 30, 0, 'S', 'S')",
            "Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_PVenda, PRO_Quant, PRO_FeitoHora, PRO_Ativo) "
            "Values ('         3', 'Antigo', 9, 4, 'N', 'N')",
            "Insert Into Clientes (CLI_Codigo, CLI_Nome, CLI_Fone, CLI_Fone2, CLI_Fone3, CLI_Celular, CLI_Ender) "
            "Values ('0000000001', 'Ana', '1111-1111', '2222-2222', '3333-3333', '99999-0001', 'Rua A')",
            "Insert Into Clientes (CLI_Codigo, CLI_Nome, CLI_Fone, CLI_Fone2, CLI_Fone3, CLI_Celular) "
            "Values ('0000000002', 'Bruno', '4444-4444', '', '', '')",
            "Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000003', 'Centro', 4.50)",
            "Insert Into Regioes (REG_Codigo, REG_Desc, REG_Valor) Values ('000004', 'Vila', 7)",
            "Insert Into Entregadores (ENT_Codigo, ENT_Nome, ENT_Comissao) Values ('000001', 'Pedro', 10)",
        };
        for (const char *sql : rows)
            db.execute(QString::fromUtf8(sql));
    }

    // Pads the code with leading spaces to ten characters, so stock("1") reads product '
    // 1'. value(0, 0) is the first column of the first row.
    Decimal stock(const char *code)
    {
        return db
            .select(QStringLiteral("Select PRO_Quant From Produtos Where PRO_Codigo=:c"),
                    {{"c", QString::fromLatin1(code).rightJustified(10, u' ')}})
            .value(0, 0)
            .toDecimal();
    }
    int count(const QString &sql, const Params &params = {}) { return int(db.select(sql, params).value(0, 0).toInt()); }
    Row order(const QString &code)
    {
        return db.select(QStringLiteral("Select * From Pedidos Where PED_Codigo=:c"), {{"c", code}}).first();
    }
    // Unlike OrderFixtures::dec, this passes Decimal::parse no separator; the road test feeds it
    // comma text such as "15,50". The text must parse, since the result is dereferenced.
    static Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }
};
