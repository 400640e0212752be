/*
 * Checks against a real Firebird server that a "host:folder" path reaches the database. It is used
 * once by Startup, read from Config.INI, and once through the setup screen's logic, which tests a
 * path and then saves it. The fixture binds a DataModuleConexao to its own Database and the work
 * directory. Its TearDown closes that Database before the base teardown runs.
 */
#include "app/ConfigBancoDadosLogic.h"
#include "db/DataModuleConexao.h"
#include "app/Startup.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>

// These run only beside a real Firebird server (scripts/with-firebird-server.sh
// sets VELMORA_TEST_SERVER to its "host" or "host/port").
namespace {

class ServerConnectionTest : public ServerDatabaseTest
{
protected:
    void TearDown() override
    {
        db.close();
        ServerDatabaseTest::TearDown();
    }
    QString remoteFolder() const { return m_server + u':' + workDir(); }

    Database db;
    ScriptedMessages messages;
    DataModuleConexao conexao{db, m_dir.path()};
};

TEST_F(ServerConnectionTest, StartupReachesTheServerFolderOfConfigIni)
{
    QFile f(QStringLiteral("Config.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Config.INI gets a [PASTA] section whose PATH is "server:workdir", with CRLF line ends.
    f.write("[PASTA]\r\nPATH=" + remoteFolder().toUtf8() + "\r\n");
    f.close();

    Startup startup(conexao, messages, {});
    EXPECT_EQ(startup.run(), Startup::Outcome::Run);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().value(0).text.toStdString();
    // The host:folder text goes to the client library unchanged.
    EXPECT_EQ(db.path(), remoteFolder() + QStringLiteral("/vd.fdb"));
    EXPECT_EQ(db.select(QStringLiteral("Select * From Versao")).first().text("Numero"),
              QString::fromLatin1(Session::kBuildVersion));
}

TEST_F(ServerConnectionTest, SetupTestsAndSavesAServerFolder)
{
    ConfigBancoDadosLogic logic(conexao, messages);
    // A folder that does not exist on the server must come back as Failed, not as Found.
    EXPECT_EQ(logic.testar(m_server + QStringLiteral(":/pasta/que/nao/existe")),
              ConfigBancoDadosLogic::Outcome::Failed);
    EXPECT_EQ(logic.testar(remoteFolder()), ConfigBancoDadosLogic::Outcome::Found);
    EXPECT_EQ(logic.gravar(remoteFolder()), ConfigBancoDadosLogic::Outcome::Saved);
    EXPECT_EQ(conexao.configuredFolder().contents, remoteFolder());
    EXPECT_TRUE(db.isOpen());
}

} // namespace
