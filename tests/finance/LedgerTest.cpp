/*
 * Checks the finance ledger rules directly against the database, without windows. It covers the
 * commission formula and its rounding, and how CashLedger and CommissionLedger number and store
 * entries inside a caller's Transaction. It also covers how LedgerCode retries a code that another
 * connection took first, and whether the period queries used by the ledger windows are planned
 * through indexes. Rollback and commit are judged by what the tables hold afterwards.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "finance/CashLedger.h"
#include "finance/CommissionLedger.h"
#include "finance/LedgerCode.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>

namespace {

// Parses a test literal with '.' as the decimal point, whatever separator the locale uses.
Decimal money(const char *text) { return *Decimal::parse(QString::fromLatin1(text), u'.'); }

TEST(CommissionRule, DeliveryTotalTimesRateRoundedHalfAwayFromZero)
{
    struct Case {
        const char *total;
        const char *rate;
        const char *commission;
    };
    // Rates are percentages: 5,00 at 10,00 gives 0,50. Two of the exact products end in 5 at the
    // third decimal, and both round up. A half-to-even rule would have turned 0,165 into 0,16, not
    // the expected 0,17.
    const Case cases[] = {
        {"5.00", "10.00", "0.50"}, {"3.30", "15.00", "0.50"}, // 0,495
        {"3.30", "5.00", "0.17"},                             // 0,165
        {"7.50", "12.50", "0.94"},                            // 0,9375
        {"0.10", "4.00", "0.00"},                             // 0,004
        {"5.00", "0.00", "0.00"},  {"0.00", "10.00", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.total) + " x " + c.rate);
        const Decimal value = CommissionLedger::commissionOf(money(c.total), money(c.rate));
        EXPECT_EQ(value.toString(), QString::fromLatin1(c.commission));
        // The scale stays 2 even when the commission is zero.
        EXPECT_EQ(value.scale(), 2);
    }
}

class LedgerTest : public DatabaseTest
{
};

TEST_F(LedgerTest, CashEntriesAreNumberedFromOneAndStoredRounded)
{
    Transaction tx(db);
    // On an empty Caixa the first entry gets code 1. Its 41,005 is stored rounded to 41,01, as
    // checked below.
    EXPECT_EQ(CashLedger::credit(tx, QDate(2026, 12, 1), QStringLiteral("Pedido:00000007"), money("41.005"),
                                 QStringLiteral("00000007")),
              1);
    // Debits and credits share one numbering, so the debit gets the next code, 2.
    EXPECT_EQ(CashLedger::debit(tx, QDate(2026, 12, 2), QStringLiteral("Cancelamento de Ped. Fechado:00000007"),
                                money("41.00"), QStringLiteral("00000007")),
              2);
    // Committed before reading, so the select sees the entries.
    tx.commit();

    const ResultSet rows = db.select(QStringLiteral("Select * From Caixa Order By CAI_CodInt"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.row(0).text("CAI_DC"), QStringLiteral("C"));
    EXPECT_EQ(rows.row(0).value("CAI_VALOR").toDecimal(), money("41.01"));
    EXPECT_EQ(rows.row(0).value("CAI_DATA").toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(rows.row(0).text("CAI_DOC"), QStringLiteral("00000007"));
    EXPECT_EQ(rows.row(1).text("CAI_DC"), QStringLiteral("D"));
    EXPECT_EQ(rows.row(1).text("CAI_DESC"), QStringLiteral("Cancelamento de Ped. Fechado:00000007"));
}

TEST_F(LedgerTest, CommissionIsBookedToBePaidAndGoesWithTheCallersRollback)
{
    {
        // This Transaction is destroyed without commit at the end of the block, which rolls the
        // booked entry back.
        Transaction tx(db);
        CommissionLedger::book(
            tx, {QStringLiteral("000001"), QDate(2026, 12, 3), money("0.50"), QStringLiteral("00000001")});
        // not committed: the entry goes with the caller's rollback
    }
    EXPECT_TRUE(db.select(QStringLiteral("Select * From CCE")).isEmpty());

    Transaction tx(db);
    // The rolled-back entry did not use up a code: the first committed entry is still numbered 1.
    EXPECT_EQ(CommissionLedger::book(
                  tx, {QStringLiteral("000001"), QDate(2026, 12, 3), money("0.50"), QStringLiteral("00000001")}),
              1);
    tx.commit();
    const Row row = db.select(QStringLiteral("Select * From CCE")).first();
    EXPECT_EQ(row.text("CCE_CODENT"), QStringLiteral("000001"));
    EXPECT_EQ(row.text("CCE_OP"), QStringLiteral("P"));
    EXPECT_EQ(row.text("CCE_SITU"), QStringLiteral("A"));
    // A freshly booked commission is open (A) with no payment date.
    EXPECT_TRUE(row.value("CCE_DATAP").isNull());
    EXPECT_EQ(row.value("CCE_VALOR").toDecimal(), money("0.50"));
    EXPECT_EQ(row.text("CCE_DOC"), QStringLiteral("00000001"));
}

// Another workstation commits the code this one has just computed: the insert
// fails on the key and is made again with the next code, in the same transaction.
TEST_F(LedgerTest, CodeTakenByAnotherWorkstationIsRetriedWithTheNext)
{
    // A second connection to the same database file stands in for the other workstation.
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    Transaction tx(db);
    // Earlier work in the same transaction, used below to show that the failed insert did not undo
    // it.
    db.execute(tx, QStringLiteral("Insert Into Log (LOG_CodUser, LOG_Descricao) Values ('000001', 'antes')"));

    int attempts = 0;
    bool raced = false;
    // The callback is called with each candidate code. On the first call the other connection
    // takes that code first, so the insert through db fails on the key. insertWithNext then calls
    // again with the next code. Traced on the empty table: code 1 is lost to the other connection,
    // and the retry succeeds with 2.
    const std::int64_t code =
        LedgerCode::insertWithNext(tx, QStringLiteral("Select MAX(CAI_CodInt) From Caixa"), 1, [&](std::int64_t c) {
            ++attempts;
            if (!raced) {
                raced = true;
                other.execute(QStringLiteral("Insert Into Caixa (CAI_CodInt, CAI_DC, CAI_Valor) Values (:n, 'C', 1)"),
                              {{QStringLiteral("n"), c}});
            }
            db.execute(tx, QStringLiteral("Insert Into Caixa (CAI_CodInt, CAI_DC, CAI_Valor) Values (:n, 'D', 2)"),
                       {{QStringLiteral("n"), c}});
        });
    tx.commit();
    other.close();

    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(db.select(QStringLiteral("Select * From Caixa")).size(), 2);
    // the transaction's earlier work survived the failed statement
    EXPECT_EQ(db.select(QStringLiteral("Select * From Log")).size(), 1);

    Transaction again(db);
    // A failure that is not a key conflict, here an insert into a table that does not exist, is
    // thrown as DbError instead of being retried.
    EXPECT_THROW(LedgerCode::insertWithNext(
                     again, QStringLiteral("Select MAX(CAI_CodInt) From Caixa"), 1,
                     [&](std::int64_t) { db.execute(again, QStringLiteral("Insert Into Nada Values (1)")); }),
                 DbError);
}

// Without the date-only indexes, every statement the ledger windows run over a
// period still finds its rows through an index (the (date, internal code) ones
// or the delivery person's), never by reading the whole table.
TEST_F(LedgerTest, EveryLedgerStatementStillUsesAnIndex)
{
    const QString commissions = QStringLiteral(
        "From CCE c join Entregadores e on (c.CCE_CodEnt=e.ENT_Codigo) Where c.CCE_DATA Between :dDataInicial and "
        ":dDataFinal");
    const QString byPerson = QStringLiteral(" and c.CCE_CodEnt=:cCodEnt");
    const QString situ = QStringLiteral(" and c.CCE_Situ In ('A','P','C')");
    const QString page = QStringLiteral("\nRows :nPrimeiraLinha To :nUltimaLinha");
    const QString totals = QStringLiteral("Select Sum(Case When c.CCE_Situ='A' Then c.CCE_Valor Else 0 End) as T ");
    const QString balance = QStringLiteral("Select Sum(CAI_Valor) as Saldo From Caixa Where ");
    // The commission and cash statements the ledger windows run, each with and without the
    // delivery-person filter and paging where the windows use them.
    const QStringList statements{
        QStringLiteral("Select c.*, e.ENT_NOME ") + commissions + situ +
            QStringLiteral("\nOrder By c.CCE_Data, c.CCE_CodInt") + page,
        QStringLiteral("Select c.*, e.ENT_NOME ") + commissions + byPerson + situ +
            QStringLiteral("\nOrder By c.CCE_Data, c.CCE_CodInt") + page,
        totals + commissions + situ,
        totals + commissions + byPerson + situ,
        QStringLiteral("Select * From Caixa Where CAI_Data=:DataD\nOrder By CAI_Data, CAI_CodInt") + page,
        QStringLiteral("Select * From Caixa Where CAI_Data Between :dDataInicial and :dDataFinal\n"
                       "Order By CAI_Data, CAI_CodInt") +
            page,
        balance + QStringLiteral("CAI_DATA<=:dDataFinal"),
        balance + QStringLiteral("CAI_DATA Between :dDataInicial and :dDataFinal"),
    };
    // Confirms the date-only indexes are absent, so any index the plans show must be one of the
    // others.
    for (const QString &name : {QStringLiteral("IDX_CCE_DATA"), QStringLiteral("IDX_CAIXA_DATA")})
        EXPECT_TRUE(
            db.select(QStringLiteral("Select 1 From RDB$INDICES Where RDB$INDEX_NAME=:n"), {{"n", name}}).isEmpty())
            << name.toStdString();
    for (const QString &sql : statements) {
        SCOPED_TRACE(sql.toStdString());
        // db.plan returns the engine's plan text for the statement without running it.
        const QString plan = db.plan(sql);
        // "C INDEX (IDX_CCE_...)", "CAIXA ORDER IDX_CAIXA_...", never "C NATURAL".
        static const QRegularExpression ledgerByIndex(
            QStringLiteral("\\b(C|CAIXA) (INDEX \\(|ORDER )IDX_(CCE|CAIXA)_"));
        EXPECT_TRUE(ledgerByIndex.match(plan).hasMatch()) << plan.toStdString();
    }
}

} // namespace
