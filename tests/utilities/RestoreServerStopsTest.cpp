#include "db/DbError.h"
#include "utilities/BackupLogic.h"
#include "utilities/RestoreLogic.h"
#include "support/TestFiles.h"
#include "support/OwnServer.h"
#include "support/TestServer.h"

#include <QFile>
#include <memory>

// A server killed in the middle of a restore, on a server of the test's own
// (the shared test server only tells that server tests may run). Where the
// files are this machine's, the database was never touched; where they are
// reached only through the server, the database may be half-written and the
// message must name the copy kept beside it and how to put it back.
namespace {

using Access = RestoreLogic::FilesAccess;

QString companyIn(const QString &file)
{
    Database local;
    local.open(file, Database::Engine::Embedded);
    return local.select(QStringLiteral("Select EMP_Nome From Empresa")).first().text(QStringLiteral("EMP_Nome"));
}

class RestoreServerStopsTest : public DatabaseTest, public ::testing::WithParamInterface<Access>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_SERVER();
        m_server = std::make_unique<OwnServer>();
        ASSERT_FALSE(m_server->address().isEmpty()) << m_server->failure().toStdString();
        DatabaseTest::SetUp();
        m_started = true;
        writeFile(workDir() + QStringLiteral("/Config.INI"),
                  "[PASTA]\r\nPATH=" + (m_server->address() + u':' + workDir()).toUtf8() + "\r\n");
        db.close();
        db.open(m_server->address() + u':' + dbPath());
    }
    void TearDown() override
    {
        if (m_started)
            DatabaseTest::TearDown();
        m_server.reset();
    }

    std::unique_ptr<OwnServer> m_server;
    bool m_started = false;
};

TEST_P(RestoreServerStopsTest, ServerKilledInTheMiddleLosesNothing)
{
    BackupLogic backup(ctx, workDir());
    backup.prepare();
    ASSERT_TRUE(backup.gerarBackup());
    ASSERT_EQ(db.execute(QStringLiteral("Update Empresa Set EMP_Nome = 'Dados Atuais'")), 1);

    RestoreLogic restore(ctx, workDir(), GetParam());
    restore.prepare();
    messages.fileNameNext(backup.backupFile());
    restore.procurarBackup();
    messages.clear();
    messages.answerNext(true);
    // Through the server alone the database is replaced by the fourth service
    // (backup aside, copy's backup, copy's restore, then over the database);
    // otherwise the first one is the only restore. Killed a few lines into it.
    const int servicesBefore = GetParam() == Access::ThroughServerOnly ? 3 : 0;
    int completed = 0;
    int linesOfThisOne = 0;
    WorkObserver killsTheServer{.started = {},
                                .progress =
                                    [&](const QString &line) {
                                        if (line.isEmpty())
                                            return;
                                        if (completed == servicesBefore && ++linesOfThisOne == 10)
                                            m_server->kill();
                                        if (line.contains(QStringLiteral("going home")) ||
                                            line.contains(QStringLiteral("committing, and finishing")))
                                            ++completed;
                                    },
                                .finished = {}};
    EXPECT_EQ(restore.restaurar(killsTheServer), RestoreLogic::Outcome::Failed);
    ASSERT_GE(messages.shown().size(), 2);
    const ScriptedMessages::Shown last = messages.shown().last();
    EXPECT_EQ(last.kind, ScriptedMessages::Kind::Warning);
    EXPECT_TRUE(last.text.startsWith(RestoreLogic::kFalha)) << last.text.toStdString();

    const QString previous = dbPath() + RestoreLogic::kSufixoAnterior;
    if (GetParam() == Access::ByServerName) {
        EXPECT_EQ(companyIn(dbPath()), QStringLiteral("Dados Atuais"));
        EXPECT_FALSE(QFile::exists(previous));
        EXPECT_FALSE(QFile::exists(dbPath() + RestoreLogic::kSufixoNovo));
        return;
    }
    // The message names each file left and what it holds, and its advice works.
    for (const QString &named :
         {dbPath(), previous, dbPath() + RestoreLogic::kSufixoCopia, dbPath() + RestoreLogic::kSufixoNovo})
        EXPECT_TRUE(last.text.contains(named + QStringLiteral(": "))) << named.toStdString() << "\n"
                                                                      << last.text.toStdString();
    EXPECT_TRUE(last.text.contains(QStringLiteral("Pare o Servidor e Copie %1 sobre %2").arg(previous, dbPath())));
    EXPECT_EQ(companyIn(previous), QStringLiteral("Dados Atuais"));
    QFile::remove(dbPath());
    ASSERT_TRUE(QFile::copy(previous, dbPath()));
    EXPECT_EQ(companyIn(dbPath()), QStringLiteral("Dados Atuais"));
}

INSTANTIATE_TEST_SUITE_P(Paths, RestoreServerStopsTest,
                         ::testing::Values(Access::ByServerName, Access::ThroughServerOnly), [](const auto &info) {
                             return info.param == Access::ByServerName ? "FilesByServerName" : "FilesThroughServer";
                         });

} // namespace
