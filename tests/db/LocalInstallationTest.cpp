#include "db/DataModuleConexao.h"
#include "app/Startup.h"
#include "context/WorkingFiles.h"
#include "db/LocalInstallation.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Kind = MessageService::Kind;

class LocalInstallationTest : public WorkDirTest
{
};

// The menu's first start on a computer: the per-user folder does not exist.
TEST_F(LocalInstallationTest, FirstStartMakesALocalInstallationSaidOnceThatStartsUp)
{
    const QString folder = workDir() + QStringLiteral("/home/ana/Velmora"); // not even the home folder exists
    ScriptedMessages messages;
    ASSERT_TRUE(LocalInstallation::prepare(folder, messages));
    EXPECT_TRUE(messages.showedOnly(Kind::Information, LocalInstallation::createdMessage(folder)));
    EXPECT_TRUE(WorkingFiles::exists(folder, WorkingFiles::kMarker));
    const QFileInfo fdb(QDir(folder).filePath(WorkingFiles::kDatabase));
    ASSERT_TRUE(fdb.exists());
    // Nothing of the making is left beside it.
    EXPECT_EQ(
        QDir(workDir() + QStringLiteral("/home/ana")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Velmora")});

    // The program starts on it as on any local installation.
    Database db;
    DataModuleConexao conexao(db, folder);
    {
        Startup startup(conexao, messages, {});
        EXPECT_EQ(startup.run(), Startup::Outcome::Run);
        EXPECT_EQ(db.path(), QDir(folder).filePath(WorkingFiles::kDatabase));
    }
    db.close();

    // The next starts leave it as it is and say nothing.
    const QDateTime written = fdb.lastModified();
    messages.clear();
    ASSERT_TRUE(LocalInstallation::prepare(folder, messages));
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(QFileInfo(fdb.filePath()).lastModified(), written);
}

} // namespace
