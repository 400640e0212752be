#include "db/Database.h"
#include "values/Win1252.h"
#include "support/TestEnvironment.h"

// selectEach reads each row in place from the engine's buffer; through a
// server it fetches a batch of rows into one buffer on the worker and hands
// them over afterwards. Either way a row must come out as select gives it,
// every kind of column and every batch boundary included.
namespace {

// 1,600 rows (three whole batches of a server fetch and a part): text with
// accents, exact numbers, dates, times, timestamps, blobs and nulls.
const QString kRows = QStringLiteral(
    "With Recursive n(i) As (Select 0 From RDB$Database Union All Select i + 1 From n Where i < 39) "
    "Select a.i * 40 + b.i as k, 'Código ' || (a.i * 40 + b.i) as t, "
    "Cast((a.i * 40 + b.i) * 1.25 As Numeric(15,3)) as q, DateAdd(a.i * 40 + b.i Day To Date '2016-02-27') as d, "
    "Cast('23:59:58.120' As Time) as h, DateAdd(b.i Minute To Timestamp '2026-12-31 23:30:00') as ts, "
    "Case When Mod(b.i, 7) = 0 Then Null Else Cast('Observação ' || a.i As Blob Sub_Type Text) End as b, "
    "Case When Mod(b.i, 5) = 0 Then Null Else b.i End as m "
    "From n a Cross Join n b Where a.i * 40 + b.i >= :desde Order By 1");

void expectSameRowsAsSelect(Database &db)
{
    const Params params{{QStringLiteral("desde"), 0}};
    const ResultSet whole = db.select(kRows, params);
    ASSERT_EQ(whole.size(), 1600);

    Transaction tx(db, Transaction::Access::ReadOnly);
    int index = 0;
    QStringList names;
    Database::RowSink values{.columns = [&](const QStringList &c) { names = c; },
                             .row =
                                 [&](const std::vector<SqlValue> &v) {
                                     for (int c = 0; c < whole.columns().size(); ++c)
                                         EXPECT_EQ(v.at(std::size_t(c)), whole.value(index, c))
                                             << "row " << index << " column " << c;
                                     ++index;
                                     return true;
                                 }};
    EXPECT_EQ(db.selectEach(tx, kRows, params, values), 1600);
    EXPECT_EQ(index, 1600);
    EXPECT_EQ(names, whole.columns());

    // In place: the exact units and days the values are made of; stopping
    // inside a batch hands over no more rows.
    index = 0;
    Database::FetchedRowSink inPlace{
        .columns = {}, .row = [&](const FetchedRow &row) {
            EXPECT_EQ(row.value(7), whole.value(index, 7));
            EXPECT_EQ(Decimal(row.units(2), row.scale(2)), whole.value(index, 2).toDecimal());
            EXPECT_EQ(row.julianDay(3), whole.value(index, 3).toDate().toJulianDay());
            EXPECT_EQ(Win1252::decode(row.bytes(1).data(), int(row.bytes(1).size())), whole.value(index, 1).toString());
            return ++index < 777;
        }};
    EXPECT_EQ(db.selectEach(tx, kRows, params, inPlace), 777);
    EXPECT_EQ(index, 777);
    tx.commit();
}

class FetchedRows : public WorkDirTest
{
};

TEST_F(FetchedRows, EmbeddedEngineGivesWhatSelectGives)
{
    copyFreshDatabase(workDir());
    Database db;
    db.open(workDir() + QStringLiteral("/vd.fdb"), Database::Engine::Embedded);
    expectSameRowsAsSelect(db);
}

TEST_F(FetchedRows, ServerBatchesGiveWhatSelectGives)
{
    const QString server = qEnvironmentVariable("VELMORA_TEST_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "VELMORA_TEST_SERVER is not set; run through scripts/with-firebird-server.sh";
    copyFreshDatabase(workDir());
    Database db;
    db.open(server + u':' + workDir() + QStringLiteral("/vd.fdb"));
    expectSameRowsAsSelect(db);
}

} // namespace
