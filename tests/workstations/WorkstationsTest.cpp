/*
 * Tests the workstations program's invariant checks and the program itself. A fixture seeds one
 * fully consistent closed order, and each parameter then breaks one rule with a single statement
 * and expects a failing check whose name contains a given fragment. The server tests start the
 * program as a child process against a fresh database copy. They read its merged output, kill one
 * station or the whole server partway through, and check the exit code and the report lines.
 */
#include "db/Database.h"
#include "support/TestServer.h"
#include "workstations/Invariants.h"

#include "support/OwnServer.h"
#include "workstations/Station.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

// One closed order of two units of a stocked product, with its movement,
// its cash credit and its commission: everything in order.
class InvariantsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Stock 8 is the movement of 10 less the order's 2, and movement 2 is tied to the item
        // through IPD_CodInt; the cash credit equals the order total 11.50, which is 12 with the
        // 0.50 discount taken off.
        const char *rows[] = {
            "Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_PVenda, PRO_Quant, PRO_FeitoHora, PRO_Ativo) "
            "Values ('         1', 'Refrigerante', 5, 8, 'N', 'S')",
            "Insert Into MOV_ESTQ (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Quant, MOV_Doc) "
            "Values (1, '         1', 'EE', 10, 'NF1')",
            "Insert Into MOV_ESTQ (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Quant, MOV_Doc) "
            "Values (2, '         1', 'SS', 2, '00000001')",
            "Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Data, PED_Total, PED_Desconto, PED_QEnt, PED_VEnt) "
            "Values ('00000001', 'F', '2026-12-01', 11.50, 0.50, 1, 2)",
            "Insert Into IPedidos (IPD_CodPed, IPD_Sequen, IPD_CodPro, IPD_Quant, IPD_Valor, IPD_CodInt) "
            "Values ('00000001', 1, '         1', 2, 5, 2)",
            "Insert Into Caixa (CAI_CodInt, CAI_DC, CAI_Valor, CAI_Doc) Values (1, 'C', 11.50, '00000001')",
            "Insert Into CCE (CCE_CodInt, CCE_CodEnt, CCE_Valor, CCE_Op, CCE_Situ, CCE_Doc) "
            "Values (1, '000001', 0.20, 'P', 'A', '00000001')",
        };
        // Every row shares the same padded product code and order number, so the checks can match
        // them across tables.
        for (const char *sql : rows)
            db.execute(QString::fromUtf8(sql));
    }

    // Keeps only the names of failed results, so an empty list means every check passed.
    QStringList failed()
    {
        QStringList names;
        for (const Invariants::Result &r : Invariants::check(db))
            if (!r.passed)
                names << r.name;
        return names;
    }
};

TEST_F(InvariantsTest, ASoundDatabasePasses) { EXPECT_EQ(failed(), QStringList()); }

struct Break {
    const char *what;
    const char *sql;
    const char *invariant;
};

class BrokenInvariantTest : public InvariantsTest, public ::testing::WithParamInterface<Break>
{
};

TEST_P(BrokenInvariantTest, IsNamed)
{
    db.execute(QString::fromUtf8(GetParam().sql));
    // Joining all failed names lets one contains() match the expected fragment, even when the
    // break also trips other checks, and prints them all on failure.
    const QString names = failed().join(u'|');
    EXPECT_TRUE(names.contains(QString::fromUtf8(GetParam().invariant))) << names.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BrokenInvariantTest,
    ::testing::Values(
        Break{"StockWrittenBack", "Update Produtos Set PRO_Quant=9", "estoque de cada produto"},
        Break{"ItemWithoutItsMovement", "Delete From MOV_ESTQ Where MOV_CodInt=2", "exatamente uma saída"},
        Break{"MovementOfAGoneItem", "Delete From IPedidos", "cada saída de pedido com o seu item"},
        Break{"ClosingBookedTwice",
              "Insert Into Caixa (CAI_CodInt, CAI_DC, CAI_Valor, CAI_Doc) Values (2, 'C', 11.50, '00000001')",
              "exatamente um crédito"},
        Break{"CreditOfAnotherTotal", "Update Caixa Set CAI_Valor=12", "igual ao seu total"},
        Break{"CancelledWithoutDebit", "Update Pedidos Set PED_Situ='C'", "exatamente um débito"},
        Break{"OpenOrderWithACredit", "Update Pedidos Set PED_Situ='S'", "nenhum outro pedido"},
        Break{"CommissionTwice", "Insert Into CCE (CCE_CodInt, CCE_Op, CCE_Doc) Values (2, 'P', '00000001')",
              "no máximo uma comissão"},
        Break{"TotalLostItsDiscount", "Update Pedidos Set PED_Total=12", "total de cada pedido"}),
    [](const ::testing::TestParamInfo<Break> &info) { return std::string(info.param.what); });

// The program whole, small, against the real server: two workstations with
// fifty orders each, every check passing.
TEST(WorkstationsServerTest, TwoStationsOfFiftyOrdersPassEveryCheck)
{
    // Skips rather than fails when no test server is configured.
    SKIP_WITHOUT_TEST_SERVER();
    const QString server = testServer();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    copyFreshDatabase(dir.path());
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The database is given as server address, a colon, then the copied file's path; the seed
    // fixes the run.
    program.start(QStringLiteral(VELMORA_WORKSTATIONS),
                  {server + u':' + dir.path() + QStringLiteral("/vd.fdb"), QStringLiteral("--stations"),
                   QStringLiteral("2"), QStringLiteral("--orders"), QStringLiteral("50"), QStringLiteral("--seed"),
                   QStringLiteral("7")});
    // Five minutes bounds the whole run, so a hang fails the test instead of blocking it.
    ASSERT_TRUE(program.waitForFinished(300000));
    const QString output = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    // The summary must report no failures, and no line may carry a tab-prefixed failure marker.
    EXPECT_TRUE(output.contains(QStringLiteral(" passed, 0 failed\n"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("\tfalha"))) << output.toStdString();
}

// The program started on a database, its output read as it comes.
class RunningProgram
{
public:
    RunningProgram(const QString &database, int orders)
    {
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.start(QStringLiteral(VELMORA_WORKSTATIONS),
                        {database, QStringLiteral("--stations"), QStringLiteral("2"), QStringLiteral("--orders"),
                         QString::number(orders), QStringLiteral("--seed"), QStringLiteral("5")});
    }
    // Kills a child still running, for example after a failed assertion, so no program outlives
    // its test.
    ~RunningProgram()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
    }
    // The station's process id, once the program has said it.
    qint64 stationPid(int station)
    {
        // The station number is put into the pattern, so each station's announcement is found on
        // its own.
        const QRegularExpression said(QStringLiteral("estação %1: processo (\\d+)").arg(station));
        // Output already read is searched before waiting for more; up to 600 waits of 100 ms give
        // about a minute, after which 0 means the line never came.
        for (int i = 0; i < 600; ++i) {
            const auto m = said.match(m_output);
            if (m.hasMatch())
                return m.captured(1).toLongLong();
            m_program.waitForReadyRead(100);
            m_output += QString::fromUtf8(m_program.readAll());
        }
        return 0;
    }
    bool finish()
    {
        // Reads whatever the child wrote after the last poll, so output() holds the full report
        // once this returns.
        const bool ended = m_program.waitForFinished(300000);
        m_output += QString::fromUtf8(m_program.readAll());
        return ended;
    }
    int exitCode() const { return m_program.exitCode(); }
    const QString &output() const { return m_output; }

private:
    QProcess m_program;
    QString m_output;
};

// Waits until the station has committed some orders (its audit lines).
void waitForOrdersOf(const QString &database, int station)
{
    // A separate connection, so the count sees only what the station has committed.
    Database db;
    db.open(database);
    // Polls for at least five audit lines for about 30 seconds and returns silently if they never
    // come, so the caller goes on either way.
    for (int i = 0; i < 300; ++i) {
        if (db.select(QStringLiteral("Select Count(*) From Log Where LOG_CodUser = :u"),
                      {{"u", Station::userCode(station)}})
                .value(0, 0)
                .toInt() >= 5)
            return;
        QThread::msleep(100);
    }
}

// A station killed in the middle: the program says which and how it ended,
// what it had committed (counted from its audit lines), and still runs its
// checks; the killed station's open work was rolled back, so every check of
// the data passes and only the run's own two fail.
TEST(WorkstationsServerTest, AKilledStationIsToldAndTheChecksStillRun)
{
    SKIP_WITHOUT_TEST_SERVER();
    const QString server = testServer();
    QTemporaryDir dir;
    copyFreshDatabase(dir.path());
    const QString database = server + u':' + dir.path() + QStringLiteral("/vd.fdb");
    RunningProgram program(database, 60);
    const qint64 pid = program.stationPid(1);
    ASSERT_GT(pid, 0) << program.output().toStdString();
    // The kill comes only after committed work exists, so the report has rows to count for the
    // killed station.
    waitForOrdersOf(database, 1);
    ::kill(pid_t(pid), SIGKILL);
    ASSERT_TRUE(program.finish());
    const QString out = program.output();
    // Exit code 1 reports the failed run, while signal 9 in the expected line is the SIGKILL just
    // sent.
    EXPECT_EQ(program.exitCode(), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("estação 1: terminou pelo sinal 9"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("estação 2: terminou normalmente"))) << out.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("estação 1, gravado no banco de dados:\\n  \\d+\\t")).match(out).hasMatch())
        << out.toStdString();
    // Exactly two checks fail, both about the run itself; the data checks all pass because the
    // killed station's open transaction was rolled back.
    EXPECT_EQ(out.count(QStringLiteral("[falhou] ")), 2) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[falhou] nenhuma falha sem mensagem"))) << out.toStdString();
}

// The server killed in the middle: the run ends within its bound, saying the
// database is out of reach.
TEST(WorkstationsServerTest, AServerThatGoesAwayEndsTheRunWithAClearFailure)
{
    SKIP_WITHOUT_TEST_SERVER();
    // A private server, so killing it leaves the shared test server untouched for other tests.
    OwnServer own;
    ASSERT_FALSE(own.address().isEmpty()) << own.failure().toStdString();
    QTemporaryDir dir;
    copyFreshDatabase(dir.path());
    const QString database = own.address() + u':' + dir.path() + QStringLiteral("/vd.fdb");
    RunningProgram program(database, 100);
    // Waiting for station 2's announcement means both stations were started before the server goes
    // away.
    ASSERT_GT(program.stationPid(2), 0) << program.output().toStdString();
    waitForOrdersOf(database, 1);
    own.kill();
    ASSERT_TRUE(program.finish());
    const QString out = program.output();
    EXPECT_EQ(program.exitCode(), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("banco de dados inacessível, verificações não feitas: ")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("estação 1: terminou"))) << out.toStdString();
    // With the database gone, the checks are replaced by a single failure for the lost connection.
    EXPECT_TRUE(out.endsWith(QStringLiteral("0 passed, 1 failed\n"))) << out.toStdString();
}

} // namespace
