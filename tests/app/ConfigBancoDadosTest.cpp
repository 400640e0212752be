/*
 * Tests ConfigBancoDadosLogic and its dialog TfConfig_BancoDados, which pick the database folder,
 * write Config.ini and connect. Each test gets a working directory holding a fresh copy of the
 * database and an empty subfolder, "vazia", where no database can be found. The logic runs against
 * a real Database through DataModuleConexao and reports through ScriptedMessages. The tests check
 * the Outcome returned, the messages shown, whether the connection is open and whether a
 * Config.ini is left behind. gravar writes the file and connects; testar only connects.
 */
#include "app/ConfigBancoDadosLogic.h"
#include "db/ConnectionMessages.h"
#include "db/DataModuleConexao.h"
#include "context/IniFile.h"
#include "context/WorkingFiles.h"
#include "app/ui/TfConfig_BancoDados.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = MessageService::Kind;
using Outcome = ConfigBancoDadosLogic::Outcome;

// The failure text built with an empty detail, used as the expected start of messages whose detail
// comes from the database library.
const QString kLocationHead = ConnectionMessages::locationFailure(QString());

class ConfigBancoDadosTest : public WorkDirTest
{
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        copyFreshDatabase(workDir());
        // The relative mkdir relies on the current directory being the work directory, as
        // emptyFolder assumes.
        QDir().mkdir(QStringLiteral("vazia"));
    }
    QString emptyFolder() const { return QDir(workDir()).filePath(QStringLiteral("vazia")); }
    bool configLeft() const { return WorkingFiles::exists(workDir(), QStringLiteral("Config.ini")); }

    Database db;
    ScriptedMessages messages;
    // db and messages are declared before conexao and logic, which are built from them, so they
    // exist first.
    DataModuleConexao conexao{db, m_dir.path()};
    ConfigBancoDadosLogic logic{conexao, messages};
};

TEST_F(ConfigBancoDadosTest, GravarWithTheProposedFolderWritesConfigAndConnects)
{
    EXPECT_EQ(logic.initialFolder(), workDir());
    // initialFolder proposes the work directory; gravar with it succeeds without a message and
    // stores that folder under [PASTA] PATH.
    EXPECT_EQ(logic.gravar(logic.initialFolder()), Outcome::Saved);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(db.isOpen());
    ASSERT_TRUE(QFile::exists(QStringLiteral("Config.ini")));
    EXPECT_EQ(
        IniFile::load(QStringLiteral("Config.ini")).contents.value(QStringLiteral("PASTA"), QStringLiteral("PATH")),
        workDir());
}

// Config.INI that cannot be written (a folder of that name) or read (Testar
// reads the server's login from it): the same failure box as a connection's,
// with the file's reason, and no connection.
TEST_F(ConfigBancoDadosTest, AConfigIniThatCannotBeWrittenOrReadFailsWithItsReason)
{
    {
        const QString config = workDir() + QStringLiteral("/Config.ini");
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("Config.ini")));
        // Opening the directory as a file fails in the same way gravar's own read does, so
        // folder.errorString() gives the exact reason the message must carry.
        QFile folder(config);
        ASSERT_FALSE(folder.open(QIODevice::ReadOnly)); // read first, to keep what else it holds
        EXPECT_EQ(logic.gravar(workDir()), Outcome::Failed);
        EXPECT_TRUE(messages.showedOnly(
            Kind::Error, ConnectionMessages::locationFailure(config + QStringLiteral(": ") + folder.errorString())));
        EXPECT_FALSE(db.isOpen());
        ASSERT_TRUE(QDir().rmdir(QStringLiteral("Config.ini")));
    }
    messages.clear();
    {
        // UnopenableFile leaves a Config.INI that exists but cannot be opened, so testar fails
        // before it connects.
        const UnopenableFile unreadable(QStringLiteral("Config.INI"));
        ASSERT_TRUE(unreadable.made());
        const QString why = workDir() + QStringLiteral("/Config.INI: ") + unreadable.reason();
        EXPECT_EQ(logic.testar(workDir()), Outcome::Failed);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, ConnectionMessages::locationFailure(why)));
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(configLeft());
    }
}

TEST_F(ConfigBancoDadosTest, TestarFindsTheDatabaseWithoutWritingConfig)
{
    EXPECT_EQ(logic.testar(workDir()), Outcome::Found);
    EXPECT_TRUE(messages.showedOnly(Kind::Information, QStringLiteral("Banco de Dados Encontrado")));
    EXPECT_TRUE(db.isOpen());
    EXPECT_FALSE(configLeft());
}

TEST_F(ConfigBancoDadosTest, AFailedConnectionNeverLeavesAConfigIniBehind)
{
    struct Case {
        const char *name;
        const char *existingConfig; // file present before the button, or nullptr
        bool gravar;
    };
    // Every case points at the empty folder, where connecting fails; a file written beforehand,
    // whatever the case of its name, must not make configLeft true afterwards.
    const std::vector<Case> cases{
        {"Gravar, no file before", nullptr, true},
        {"Gravar over an upper-case file", "CONFIG.INI", true},
        {"Testar with a lower-case file", "config.ini", false},
        {"Testar with the usual name", "Config.INI", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.existingConfig) {
            QFile f(QString::fromLatin1(c.existingConfig));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // PATH names another folder, so a file kept from before would not pass as one just
            // written.
            f.write("[PASTA]\r\nPATH=/outra\r\n");
        }
        const Outcome outcome = c.gravar ? logic.gravar(emptyFolder()) : logic.testar(emptyFolder());
        EXPECT_EQ(outcome, Outcome::Failed);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, Kind::Error);
        EXPECT_TRUE(messages.shown()[0].text.startsWith(kLocationHead));
        EXPECT_GT(messages.shown()[0].text.size(), kLocationHead.size()); // the library's error text
        EXPECT_FALSE(configLeft());
        EXPECT_FALSE(db.isOpen());
    }
}

TEST_F(ConfigBancoDadosTest, WindowClearsTheFieldOnFailureAndSairEndsTheProgram)
{
    TfConfig_BancoDados window(logic);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Configurações do Banco de Dados"));
    EXPECT_EQ(window.folderField()->text(), workDir());

    window.folderField()->setText(emptyFolder());
    QTest::mouseClick(window.gravarButton(), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    // After a failed Gravar the dialog stays open with the folder field emptied and focused, ready
    // for another attempt.
    EXPECT_EQ(window.folderField()->text(), QString());
    EXPECT_TRUE(window.folderField()->hasFocus());
    EXPECT_FALSE(configLeft());

    QTest::mouseClick(window.sairButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    // Sair rejects the dialog and asks the program to end, unlike a dialog that closes after a
    // success.
    EXPECT_TRUE(logic.endRequested());
}

TEST_F(ConfigBancoDadosTest, WindowClosesAfterASuccessfulGravar)
{
    TfConfig_BancoDados window(logic);
    window.show();
    // The proposed folder is left as it is, so Gravar succeeds, the dialog is accepted and
    // Config.ini stays.
    QTest::mouseClick(window.gravarButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(logic.endRequested());
    EXPECT_TRUE(configLeft());
}

} // namespace
