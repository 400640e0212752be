#pragma once

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "context/Session.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnvironment.h"

#include <QString>
#include <gtest/gtest.h>

// The Firebird server scripts/with-firebird-server.sh started for the test
// programs ("host" or "host/port", from VELMORA_TEST_SERVER); empty without it.
QString testServer();

// Skips the running test when there is no test server (a macro because
// GTEST_SKIP returns from the function it is written in).
#define SKIP_WITHOUT_TEST_SERVER()                                                                                     \
    do {                                                                                                               \
        if (testServer().isEmpty())                                                                                    \
            GTEST_SKIP() << "VELMORA_TEST_SERVER is not set; run through scripts/with-firebird-server.sh";             \
    } while (false)

// A fresh vd.fdb in a fresh working directory, reached through the test
// server; skipped without one.
class ServerDatabaseTest : public WorkDirTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // "<server>:<working directory>/vd.fdb", what a workstation opens.
    QString remotePath() const { return m_server + u':' + workDir() + QStringLiteral("/vd.fdb"); }

    QString m_server;
};

// One workstation of its own: connection, session, scripted boxes and clock.
struct Workstation {
    Database db;
    Session session;
    ScriptedMessages messages;
    FixedClock clock;
    AppContext ctx{db, session, messages, clock};
};

// Two workstations (a and b) sharing one fresh database through the test
// server, their session switches off.
class TwoWorkstationsTest : public ServerDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Workstation a, b;
};
