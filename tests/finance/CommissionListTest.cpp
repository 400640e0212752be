/*
 * Exercises the commission list against a test database. filtrar reads the CCE rows of a period,
 * optionally for one delivery person, shows only the ticked statuses 'A', 'P' and 'C', and totals
 * each of them. pagar and cancelar change one listed row and keep the list and totals in step
 * without a new read. SetUp seeds two delivery persons and ledger seeds a fixed mix of rows. Pay
 * and cancel take a list row, so a filtrar through may comes first.
 */
#include "access/Funcoes.h"
#include "finance/CommissionList.h"
#include "support/TestEnvironment.h"

namespace {

using Kind = MessageService::Kind;
using Outcome = CommissionList::Outcome;

class CommissionListTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Only 000001 and 000002 are registered. Commissions for any other code can still be
        // inserted, but the list leaves them out.
        for (const char *e : {"000001", "000002"})
            db.execute(QStringLiteral("Insert Into Entregadores (ENT_Codigo, ENT_Nome) Values (:c, :n)"),
                       {{"c", QString::fromLatin1(e)}, {"n", QStringLiteral("Entregador ") + QString::fromLatin1(e)}});
    }
    void add(int codInt, const char *ent, const QDate &date, const char *valor, const char *situ)
    {
        // Every commission gets CCE_Op 'P' and a document made of its code padded to eight digits,
        // so code 1 gets '00000001', the text its audit line ends with.
        db.execute(QStringLiteral("Insert Into CCE (CCE_CodInt, CCE_CodEnt, CCE_Data, CCE_Valor, CCE_Op, CCE_Situ, "
                                  "CCE_Doc) Values (:n, :e, :d, :v, 'P', :s, :doc)"),
                   {{"n", codInt},
                    {"e", QString::fromLatin1(ent)},
                    {"d", date},
                    {"v", *Decimal::parse(QString::fromLatin1(valor))},
                    {"s", QString::fromLatin1(situ)},
                    {"doc", QStringLiteral("%1").arg(codInt, 8, 10, QLatin1Char('0'))}});
    }
    QString situ(int codInt)
    {
        // Reads the stored status of one commission, to compare with what the list shows.
        return db.select(QStringLiteral("Select CCE_Situ From CCE Where CCE_CodInt=:n"), {{"n", codInt}})
            .first()
            .text("CCE_SITU");
    }
    // The row of the list holding a commission.
    int rowOf(const CommissionList &list, int codInt)
    {
        for (int i = 0; i < list.rows().size(); ++i)
            if (list.rows().rows().value(i, QStringLiteral("CCE_CODINT")).toInt() == codInt)
                return i;
        // -1 means the commission is not listed, and callers assert against it before using the
        // row.
        return -1;
    }
    void may(CommissionList &list)
    {
        list.dataInicial = QDate(2026, 5, 1);
        list.dataFinal = QDate(2026, 5, 31);
        list.filtrar();
    }
    void ledger()
    {
        // In May, with a registered person, rows 1 and 2 are to pay (0,50 + 1,25 = 1,75), row 3 is
        // paid (2,00) and row 4 is cancelled (3,10). Row 6 is dated in May, yet the 'all' case
        // lists only four rows.
        add(1, "000001", QDate(2026, 5, 1), "0,50", "A");
        add(2, "000002", QDate(2026, 5, 31), "1,25", "A");
        add(3, "000001", QDate(2026, 5, 10), "2,00", "P");
        add(4, "000002", QDate(2026, 5, 11), "3,10", "C");
        add(5, "000001", QDate(2026, 6, 1), "100,00", "A");  // after the period
        add(6, "000009", QDate(2026, 5, 12), "200,00", "A"); // no such delivery person
    }
};

// The three totals add the rows shown by status; an unticked status shows
// neither its rows nor its total.
TEST_F(CommissionListTest, TotalsOverTheThreeStatuses)
{
    ledger();
    CommissionList list(ctx);
    // show by itself lists none of the ledger rows, so the to-pay total starts at zero.
    list.show();
    EXPECT_EQ(list.rows().size(), 0);
    EXPECT_EQ(list.totalAPagarText(), QStringLiteral("R$ 0,00"));
    struct Case {
        const char *name;
        bool a, p, c;
        const char *ent;
        int rows;
        const char *aPagar, *pago, *cancelado;
    };
    // For person 000001 only rows 1 (to pay, 0,50) and 3 (paid, 2,00) remain.
    const Case cases[] = {
        {"all", true, true, true, "", 4, "R$ 1,75", "R$ 2,00", "R$ 3,10"},
        {"without paid", true, false, true, "", 3, "R$ 1,75", "R$ 0,00", "R$ 3,10"},
        {"cancelled only", false, false, true, "", 1, "R$ 0,00", "R$ 0,00", "R$ 3,10"},
        {"none", false, false, false, "", 0, "R$ 0,00", "R$ 0,00", "R$ 0,00"},
        {"one delivery person", true, true, true, "000001", 2, "R$ 0,50", "R$ 2,00", "R$ 0,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.aPagar = c.a;
        list.pagas = c.p;
        list.canceladas = c.c;
        list.codEnt = QString::fromLatin1(c.ent);
        may(list);
        EXPECT_EQ(list.rows().size(), c.rows);
        EXPECT_EQ(list.totalAPagarText(), QString::fromLatin1(c.aPagar));
        EXPECT_EQ(list.totalPagoText(), QString::fromLatin1(c.pago));
        EXPECT_EQ(list.totalCanceladoText(), QString::fromLatin1(c.cancelado));
    }
    // A click on a box keeps the period and person of the last "Filtrar".
    list.codEnt.clear();
    // The person and start date change without a filtrar. statusChanged still lists two rows, the
    // 000001 rows of May from the last case, instead of all four.
    list.dataInicial = QDate(2020, 1, 1);
    list.pagas = true;
    list.statusChanged();
    EXPECT_EQ(list.rows().size(), 2);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CommissionListTest, PayingMovesTheValueToPaidWithTodaysDate)
{
    ledger();
    session.confLog = QStringLiteral("S");
    CommissionList list(ctx);
    may(list);
    // Paying row 1 moves its 0,50 out of to pay, leaving 1,25, and into paid, giving 2,00 + 0,50 =
    // 2,50. Today is stored as the payment date.
    EXPECT_EQ(list.pagar(rowOf(list, 1)), Outcome::Done);
    EXPECT_EQ(situ(1), QStringLiteral("P"));
    EXPECT_EQ(db.select(QStringLiteral("Select CCE_DataP From CCE Where CCE_CodInt=1")).first().value(0).toDate(),
              clock.today());
    EXPECT_EQ(list.totalAPagarText(), QStringLiteral("R$ 1,25"));
    EXPECT_EQ(list.totalPagoText(), QStringLiteral("R$ 2,50"));
    // Cancelling row 2 moves its 1,25 into cancelled (3,10 + 1,25 = 4,35) and leaves the payment
    // date empty.
    EXPECT_EQ(list.cancelar(rowOf(list, 2)), Outcome::Done);
    EXPECT_EQ(situ(2), QStringLiteral("C"));
    EXPECT_TRUE(db.select(QStringLiteral("Select CCE_DataP From CCE Where CCE_CodInt=2")).first().value(0).isNull());
    EXPECT_EQ(list.totalAPagarText(), QStringLiteral("R$ 0,00"));
    EXPECT_EQ(list.totalCanceladoText(), QStringLiteral("R$ 4,35"));
    const ResultSet log = db.select(QStringLiteral("Select LOG_Descricao From LOG"));
    ASSERT_EQ(log.size(), 2);
    // Each change writes one audit line made of its event followed by the commission's document.
    EXPECT_EQ(log.value(0, 0).toString(), AuditEvent::PagamentoComissao + QStringLiteral("00000001"));
    EXPECT_EQ(log.value(1, 0).toString(), AuditEvent::CancelamentoComissao + QStringLiteral("00000002"));
    EXPECT_TRUE(messages.shown().isEmpty());
    // An empty list does nothing.
    list.aPagar = list.pagas = list.canceladas = false;
    // With no status ticked the list is empty, and paying row 0 is refused without any message.
    list.statusChanged();
    EXPECT_EQ(list.pagar(0), Outcome::Refused);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The list follows a pay or cancel without reading the period again: rows
// and totals must be what a fresh read gives, with every combination of boxes.
TEST_F(CommissionListTest, AfterPayOrCancelListAndTotalsEqualAFreshRead)
{
    ledger();
    struct Case {
        bool pay, aPagar, pagas, canceladas;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, true},
                          {true, true, false, true},
                          {false, true, true, false},
                          {true, true, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pay << c.aPagar << c.pagas << c.canceladas);
        // Rows 1 and 2 go back to 'A' each round, because the previous round paid or cancelled row
        // 1 in the same database.
        db.execute(QStringLiteral("Update CCE Set CCE_Situ='A', CCE_DataP=NULL Where CCE_CodInt In (1, 2)"));
        CommissionList list(ctx);
        list.aPagar = c.aPagar;
        list.pagas = c.pagas;
        list.canceladas = c.canceladas;
        may(list);
        // When the new status is not ticked, the changed row must drop out of the list, just as
        // the fresh read leaves it out.
        ASSERT_EQ(c.pay ? list.pagar(rowOf(list, 1)) : list.cancelar(rowOf(list, 1)), Outcome::Done);
        CommissionList fresh(ctx);
        fresh.aPagar = c.aPagar;
        fresh.pagas = c.pagas;
        fresh.canceladas = c.canceladas;
        may(fresh);
        EXPECT_EQ(list.totalAPagarText(), fresh.totalAPagarText());
        EXPECT_EQ(list.totalPagoText(), fresh.totalPagoText());
        EXPECT_EQ(list.totalCanceladoText(), fresh.totalCanceladoText());
        ASSERT_EQ(list.rows().size(), fresh.rows().size());
        const ResultSet &a = list.rows().rows(), &b = fresh.rows().rows();
        ASSERT_EQ(a.columns(), b.columns());
        // Every cell is compared as text, so the kept rows must match the stored values column by
        // column, not only the totals.
        for (int r = 0; r < a.size(); ++r)
            for (int col = 0; col < int(a.columns().size()); ++col)
                EXPECT_EQ(a.value(r, col).toString(), b.value(r, col).toString()) << a.columns().at(col).toStdString();
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// "Pagar" and "Cancelar" change a commission only from "A": whether the list
// already shows "P"/"C", or another workstation changed it after the list was
// read, the refusal names the status it really has, and nothing is written.
TEST_F(CommissionListTest, PayAndCancelRefusedFromPaidAndCancelled)
{
    struct Case {
        const char *name;
        const char *situ;
        bool changedMeanwhile;
        bool pay;
        const char *refusal;
    };
    const Case cases[] = {
        {"pay a paid one", "P", false, true, "Comissão já foi Paga"},
        {"pay a cancelled one", "C", false, true, "Comissão Cancelada"},
        {"cancel a paid one", "P", false, false, "Comissão já foi Paga, não pode ser Cancelada"},
        {"cancel a cancelled one", "C", false, false, "Comissão já foi Cancelada"},
        {"pay one paid meanwhile", "P", true, true, "Comissão já foi Paga"},
        {"pay one cancelled meanwhile", "C", true, true, "Comissão Cancelada"},
        {"cancel one paid meanwhile", "P", true, false, "Comissão já foi Paga, não pode ser Cancelada"},
        {"cancel one cancelled meanwhile", "C", true, false, "Comissão já foi Cancelada"},
    };
    session.confLog = QStringLiteral("S");
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ++n;
        // Each case uses a new code n. A case marked as changed meanwhile is listed as 'A' and
        // then set to its final status directly in the database, as another workstation would set
        // it.
        add(n, "000001", QDate(2026, 5, 2), "1,00", c.changedMeanwhile ? "A" : c.situ);
        CommissionList list(ctx);
        may(list);
        if (c.changedMeanwhile)
            db.execute(QStringLiteral("Update CCE Set CCE_Situ=:s, CCE_DataP=Null Where CCE_CodInt=:n"),
                       {{"s", QString::fromLatin1(c.situ)}, {"n", n}});
        const int row = rowOf(list, n);
        ASSERT_GE(row, 0);
        // The refusal is an error message naming the stored status, not the one the list read.
        EXPECT_EQ(c.pay ? list.pagar(row) : list.cancelar(row), Outcome::Refused);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, QString::fromUtf8(c.refusal)))
            << messages.shown().value(0).text.toStdString();
        // Nothing is written: the status stays as set, and no payment date appears.
        EXPECT_EQ(situ(n), QString::fromLatin1(c.situ));
        EXPECT_TRUE(db.select(QStringLiteral("Select CCE_DataP From CCE Where CCE_CodInt=:n"), {{"n", n}})
                        .first()
                        .value(0)
                        .isNull());
        // The list shows what the database holds.
        EXPECT_EQ(list.rows().rows().value(row, QStringLiteral("CCE_SITU")).toString(), QString::fromLatin1(c.situ));
    }
    EXPECT_TRUE(db.select(QStringLiteral("Select * From LOG")).isEmpty());
}

TEST_F(CommissionListTest, GateAndDeliveryPersonField)
{
    add(1, "000001", QDate(2026, 5, 2), "1,00", "A");
    CommissionList list(ctx);
    // leaveCode trims the code, pads it with zeros to six digits and fills the name from
    // Entregadores.
    list.codEnt = QStringLiteral(" 1 ");
    EXPECT_TRUE(list.leaveCode());
    EXPECT_EQ(list.codEnt, QStringLiteral("000001"));
    EXPECT_EQ(list.nomeEnt, QStringLiteral("Entregador 000001"));
    list.codEnt = QStringLiteral("7");
    // An unknown code is refused with an error, and both the code and the name are cleared.
    EXPECT_FALSE(list.leaveCode());
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Entregador não Encontrado, tente outro")));
    EXPECT_TRUE(list.codEnt.isEmpty());
    EXPECT_TRUE(list.nomeEnt.isEmpty());

    // With both switches on and no permission row, "Pagar" stops at the gate.
    messages.clear();
    // Login and permission checks are both on for a user without a permission row. pagar is
    // refused with the no-permission warning and the status stays 'A'.
    session.confLogin = session.confPermissao = QStringLiteral("S");
    session.codUsuario = QStringLiteral("000001");
    may(list);
    EXPECT_EQ(list.pagar(0), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Warning, Funcoes::kSemPermissao));
    EXPECT_EQ(situ(1), QStringLiteral("A"));
}

} // namespace
