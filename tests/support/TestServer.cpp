/*
 * Connects tests to the shared test server. ServerDatabaseTest copies a fresh database into its
 * directory for remote opening, and TwoWorkstationsTest opens it from two workstations.
 */
#include "support/TestServer.h"

QString testServer() { return qEnvironmentVariable("VELMORA_TEST_SERVER"); }

void ServerDatabaseTest::SetUp()
{
    // Read before the skip so that TearDown can tell whether WorkDirTest::SetUp ran.
    m_server = testServer();
    SKIP_WITHOUT_TEST_SERVER();
    WorkDirTest::SetUp();
    copyFreshDatabase(workDir());
}

void ServerDatabaseTest::TearDown()
{
    if (!m_server.isEmpty())
        WorkDirTest::TearDown();
}

void TwoWorkstationsTest::SetUp()
{
    ServerDatabaseTest::SetUp();
    // Without a server nothing is opened.
    if (IsSkipped())
        return;
    for (Workstation *w : {&a, &b}) {
        w->db.open(remotePath());
        w->session.confLogin = w->session.confPermissao = w->session.confLog = QStringLiteral("N");
    }
}

void TwoWorkstationsTest::TearDown()
{
    a.db.close();
    b.db.close();
    ServerDatabaseTest::TearDown();
}
