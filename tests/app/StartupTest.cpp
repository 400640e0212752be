/*
 * Runs start-up in a scratch working directory and checks how it picks a database: through the
 * local marker file "single", through a Config.INI naming a data folder, or, with neither, through
 * the setup window. StartupTest builds a Startup over its own DataModuleConexao and scripted
 * messages, with three step callbacks that record into events. Each test then compares the boxes
 * shown, the ordered events and whether the database ended open. Setting setupWindow or
 * failingGroup before run() scripts the setup window or makes one group fail. The expected texts
 * are assembled from the constants below.
 */
#include "app/ConfigBancoDadosLogic.h"
#include "db/ConnectionMessages.h"
#include "db/DataModuleConexao.h"
#include "db/DbError.h"
#include "app/Startup.h"
#include "context/WorkingFiles.h"
#include "support/TestFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using Kind = MessageService::Kind;

// The causes shown when the marker file's local database cannot be opened. Each line ends in a
// bare carriage return, and the pieces join with no other separator.
const QString kLocalCauses =
    QStringLiteral("Não Consegui encontrar o Banco de Dados as Possíveis causas podem ser:\r"
                   " 1 - Verifique se o arquivo GDS32.DLL está na pasta onde está instalado o arquivo\r"
                   " 2 - Verique se o arquivo VD.FDB está na mesma pasta onde está instalado o sistema\r");
// The causes shown when the folder taken from Config.INI or the setup does not lead to a database.
const QString kLocationCauses =
    QStringLiteral("Não Consegui encontrar o Banco de Dados as Possíveis causas podem ser:\r"
                   " 1 - verifique se o FireBird está Ativo\r"
                   " 2 - Verique no arquivo Config.ini se o Path dos Dados está correto\r");
// This comes after the support line, and the library's error text follows the colon directly. For
// example, "I/O error" gives "...Erro:I/O error".
const QString kTail = QStringLiteral("\r E diga o Código de Erro:");
const QString kSupport = QStringLiteral("Caso não consiga resolver entre em Contato Através do Email "
                                        "suporte@velmora.com.br ou pelo Telefone (19) 3025-4100");

// A failure box of the given kind: the causes, the support line, and a
// non-empty error text from the database library.
::testing::AssertionResult isFailureBox(const ScriptedMessages::Shown &box, const QString &causes)
{
    // The expected head is causes + support + tail. A box passes only if it is an error box whose
    // text starts with that head and is longer than it, so an empty error text fails.
    const QString head = causes + kSupport + kTail;
    if (box.kind != Kind::Error)
        return ::testing::AssertionFailure() << "not an error box";
    if (!box.text.startsWith(head) || box.text.size() == head.size())
        return ::testing::AssertionFailure() << "text: " << box.text.toStdString();
    return ::testing::AssertionSuccess();
}

TEST(ConnectionMessagesTest, FixedTextThenSupportLineThenTheErrorText)
{
    EXPECT_EQ(ConnectionMessages::localFailure(QStringLiteral("I/O error")),
              kLocalCauses + kSupport + kTail + QStringLiteral("I/O error"));
    EXPECT_EQ(ConnectionMessages::locationFailure(QStringLiteral("I/O error")),
              kLocationCauses + kSupport + kTail + QStringLiteral("I/O error"));
    // The start-up failure reuses the location text unchanged.
    EXPECT_EQ(ConnectionMessages::startupFailure(QStringLiteral("x")), ConnectionMessages::locationFailure("x"));
}

// Runs the start-up in a working directory, recording what each step did.
class StartupTest : public WorkDirTest
{
protected:
    Startup::Outcome run()
    {
        // Steps is filled with designated initializers. Every callback writes to events, so the
        // tests can check which steps ran and in what order.
        Startup startup(conexao, messages,
                        {.showSetupWindow =
                             [this] {
                                 events << QStringLiteral("setup");
                                 // With no scripted window, the setup step reports false, as if it
                                 // were closed without asking to end.
                                 return setupWindow ? setupWindow() : false;
                             },
                         .setProgress = [this](const QString &text) { events << text; },
                         .createGroup =
                             [this](int group) {
                                 events << QStringLiteral("group %1").arg(group);
                                 // The failing group is recorded before it throws, so it still
                                 // appears in events.
                                 if (group == failingGroup)
                                     throw DbError(QStringLiteral("tabela ausente"));
                             }});
        return startup.run();
    }

    QStringList allGroups() const
    {
        QStringList all;
        // Interleaves the six progress texts with "group 0".."group 5", giving 12 entries: text 0,
        // group 0, text 1, group 1 and so on.
        for (int i = 0; i < 6; ++i)
            all << Startup::progressTexts().at(i) << QStringLiteral("group %1").arg(i);
        return all;
    }

    Database db;
    ScriptedMessages messages;
    // Declared after db so it is built on an already-constructed Database, pointing at the scratch
    // folder.
    DataModuleConexao conexao{db, m_dir.path()};
    std::function<bool()> setupWindow;
    // Groups are numbered 0 to 5, so -1 means no group fails.
    int failingGroup = -1;
    QStringList events;
};

// Config.INI is there but cannot be read: said once, before any window is
// made, and the program ends without trying a connection it knows nothing of.
TEST_F(StartupTest, AConfigIniThatCannotBeReadShowsTheStartupFailureAndEnds)
{
    copyFreshDatabase(workDir());
    const UnopenableFile config(QStringLiteral("Config.INI"));
    ASSERT_TRUE(config.made());

    EXPECT_EQ(run(), Startup::Outcome::Ended);
    // A single box, made from the file's full path, ": " and the reason the file could not be
    // opened.
    EXPECT_TRUE(messages.showedOnly(Kind::Error, ConnectionMessages::startupFailure(
                                                     workDir() + QStringLiteral("/Config.INI: ") + config.reason())));
    EXPECT_TRUE(events.isEmpty()); // no setup window, no group
    EXPECT_FALSE(db.isOpen());
}

TEST_F(StartupTest, ProgressTextsComeInOrderBeforeEachGroup)
{
    EXPECT_EQ(Startup::progressTexts(),
              (QStringList{"Criando Tela Princial", "Criando Módulo de Cadastros", "Criando Módulo de Pedidos",
                           "Criando Módulo de Relatórios", "Criando Módulo de Utilitários",
                           "Criando Módulo de Movimentação de Estoque"}));
}

TEST_F(StartupTest, MarkerFileOpensTheLocalDatabaseAndIgnoresConfigIni)
{
    copyFreshDatabase(workDir());
    writeFile(QStringLiteral("single"), "");
    // Config.INI names a folder that does not exist. The marker wins, so no box is shown.
    writeFile(QStringLiteral("Config.INI"), "[PASTA]\r\nPATH=/nao/existe\r\n");

    EXPECT_EQ(run(), Startup::Outcome::Run);
    EXPECT_EQ(events, allGroups()); // no setup window
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.path(), QDir::currentPath() + QStringLiteral("/vd.fdb"));
}

TEST_F(StartupTest, MarkerWithoutDatabaseShowsLocalThenStartupFailureAndEnds)
{
    writeFile(QStringLiteral("single"), "");

    EXPECT_EQ(run(), Startup::Outcome::Ended);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(isFailureBox(messages.shown()[0], kLocalCauses));
    EXPECT_TRUE(isFailureBox(messages.shown()[1], kLocationCauses));
    // The first progress text is recorded and then no group: the connection attempts failed before
    // group 0 was created.
    EXPECT_EQ(events, QStringList{"Criando Tela Princial"}); // nothing was created
    // A failed local start does not write Config.ini.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Config.ini")));
}

TEST_F(StartupTest, NeitherFileShowsTheSetupFirstThenConnectsFromWhatItWrote)
{
    copyFreshDatabase(workDir());
    // Runs as the setup step: it saves the initial folder, closes db and returns endRequested,
    // which is false after a plain save.
    setupWindow = [this] {
        EXPECT_TRUE(events == QStringList{"setup"}); // before anything else of the program
        ConfigBancoDadosLogic logic(conexao, messages);
        EXPECT_EQ(logic.gravar(logic.initialFolder()), ConfigBancoDadosLogic::Outcome::Saved);
        db.close(); // start-up must connect again from Config.INI on its own
        return logic.endRequested();
    };

    EXPECT_EQ(run(), Startup::Outcome::Run);
    EXPECT_EQ(events, QStringList{"setup"} + allGroups());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(db.isOpen());
}

TEST_F(StartupTest, ClosingTheSetupWithoutSavingFailsAndEnds)
{
    copyFreshDatabase(workDir());
    setupWindow = [this] {
        ConfigBancoDadosLogic logic(conexao, messages);
        // testar only reports that the folder holds a database. Nothing is written, so Config.INI
        // stays absent.
        EXPECT_EQ(logic.testar(logic.initialFolder()), ConfigBancoDadosLogic::Outcome::Found);
        return logic.endRequested(); // the title-bar button: nothing saved, no end asked
    };

    EXPECT_EQ(run(), Startup::Outcome::Ended);
    // The test found the database, but nothing was saved: the path is "" + "/vd.fdb".
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown()[0], (ScriptedMessages::Shown{Kind::Information, "Banco de Dados Encontrado"}));
    // The location failure appears twice after the information box.
    EXPECT_TRUE(isFailureBox(messages.shown()[1], kLocationCauses));
    EXPECT_TRUE(isFailureBox(messages.shown()[2], kLocationCauses));
    EXPECT_EQ(conexao.lastPath(), QStringLiteral("/vd.fdb"));
    EXPECT_FALSE(WorkingFiles::exists(workDir(), QStringLiteral("Config.ini")));
}

TEST_F(StartupTest, SairDoProgramaEndsAtOnceWithoutAnotherMessage)
{
    copyFreshDatabase(workDir());
    setupWindow = [this] {
        ConfigBancoDadosLogic logic(conexao, messages);
        EXPECT_EQ(logic.testar(logic.initialFolder()), ConfigBancoDadosLogic::Outcome::Found);
        // sairDoPrograma makes endRequested true, which run reports as Quit rather than Ended.
        logic.sairDoPrograma();
        return logic.endRequested();
    };

    EXPECT_EQ(run(), Startup::Outcome::Quit);
    // Only the box the person asked for; no failure is reported and nothing is created.
    EXPECT_EQ(messages.shown(), (QList<ScriptedMessages::Shown>{{Kind::Information, "Banco de Dados Encontrado"}}));
    EXPECT_EQ(events, QStringList{"setup"});
    EXPECT_FALSE(WorkingFiles::exists(workDir(), QStringLiteral("Config.ini")));
}

TEST_F(StartupTest, ConfigIniNamingAFolderWithoutDatabaseFailsAndIsLeftAsItWas)
{
    QDir().mkdir(QStringLiteral("vazia"));
    // The file name is lower-case and the path is absolute. It is still read, because the setup
    // step never runs.
    const QByteArray config = "[PASTA]\r\nPATH=" + QDir::current().filePath(QStringLiteral("vazia")).toUtf8() + "\r\n";
    writeFile(QStringLiteral("config.ini"), config);

    EXPECT_EQ(run(), Startup::Outcome::Ended);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(isFailureBox(messages.shown()[0], kLocationCauses));
    EXPECT_TRUE(isFailureBox(messages.shown()[1], kLocationCauses));
    EXPECT_FALSE(events.contains(QStringLiteral("setup")));
    // The failed start leaves the file byte-for-byte as it was.
    EXPECT_EQ(readFile(QStringLiteral("config.ini")), config);
}

TEST_F(StartupTest, TheRetryBeforeTheFirstGroupCanStillConnect)
{
    QDir().mkdir(QStringLiteral("dados"));
    const QString folder = QDir::current().filePath(QStringLiteral("dados"));
    writeFile(QStringLiteral("Config.INI"), "[PASTA]\r\nPATH=" + folder.toUtf8() + "\r\n");
    // No setup or group steps are given. The database is copied into the folder only when the
    // first progress text arrives, so the first attempt fails (one box) and the attempt made after
    // that text succeeds.
    Startup startup(conexao, messages,
                    {.showSetupWindow = {},
                     .setProgress =
                         [&](const QString &text) {
                             if (text == Startup::progressTexts().first())
                                 copyFreshDatabase(folder); // the database became reachable meanwhile
                         },
                     .createGroup = {}});

    EXPECT_EQ(startup.run(), Startup::Outcome::Run);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(isFailureBox(messages.shown()[0], kLocationCauses));
    EXPECT_TRUE(db.isOpen());
}

TEST_F(StartupTest, AnErrorWhileCreatingAGroupShowsTheStartupFailureAndEnds)
{
    copyFreshDatabase(workDir());
    writeFile(QStringLiteral("single"), "");
    failingGroup = 2;

    EXPECT_EQ(run(), Startup::Outcome::Ended);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, ConnectionMessages::startupFailure(QStringLiteral("tabela ausente"))));
    // mid(0, 6) keeps text 0, group 0, text 1, group 1, text 2 and group 2. Group 2 threw, so no
    // later step ran.
    EXPECT_EQ(events, allGroups().mid(0, 6)); // groups 3 to 5 were never created
}

// A database made by an older Firebird: its header declares on-disk
// structure 11 (the 2.x family), which this engine refuses. Whichever way the
// folder is found, the person reads what it means and what to do, once, and
// the program ends without the message that blames a missing library.
class OldDatabaseTest : public StartupTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(OldDatabaseTest, IsExplainedOnceAndTheProgramEnds)
{
    copyFreshDatabase(workDir());
    {
        QFile fdb(QStringLiteral("vd.fdb"));
        ASSERT_TRUE(fdb.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fdb.seek(18));               // the header page's structure version, after the page size
        const char ods11[] = {0x0b, char(0x80)}; // 11, with the flag of a Firebird-made file
        ASSERT_EQ(fdb.write(ods11, 2), 2);
    }
    // true starts through the marker file. false starts through a Config.INI pointing at this same
    // folder.
    const bool local = GetParam();
    if (local)
        writeFile(QStringLiteral("single"), "");
    else
        writeFile(QStringLiteral("Config.INI"), "[PASTA]\r\nPATH=" + QDir::currentPath().toUtf8() + "\r\n");

    EXPECT_EQ(run(), Startup::Outcome::Ended);
    ASSERT_EQ(messages.shown().size(), 1);
    const ScriptedMessages::Shown box = messages.shown().first();
    EXPECT_EQ(box.kind, Kind::Error);
    // With an empty argument this is the fixed explanation only. The box must start with it and
    // must also carry the detail text containing "found 11".
    const QString head = ConnectionMessages::oldStructure(QString());
    EXPECT_TRUE(box.text.startsWith(head) && box.text.contains(QStringLiteral("found 11"))) << box.text.toStdString();
    for (const char *step : {"gbak -b", "gbak -c", "Restaura Backup"})
        EXPECT_TRUE(head.contains(QLatin1String(step))) << step;
    // No step ran: the failure came before any window, progress text or group.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(db.isOpen());
}

INSTANTIATE_TEST_SUITE_P(, OldDatabaseTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Local" : "ConfigIni"; });

// A second copy started on a local installation finds the first one's lock
// before the engine's and says the program is already open; once the first
// copy ends, or when it crashed and left its lock behind, the next one starts.
TEST_F(StartupTest, ASecondCopyOnALocalInstallationIsToldTheProgramIsOpen)
{
    copyFreshDatabase(workDir());
    writeFile(QStringLiteral("single"), "");
    // Held in a unique_ptr so that reset() can end this copy partway through the test.
    auto first = std::make_unique<Startup>(conexao, messages, Startup::Steps{});
    ASSERT_EQ(first->run(), Startup::Outcome::Run);

    Database secondDb;
    // A second connection module over the same folder, with its own database and message list,
    // playing a second running copy.
    DataModuleConexao secondConexao{secondDb, workDir()};
    ScriptedMessages secondMessages;
    Startup second(secondConexao, secondMessages, {});
    EXPECT_EQ(second.run(), Startup::Outcome::Ended);
    EXPECT_TRUE(
        secondMessages.showedOnly(Kind::Error, ConnectionMessages::alreadyOpen(QDir(workDir()).absolutePath())));
    EXPECT_FALSE(secondDb.isOpen());

    // Resetting the first Startup and closing its database lets the next copy start without the
    // already-open box.
    first.reset();
    db.close();
    secondMessages.clear();
    Startup third(secondConexao, secondMessages, {});
    EXPECT_EQ(third.run(), Startup::Outcome::Run);
    EXPECT_TRUE(secondMessages.shown().isEmpty());
}

TEST_F(StartupTest, ALockLeftByACrashedCopyIsTakenOver)
{
    copyFreshDatabase(workDir());
    writeFile(QStringLiteral("single"), "");
    QProcess gone;
    // Starting and waiting for "true" yields the pid of a process that has already ended.
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // The lock holds that pid, a program tag and this machine's host name, one per line, like a
    // copy that crashed without removing it.
    const QByteArray lock = QByteArray::number(pid) + "\nvelmora\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    writeFile(WorkingFolderLock::kFileName, lock);

    EXPECT_EQ(run(), Startup::Outcome::Run);
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
