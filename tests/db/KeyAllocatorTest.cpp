/*
 * Checks how KeyAllocator picks the next key. nextCodeAfter and nextInternalAfter work from a
 * maximum already read, while nextCode, nextInternal and isTaken run a given query on the database
 * or inside a Transaction. Codes are zero-padded decimal text of a given width, and internal codes
 * are integers with a per-ledger start. The database tests seed rows, sometimes through a second
 * connection, and compare the next code across codes with letters, the largest number that fills
 * the width, and long runs of taken numbers.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "db/KeyAllocator.h"
#include "support/TestEnvironment.h"

namespace {

TEST(KeyAllocatorRules, NextCodeAfterMaximum)
{
    struct Case {
        SqlValue max;
        int width;
        const char *next;
    };
    // A null or empty maximum starts at 1, padded to the width. 999999 at width 6 gives 1000000,
    // one digit wider, because padding fills but never cuts. A maximum holding a letter throws
    // DbError.
    const Case cases[] = {
        {SqlValue(QStringLiteral("0000000099")), 10, "0000000100"},
        {SqlValue(QStringLiteral("0000000010")), 10, "0000000011"},
        {SqlValue::null(), 10, "0000000001"},
        {SqlValue(QString()), 8, "00000001"},
        {SqlValue(QStringLiteral("999999")), 6, "1000000"},
        {SqlValue(QStringLiteral("000041")), 6, "000042"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.max.toString().toStdString());
        EXPECT_EQ(KeyAllocator::nextCodeAfter(c.max, c.width), QString::fromLatin1(c.next));
    }
    EXPECT_THROW(KeyAllocator::nextCodeAfter(SqlValue(QStringLiteral("00A1")), 6), DbError);
}

TEST(KeyAllocatorRules, InternalCodesStartPerLedger)
{
    // The second argument is the value used when nothing exists yet: null gives 0 or 1 as passed.
    // Any maximum gives maximum plus one, so 0 with start 0 gives 1.
    EXPECT_EQ(KeyAllocator::nextInternalAfter(SqlValue::null(), 0), 0);
    EXPECT_EQ(KeyAllocator::nextInternalAfter(SqlValue::null(), 1), 1);
    EXPECT_EQ(KeyAllocator::nextInternalAfter(SqlValue(Decimal(41, 0)), 1), 42);
    EXPECT_EQ(KeyAllocator::nextInternalAfter(SqlValue(Decimal(0, 0)), 0), 1);
}

class KeyAllocatorOnDatabase : public DatabaseTest
{
};

TEST_F(KeyAllocatorOnDatabase, AllocatesFromTablesAndRetestsAtSaving)
{
    const QString maxCli = QStringLiteral("Select MAX(CLI_Codigo) as Cod From Clientes");
    // nextCode reads MAX through db itself; nextInternal and isTaken take a Transaction instead.
    EXPECT_EQ(KeyAllocator::nextCode(db, maxCli, 10), QStringLiteral("0000000001"));
    db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo) Values ('0000000099')"));
    EXPECT_EQ(KeyAllocator::nextCode(db, maxCli, 10), QStringLiteral("0000000100"));

    Transaction tx(db);
    EXPECT_EQ(KeyAllocator::nextInternal(tx, QStringLiteral("Select MAX(MOV_CodInt) From MOV_ESTQ"), 0), 0);
    EXPECT_EQ(KeyAllocator::nextInternal(tx, QStringLiteral("Select MAX(CAI_CodInt) From Caixa"), 1), 1);
    const QString exists = QStringLiteral("Select CLI_Codigo From Clientes Where CLI_Codigo=:cCodigo");
    // isTaken binds the candidate into the query's parameter and is true when the query returns a
    // row.
    EXPECT_TRUE(KeyAllocator::isTaken(tx, exists, QStringLiteral("0000000099")));
    EXPECT_FALSE(KeyAllocator::isTaken(tx, exists, QStringLiteral("0000000100")));
}

// What a database may already hold: a code with a letter (typed before codes
// were checked) or the last number that fits. Neither stops the next code.
TEST_F(KeyAllocatorOnDatabase, PassesOverCodesThatAreNoNumberOrHaveNoSuccessor)
{
    struct Case {
        const char *name;
        QStringList codes;
        int width;
        const char *next;
    };
    // MAX on text sorts letters above digits, so '000000001A' or 'ABC' can come out as the
    // maximum. The expected codes show the rule: walk down the numeric codes and take the first
    // one whose successor is free and still fits the width. For example, 99999998 is skipped
    // because 99999999 is taken, and 00000004 then gives 00000005.
    const Case cases[] = {
        {"a letter on top", {"0000000007", "000000001A", "ABC"}, 10, "0000000008"},
        {"only letters", {"ABC", "X1"}, 10, "0000000001"},
        {"the last number", {"00000004", "99999999"}, 8, "00000005"},
        {"the last numbers in a row", {"00000004", "99999998", "99999999"}, 8, "00000005"},
        {"a gap under the last", {"00000004", "00000005", "99999997", "99999999"}, 8, "99999998"},
        {"every number below taken up to the last", {"00000001", "00000002", "99999999"}, 8, "00000003"},
        {"a number on top that is fine", {"000000001A", "0000000012"}, 10, "0000000013"},
    };
    // A second connection writes the seed rows, and nextCode must see them both outside and inside
    // a Transaction.
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("Delete From Clientes"));
        db.execute(QStringLiteral("Delete From Pedidos"));
        // rows another workstation wrote
        for (const QString &code : c.codes)
            other.execute(c.width == 8 ? QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Total) Values (:c, 0)")
                                       : QStringLiteral("Insert Into Clientes (CLI_Codigo) Values (:c)"),
                          {{"c", code}});
        // Width 8 uses Pedidos and width 10 uses Clientes, so the query matches the table seeded
        // above.
        const QString max = c.width == 8 ? QStringLiteral("Select MAX(PED_Codigo) as Maior From Pedidos")
                                         : QStringLiteral("Select MAX(CLI_Codigo) as Cod From Clientes");
        EXPECT_EQ(KeyAllocator::nextCode(db, max, c.width), QString::fromLatin1(c.next));
        Transaction tx(db);
        EXPECT_EQ(KeyAllocator::nextCode(tx, max, c.width), QString::fromLatin1(c.next));
    }
    other.close();
}

// More numbers than one page read from the top, all without a free successor.
TEST_F(KeyAllocatorOnDatabase, ReadsPastTheFirstPageOfTakenNumbers)
{
    // The 130 codes counting down from 99999999 have no free successor. Only 00000003, far below,
    // has one, so getting 00000004 shows that reading goes on beyond the first page.
    Transaction tx(db);
    for (int i = 0; i < 130; ++i)
        db.execute(tx, QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Total) Values (:c, 0)"),
                   {{"c", QString::number(99999999 - i)}});
    db.execute(tx, QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Total) Values ('00000003', 0)"));
    tx.commit();
    EXPECT_EQ(KeyAllocator::nextCode(db, QStringLiteral("Select MAX(PED_Codigo) as Maior From Pedidos"), 8),
              QStringLiteral("00000004"));
}

} // namespace
