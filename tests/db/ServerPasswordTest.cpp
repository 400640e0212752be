/*
 * Checks that a SYSDBA password named in Config.INI's [SERVIDOR] section is used to connect, both
 * at startup and for a backup. SetUp starts an OwnServer, copies a fresh database into the work
 * directory and changes SYSDBA's password on that server. The table-driven test then writes
 * Config.INI, runs Startup and expects a connection only when the right password is given. Without
 * it, Startup must show an error that names the support contact and the server's login refusal.
 */
#include "db/ConnectionMessages.h"
#include "db/DataModuleConexao.h"
#include "app/Startup.h"
#include "support/OwnServer.h"
#include "support/TestServer.h"
#include "db/ServiceManager.h"

#include <QFile>
#include <memory>

// A shop that changed its server's SYSDBA password names the new one in
// Config.INI. The password is changed on a server of the test's own, so the
// shared test server keeps the program's default one.
namespace {

const QString kNewPassword = QStringLiteral("Troca#2026");

class ServerPasswordTest : public WorkDirTest
{
protected:
    // Order matters: the test is skipped before any server starts, and m_started is set only once
    // the base setup has run, so TearDown tears down only what exists.
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_SERVER();
        m_server = std::make_unique<OwnServer>();
        ASSERT_FALSE(m_server->address().isEmpty()) << m_server->failure().toStdString();
        WorkDirTest::SetUp();
        m_started = true;
        copyFreshDatabase(workDir());
        Database admin;
        admin.open(remoteFolder() + QStringLiteral("/vd.fdb"));
        admin.execute(QStringLiteral("Alter User SYSDBA Password '%1'").arg(kNewPassword));
    }
    void TearDown() override
    {
        db.close();
        // Clears the credentials Database keeps, so a password read from Config.INI in one test
        // does not carry over into the next.
        Database::setCredentials({});
        if (m_started)
            WorkDirTest::TearDown();
        m_server.reset();
    }
    QString remoteFolder() const { return m_server->address() + u':' + workDir(); }
    void writeConfig(const QByteArray &serverSection)
    {
        QFile f(QStringLiteral("Config.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An empty section writes only [PASTA], leaving the program's default password in force.
        f.write("[PASTA]\r\nPATH=" + remoteFolder().toUtf8() + "\r\n" + serverSection);
    }

    std::unique_ptr<OwnServer> m_server;
    bool m_started = false;
    Database db;
    ScriptedMessages messages;
};

TEST_F(ServerPasswordTest, ConfigIniNamesTheServersPassword)
{
    struct Case {
        const char *name;
        QByteArray section;
        bool connects;
    };
    const Case cases[] = {
        {"no section: the program's default password", {}, false},
        {"a wrong password", "[SERVIDOR]\r\nSENHA=errada\r\n", false},
        {"the new password", "[SERVIDOR]\r\nSENHA=" + kNewPassword.toUtf8() + "\r\n", true},
        {"user and new password", "[SERVIDOR]\r\nUSUARIO=SYSDBA\r\nSENHA=" + kNewPassword.toUtf8() + "\r\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig(c.section);
        messages.clear();
        // Each case gets its own DataModuleConexao and Startup over the same db, after Config.INI
        // was rewritten.
        DataModuleConexao conexao(db, workDir());
        Startup startup(conexao, messages, {});
        const Startup::Outcome outcome = startup.run();
        EXPECT_EQ(db.isOpen(), c.connects);
        if (c.connects) {
            EXPECT_EQ(outcome, Startup::Outcome::Run);
            EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().value(0).text.toStdString();
            // Backups and restores log in the same way.
            EXPECT_NO_THROW(ServiceManager::backup({.service = m_server->address() + QStringLiteral(":service_mgr")},
                                                   workDir() + QStringLiteral("/vd.fdb"),
                                                   workDir() + QStringLiteral("/senha.gbk"), {}));
        } else {
            ASSERT_FALSE(messages.shown().isEmpty());
            const QString text = messages.shown()[0].text;
            EXPECT_EQ(messages.shown()[0].kind, ScriptedMessages::Kind::Error);
            EXPECT_TRUE(text.contains(ConnectionMessages::kSupportContact)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("user name and password"))) << text.toStdString();
        }
        // Closing db each time means the next case's isOpen check reflects only that case's
        // startup.
        db.close();
    }
}

} // namespace
