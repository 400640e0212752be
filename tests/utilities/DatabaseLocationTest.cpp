/*
 * Checks how DatabaseLocation reads the installation folder: the "single" marker means a local
 * in-process database, otherwise Config.INI's [PASTA] PATH gives an optional host and a folder.
 * From these follow the database file, the service manager name, the connection string and whether
 * the files are reachable from this machine. ServerFilesTest then shows that the backup and
 * restore logic name the server's paths and add a note saying so. It also shows that an unreadable
 * Config.INI stops both before anything is written.
 */
#include "db/DataModuleConexao.h"
#include "utilities/BackupLogic.h"
#include "utilities/DatabaseLocation.h"
#include "utilities/RestoreLogic.h"
#include "support/TestFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace {

class DatabaseLocationTest : public WorkDirTest
{
protected:
    // find reads through a DataModuleConexao over a closed Database and the work folder; a read
    // error fails the calling test, yet the contents are still returned.
    DatabaseLocation find() const
    {
        Database db;
        const FileRead<DatabaseLocation> found = DatabaseLocation::find(DataModuleConexao(db, workDir()));
        EXPECT_FALSE(found.error);
        return found.contents;
    }
};

TEST_F(DatabaseLocationTest, TheMarkerWinsOverConfigIni)
{
    // Config.INI names a server, but the marker beside it decides the result.
    writeFile(QStringLiteral("Config.INI"), "[PASTA]\r\nPATH=servidor:/dados\r\n");
    writeFile(QStringLiteral("single"), "");
    const DatabaseLocation at = find();
    EXPECT_TRUE(at.embedded);
    EXPECT_FALSE(at.onServer());
    EXPECT_EQ(at.databaseFile(), workDir() + QStringLiteral("/vd.fdb"));
    EXPECT_EQ(at.serviceManager(), QStringLiteral("service_mgr"));
}

TEST_F(DatabaseLocationTest, ConfigIniFolders)
{
    struct Case {
        const char *path;
        const char *host;
        const char *databaseFile;
        const char *serviceManager;
        bool reachable;
    };
    // Cases show a host read up to the colon before the folder, a port suffix kept in the host,
    // and a bare "C:" drive not taken as a host; only loopback names or no host count as
    // reachable.
    const Case cases[] = {
        {"servidor:/dados", "servidor", "/dados/vd.fdb", "servidor:service_mgr", false},
        {"192.168.0.10:C:\\Dados", "192.168.0.10", "C:\\Dados/vd.fdb", "192.168.0.10:service_mgr", false},
        {"localhost/3051:/srv/vd", "localhost/3051", "/srv/vd/vd.fdb", "localhost/3051:service_mgr", true},
        {"127.0.0.1:/srv/vd", "127.0.0.1", "/srv/vd/vd.fdb", "127.0.0.1:service_mgr", true},
        {"/srv/vd", "", "/srv/vd/vd.fdb", "service_mgr", true},
        {"C:\\Dados", "", "C:\\Dados/vd.fdb", "service_mgr", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(QStringLiteral("Config.INI"), QByteArray("[PASTA]\r\nPATH=") + c.path + "\r\n");
        const DatabaseLocation at = find();
        EXPECT_FALSE(at.embedded);
        EXPECT_EQ(at.host, QString::fromLatin1(c.host));
        EXPECT_EQ(at.databaseFile(), QString::fromLatin1(c.databaseFile));
        EXPECT_EQ(at.serviceManager(), QString::fromLatin1(c.serviceManager));
        EXPECT_EQ(at.filesReachable(), c.reachable);
        // The connection string rebuilds PATH with "/vd.fdb" appended, e.g.
        // "servidor:/dados/vd.fdb".
        EXPECT_EQ(at.connectionString(at.databaseFile()), QString::fromLatin1(c.path) + QStringLiteral("/vd.fdb"));
    }
}

// With the database on a server, both windows name the server's files and
// say so; the working directory plays no part in them.
class ServerFilesTest : public DatabaseTest
{
};

TEST_F(ServerFilesTest, BothWindowsNameTheServersFiles)
{
    writeFile(QStringLiteral("Config.INI"), "[PASTA]\r\nPATH=servidor:/dados\r\n");
    BackupLogic backup(ctx, workDir());
    backup.prepare();
    EXPECT_EQ(backup.backupFile(), QStringLiteral("/dados/backup.gbk"));
    // The note names the server host, here "Servidor servidor".
    EXPECT_TRUE(backup.whereNote().contains(QStringLiteral("Servidor servidor"))) << backup.whereNote().toStdString();

    RestoreLogic restore(ctx, workDir());
    restore.prepare();
    EXPECT_EQ(restore.databaseFile(), QStringLiteral("/dados/vd.fdb"));
    EXPECT_TRUE(restore.whereNote().contains(QStringLiteral("Servidor servidor")));

    // A local installation names local files and needs no note.
    writeFile(QStringLiteral("single"), {});
    backup.prepare();
    EXPECT_EQ(backup.backupFile(), workDir() + QStringLiteral("/backup.gbk"));
    EXPECT_TRUE(backup.whereNote().isEmpty());
}

// Where the database lies is not known: nothing is written anywhere, the
// connection stays, and both windows say why.
TEST_F(ServerFilesTest, AConfigIniThatCannotBeReadStopsBackupAndRestoreWithItsReason)
{
    // UnopenableFile leaves a Config.INI that exists but cannot be opened; reason() is the text
    // both warnings must end with.
    const UnopenableFile config(QStringLiteral("Config.INI"));
    ASSERT_TRUE(config.made());
    const QString why = workDir() + QStringLiteral("/Config.INI: ") + config.reason();
    // A listing of the current directory, compared at the end, to show that no file was added.
    const QStringList before = QDir().entryList(QDir::Files | QDir::System);

    BackupLogic backup(ctx, workDir());
    backup.prepare();
    EXPECT_FALSE(backup.gerarBackup({}));
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Warning, BackupLogic::kFalha + why));

    messages.clear();
    RestoreLogic restore(ctx, workDir());
    restore.prepare();
    messages.fileNameNext(workDir() + QStringLiteral("/backup.gbk"));
    restore.procurarBackup();
    EXPECT_EQ(restore.restaurar(), RestoreLogic::Outcome::Failed);
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Warning, RestoreLogic::kFalha + why));

    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::System), before);
    EXPECT_TRUE(db.isOpen());
}

} // namespace
