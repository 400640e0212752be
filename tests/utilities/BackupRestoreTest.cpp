/*
 * Runs BackupLogic and RestoreLogic end to end, once for each Where value: the in-process engine,
 * a server that reaches the test's files by name, and a server whose files RestoreLogic may touch
 * only through the server itself. SetUp picks the engine by writing either the "single" marker or
 * a Config.INI whose PATH names the server and the work folder. It then reopens the shared
 * connection and stamps a known company name, so each test can tell which copy of the database it
 * is reading. ScriptedMessages drives the logic: fileNameNext feeds the next file chooser,
 * answerNext feeds the next confirmation, and shown() keeps every message in order for the
 * assertions. Watch and the custom WorkObservers hook the progress lines, either to count them or
 * to change files and connections while a service is still working.
 */
#include "db/DbError.h"
#include "utilities/BackupLogic.h"
#include "utilities/RestoreLogic.h"
#include "support/TestFiles.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <ostream>
#include <system_error>

// Backup and restore on the in-process engine of a local installation, and
// through the Firebird server of scripts/with-firebird-server.sh (which sets
// VELMORA_TEST_SERVER; those cases are skipped without it). The server runs on
// this machine, so its files are the test's files; ServerFilesElsewhere
// reaches them only through the server, as for a server named by its address.
namespace {

// ServerFilesElsewhere also changes the FilesAccess handed to RestoreLogic, so its restores must
// go through the server alone.
enum class Where { Embedded, Server, ServerFilesElsewhere };

// Gives the parameter a readable name, used both in printed failures and as the suffix of each
// instantiated test name.
const char *nameOf(Where where)
{
    switch (where) {
    case Where::Embedded:
        return "Embedded";
    case Where::Server:
        return "Server";
    case Where::ServerFilesElsewhere:
        return "ServerFilesElsewhere";
    }
    // Reached only for a value outside the enum, so every path still returns a string.
    return "";
}

// googletest finds this through argument-dependent lookup in the same namespace as Where, so
// failure output shows "Server" instead of a raw value.
void PrintTo(Where where, std::ostream *os) { *os << nameOf(where); }

QByteArray contentOf(const QString &file)
{
    QFile f(file);
    // A missing or unreadable file gives an empty array, so a comparison with the expected bytes
    // fails instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BackupRestoreTest : public DatabaseTest, public ::testing::WithParamInterface<Where>
{
protected:
    void SetUp() override
    {
        // The skip check and the server address come before DatabaseTest::SetUp, so a skipped case
        // builds no database, and m_started stays false.
        if (GetParam() != Where::Embedded) {
            SKIP_WITHOUT_TEST_SERVER();
            m_server = testServer();
        }
        DatabaseTest::SetUp();
        m_started = true;
        if (GetParam() == Where::Embedded) {
            // An empty marker file selects the local in-process installation.
            writeFile(workDir() + QStringLiteral("/single"), {});
        } else {
            // PATH is "server:folder", for example "localhost:/tmp/w", which is how the logic
            // learns that the database lies on that server.
            writeFile(workDir() + QStringLiteral("/Config.INI"),
                      "[PASTA]\r\nPATH=" + (m_server + u':' + workDir()).toUtf8() + "\r\n");
            // The connection DatabaseTest opened used the local engine, so it is closed here for
            // reopen() to attach through the server instead.
            db.close();
        }
        reopen();
        // Every test starts from this name, so a later read shows whether the data came from
        // before or after a change.
        setCompanyName(QStringLiteral("Antes do Backup"));
    }
    void TearDown() override
    {
        // Skipped cases return from SetUp before the base is set up, so the base teardown runs
        // only once m_started is set.
        if (m_started)
            DatabaseTest::TearDown();
    }

    // What the next start of the program opens.
    QString connection(const QString &file = QStringLiteral("vd.fdb")) const
    {
        const QString path = workDir() + u'/' + file;
        // With m_server "localhost", vd.fdb becomes "localhost:/work/vd.fdb"; with no server it is
        // just the path.
        return m_server.isEmpty() ? path : m_server + u':' + path;
    }
    void reopen()
    {
        db.close();
        // Engine::Any is used whenever a server is named, so the connection string's host prefix
        // decides the route.
        db.open(connection(), m_server.isEmpty() ? Database::Engine::Embedded : Database::Engine::Any);
    }
    void setCompanyName(const QString &name)
    {
        // Empresa holds one row, so exactly one updated row confirms the write.
        ASSERT_EQ(db.execute(QStringLiteral("Update Empresa Set EMP_Nome = :cNome"), {{QStringLiteral("cNome"), name}}),
                  1);
    }
    static QString companyName(Database &from)
    {
        // Static so it can read any connection, such as the kept previous database opened beside
        // the restored one.
        return from.select(QStringLiteral("Select EMP_Nome From Empresa")).first().text(QStringLiteral("EMP_Nome"));
    }

    // Follows the work as a window would, noting what had been shown by then.
    struct Watch {
        // Counts only non-empty progress lines.
        int lines = 0;
        // Highest count of messages already shown at any progress line; 0 means nothing was shown
        // until the work had ended.
        int shownWhileWorking = 0;
        bool finished = false;
        // The observer holds references to this Watch and to messages, so both must outlive the
        // work it follows.
        WorkObserver observer(const ScriptedMessages &messages)
        {
            return {.started = {},
                    .progress =
                        [this, &messages](const QString &line) {
                            lines += line.isEmpty() ? 0 : 1;
                            shownWhileWorking = std::max(shownWhileWorking, int(messages.shown().size()));
                        },
                    .finished = [this] { finished = true; }};
        }
    };

    bool makeBackup(BackupLogic &backup, Watch *watch = nullptr)
    {
        Watch ignored;
        // Without a caller's Watch, a local one takes the callbacks; it lives until gerarBackup
        // returns, which is as long as the observer is used.
        Watch &w = watch ? *watch : ignored;
        return backup.gerarBackup(w.observer(messages));
    }
    void chooseBackup(RestoreLogic &restore, const QString &file)
    {
        // The queued name answers the file chooser that procurarBackup opens.
        messages.fileNameNext(file);
        restore.procurarBackup();
    }

    QString m_server;
    bool m_started = false;
    BackupLogic backup{ctx, workDir()};
    // Only ServerFilesElsewhere restricts RestoreLogic to server-side file access; the other two
    // let it reach the files by name.
    RestoreLogic restore{ctx, workDir(),
                         GetParam() == Where::ServerFilesElsewhere ? RestoreLogic::FilesAccess::ThroughServerOnly
                                                                   : RestoreLogic::FilesAccess::ByServerName};
};

TEST_P(BackupRestoreTest, RoundTripGivesBackTheDataAndKeepsThePreviousDatabase)
{
    // prepare fills in the default target, backup.gbk in the work folder, because the database
    // lies there in every parameter.
    backup.prepare();
    EXPECT_EQ(backup.backupFile(), workDir() + QStringLiteral("/backup.gbk"));
    Watch backupWatch;
    ASSERT_TRUE(makeBackup(backup, &backupWatch));
    // The success text comes after the server's last line, never before.
    EXPECT_GT(backupWatch.lines, 0);
    // No message is on screen during the work; the success message arrives only after the last
    // server line.
    EXPECT_EQ(backupWatch.shownWhileWorking, 0);
    EXPECT_TRUE(backupWatch.finished);
    EXPECT_TRUE(messages.showedOnly(ScriptedMessages::Kind::Information, BackupLogic::kSucesso));
    // The temporary file written during the backup is gone once it succeeds.
    EXPECT_FALSE(QFile::exists(backup.backupFile() + BackupLogic::kSufixoTemporario));

    // Changing the name after the backup makes the copies distinct: the restored database must
    // read "Antes do Backup", and the kept previous one "Depois do Backup".
    setCompanyName(QStringLiteral("Depois do Backup"));
    messages.clear();
    restore.prepare();
    EXPECT_EQ(restore.databaseFile(), workDir() + QStringLiteral("/vd.fdb"));
    chooseBackup(restore, backup.backupFile());
    messages.answerNext(true);
    Watch restoreWatch;
    ASSERT_EQ(restore.restaurar(restoreWatch.observer(messages)), RestoreLogic::Outcome::Restored)
        << messages.shown().value(1).text.toStdString();
    EXPECT_GT(restoreWatch.lines, 0);
    // The confirmation came before the work began, so exactly one message was showing during the
    // progress lines.
    EXPECT_EQ(restoreWatch.shownWhileWorking, 1); // only the confirmation
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].kind, ScriptedMessages::Kind::Confirmation);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Guardado como vd.fdb.anterior")));
    EXPECT_EQ(messages.shown()[1],
              (ScriptedMessages::Shown{ScriptedMessages::Kind::Information, RestoreLogic::kSucesso}));
    // The program ends now: the shared connection is not opened again.
    EXPECT_FALSE(db.isOpen());
    // The intermediate .novo file next to the database has been removed after success.
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.novo")));

    // Reopening stands for the next program start, which must find the restored data.
    reopen();
    EXPECT_EQ(companyName(db), QStringLiteral("Antes do Backup"));
    Database previous;
    previous.open(connection(QStringLiteral("vd.fdb.anterior")),
                  m_server.isEmpty() ? Database::Engine::Embedded : Database::Engine::Any);
    EXPECT_EQ(companyName(previous), QStringLiteral("Depois do Backup"));
}

TEST_P(BackupRestoreTest, FailedBackupShowsTheServersErrorAndKeepsThePreviousFile)
{
    backup.prepare();
    const QString previousBackup = backup.backupFile();
    writeFile(previousBackup, "backup anterior");

    struct Case {
        const char *name;
        std::function<void()> arrange;
        QString chosen;
    };
    // Either a target folder that does not exist, or the database moved away so the server cannot
    // read it; the second case writes to the old backup's own path.
    const Case cases[] = {
        {"pasta que o servidor não consegue gravar", [] {}, workDir() + QStringLiteral("/nao/existe/backup.gbk")},
        {"banco de dados indisponível",
         [this] {
             // Closing first releases the file so the rename can go through.
             db.close();
             ASSERT_TRUE(QFile::rename(dbPath(), dbPath() + QStringLiteral(".fora")));
         },
         previousBackup},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // prepare resets the target at each pass before escolherPasta picks this case's file.
        backup.prepare();
        c.arrange();
        messages.fileNameNext(c.chosen);
        backup.escolherPasta();
        ASSERT_EQ(backup.backupFile(), c.chosen);
        messages.clear();
        Watch watch;
        EXPECT_FALSE(makeBackup(backup, &watch));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, ScriptedMessages::Kind::Warning);
        EXPECT_TRUE(messages.shown()[0].text.startsWith(BackupLogic::kFalha));
        // Past the failure prefix there must be more than five further characters, the server's
        // own explanation.
        EXPECT_GT(messages.shown()[0].text.size(), BackupLogic::kFalha.size() + 5) << "the server's own text follows";
        EXPECT_TRUE(watch.finished);
        // The old backup's bytes survive, because a failed backup never replaces the previous
        // file.
        EXPECT_EQ(contentOf(previousBackup), QByteArray("backup anterior"));
        EXPECT_FALSE(QFile::exists(c.chosen + BackupLogic::kSufixoTemporario));
    }
}

TEST_P(BackupRestoreTest, BackupNeverGoesOverTheDatabaseItself)
{
    backup.prepare();
    // The "/./" spelling names the database file itself, so the refusal shows that the comparison
    // sees past that spelling.
    messages.fileNameNext(workDir() + QStringLiteral("/./vd.fdb"));
    backup.escolherPasta();
    EXPECT_FALSE(makeBackup(backup));
    EXPECT_TRUE(messages.showedOnly(ScriptedMessages::Kind::Warning, BackupLogic::kFalha + BackupLogic::kSobreOBanco));
    EXPECT_EQ(companyName(db), QStringLiteral("Antes do Backup"));
}

TEST_P(BackupRestoreTest, BadBackupLeavesTheDatabaseUntouched)
{
    backup.prepare();
    ASSERT_TRUE(makeBackup(backup));
    // A good backup is kept so the second case can write its first half.
    const QByteArray good = contentOf(backup.backupFile());
    setCompanyName(QStringLiteral("Dados Atuais"));

    struct Case {
        const char *name;
        QByteArray content;
    };
    // Two cases: 4096 bytes of 'x', and a real backup cut to half its size.
    const Case cases[] = {
        {"arquivo que não é backup", QByteArray(4096, 'x')},
        {"backup cortado ao meio", good.left(good.size() / 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = workDir() + QStringLiteral("/ruim.gbk");
        writeFile(file, c.content);
        messages.clear();
        restore.prepare();
        chooseBackup(restore, file);
        messages.answerNext(true);
        EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Failed);
        // The confirmation first, then the failure warning.
        ASSERT_EQ(messages.shown().size(), 2);
        EXPECT_EQ(messages.shown()[1].kind, ScriptedMessages::Kind::Warning);
        EXPECT_TRUE(messages.shown()[1].text.startsWith(RestoreLogic::kFalha))
            << messages.shown()[1].text.toStdString();
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(companyName(db), QStringLiteral("Dados Atuais"));
        // Neither the new nor the previous file exists, so the database was never moved aside.
        EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.novo")));
        EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.anterior")));
    }
}

// A folder in the way of the new file beside the database, which cannot be
// removed: the restore stops before the engine writes anything, and the
// database stays in use as it was.
TEST_P(BackupRestoreTest, AnAsideThatCannotBeClearedStopsTheRestoreBeforeAnythingIsWritten)
{
    if (GetParam() == Where::ServerFilesElsewhere)
        GTEST_SKIP() << "there the new file is the server's to remove";
    backup.prepare();
    ASSERT_TRUE(makeBackup(backup));
    setCompanyName(QStringLiteral("Dados Atuais"));
    const QString aside = workDir() + QStringLiteral("/vd.fdb.novo");
    // A folder named vd.fdb.novo holding a subfolder can be removed neither as a file nor as an
    // empty folder.
    ASSERT_TRUE(QDir().mkpath(aside + QStringLiteral("/ocupado")));
    // The reason text comes from the standard library's message for directory_not_empty, so the
    // expected warning is the prefix, the path, ": " and that text.
    const QString why = QString::fromLocal8Bit(std::make_error_code(std::errc::directory_not_empty).message().c_str());

    messages.clear();
    restore.prepare();
    chooseBackup(restore, backup.backupFile());
    messages.answerNext(true);
    EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Failed);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, ScriptedMessages::Kind::Warning);
    EXPECT_EQ(messages.shown()[1].text, RestoreLogic::kFalha + aside + QStringLiteral(": ") + why);
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(companyName(db), QStringLiteral("Dados Atuais"));
    // The blocking folder is left in place untouched.
    EXPECT_TRUE(QFileInfo::exists(aside + QStringLiteral("/ocupado")));
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.anterior")));
}

// The chosen backup restored and opened beside the database, then became
// unreadable (cut in half) before it went over the database: on the server
// that is read a second time, fails part way, and the database must come back
// as it was; where the files are this machine's it is not read again.
TEST_P(BackupRestoreTest, BackupThatBecomesUnreadableLeavesTheDatabaseAsItWas)
{
    backup.prepare();
    ASSERT_TRUE(makeBackup(backup));
    setCompanyName(QStringLiteral("Dados Atuais"));
    const QString chosen = workDir() + QStringLiteral("/escolhido.gbk");
    ASSERT_TRUE(QFile::copy(backup.backupFile(), chosen));

    restore.prepare();
    chooseBackup(restore, chosen);
    messages.clear();
    messages.answerNext(true);
    bool asideRestored = false;
    bool cut = false;
    // The first progress line after one containing "going home" halves the chosen file, once only.
    WorkObserver cutsTheBackup{.started = {},
                               .progress =
                                   [&](const QString &line) {
                                       if (asideRestored && !cut) {
                                           const QByteArray whole = contentOf(chosen);
                                           writeFile(chosen, whole.left(whole.size() / 2));
                                           cut = true;
                                       }
                                       // Updated after the check, so the cut lands on the line
                                       // after "going home" and not on that line itself.
                                       asideRestored = asideRestored || line.contains(QStringLiteral("going home"));
                                   },
                               .finished = {}};
    const RestoreLogic::Outcome outcome = restore.restaurar(cutsTheBackup);
    // If the restore failed, the connection must still be open; a success ends the program with it
    // closed.
    ASSERT_TRUE(db.isOpen() || outcome == RestoreLogic::Outcome::Restored);
    // When the files are reached by name, the chosen file is not read again, so cutting it changes
    // nothing.
    if (GetParam() != Where::ServerFilesElsewhere) {
        EXPECT_EQ(outcome, RestoreLogic::Outcome::Restored);
        return;
    }
    ASSERT_EQ(outcome, RestoreLogic::Outcome::Failed);
    ASSERT_EQ(messages.shown().size(), 2);
    const QString text = messages.shown()[1].text;
    EXPECT_TRUE(text.startsWith(RestoreLogic::kFalha)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Recolocado como Estava"))) << text.toStdString();
    // The message names vd.fdb.anterior.gbk, the backup made of the current database, which was
    // used to put it back.
    EXPECT_TRUE(text.contains(workDir() + QStringLiteral("/vd.fdb.anterior.gbk: o Backup"))) << text.toStdString();
    EXPECT_EQ(companyName(db), QStringLiteral("Dados Atuais"));
    // Counting PEDIDOS among the system relations checks that the tables came back, not just the
    // company row.
    EXPECT_EQ(db.select(QStringLiteral("Select Count(*) As N From RDB$RELATIONS Where RDB$RELATION_NAME = 'PEDIDOS'"))
                  .first()
                  .value(0)
                  .toInt(),
              1);
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.novo")));
}

TEST_P(BackupRestoreTest, RestoreRefusedWhileAnotherConnectionIsAttached)
{
    backup.prepare();
    ASSERT_TRUE(makeBackup(backup));
    setCompanyName(QStringLiteral("Dados Atuais"));

    Database otherWorkstation;
    // A second attachment to the same database plays another workstation.
    otherWorkstation.open(connection(), m_server.isEmpty() ? Database::Engine::Embedded : Database::Engine::Any);
    messages.clear();
    restore.prepare();
    chooseBackup(restore, backup.backupFile());
    messages.answerNext(true);
    EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Refused);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1],
              (ScriptedMessages::Shown{ScriptedMessages::Kind::Warning, RestoreLogic::refusalText(1)}));
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(companyName(db), QStringLiteral("Dados Atuais"));

    // A workstation that comes in while the server restores keeps the old database.
    otherWorkstation.close();
    messages.clear();
    messages.answerNext(true);
    // The other workstation attaches on the first progress line, after the attachment check has
    // already passed, so the refusal must come from a later check.
    WorkObserver arrivesMeanwhile{.started = {},
                                  .progress =
                                      [&](const QString &) {
                                          if (!otherWorkstation.isOpen())
                                              otherWorkstation.open(connection(), m_server.isEmpty()
                                                                                      ? Database::Engine::Embedded
                                                                                      : Database::Engine::Any);
                                      },
                                  .finished = {}};
    EXPECT_EQ(restore.restaurar(arrivesMeanwhile), RestoreLogic::Outcome::Refused);
    EXPECT_EQ(messages.shown().value(1),
              (ScriptedMessages::Shown{ScriptedMessages::Kind::Warning, RestoreLogic::refusalText(1)}));
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(companyName(db), QStringLiteral("Dados Atuais"));
    // No .novo file is left after the late refusal.
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.novo")));

    // Once the other workstation has left, the same restore goes through.
    otherWorkstation.close();
    messages.clear();
    messages.answerNext(true);
    // The same RestoreLogic and chosen backup are reused; only the confirmation is queued again.
    EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Restored);
}

TEST_P(BackupRestoreTest, NothingHappensWithoutABackupFileOrWithoutConfirmation)
{
    restore.prepare();
    // With no backup chosen, restaurar fails at once with kSemBackup and asks nothing.
    EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Failed);
    EXPECT_TRUE(messages.showedOnly(ScriptedMessages::Kind::Warning, RestoreLogic::kFalha + RestoreLogic::kSemBackup));

    backup.prepare();
    ASSERT_TRUE(makeBackup(backup));
    messages.clear();
    chooseBackup(restore, backup.backupFile());
    // Declining the confirmation cancels; only that question was shown, and no file was moved.
    messages.answerNext(false);
    EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Cancelled);
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(db.isOpen());
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/vd.fdb.anterior")));
}

// Each test runs three times, named by nameOf.
INSTANTIATE_TEST_SUITE_P(Engines, BackupRestoreTest,
                         ::testing::Values(Where::Embedded, Where::Server, Where::ServerFilesElsewhere),
                         [](const auto &info) { return std::string(nameOf(info.param)); });

} // namespace
