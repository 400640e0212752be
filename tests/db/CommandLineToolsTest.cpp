#include "context/Session.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>

// Every command-line tool explains itself in Portuguese, tells the version the
// main window shows, and turns down an argument it does not know with its usage
// and status 2, creating nothing.
namespace {

struct Tool {
    const char *name;
    const char *path;
};

void PrintTo(const Tool &t, std::ostream *os) { *os << t.name; }

struct Outcome {
    int status;
    QString out;
    QString err;
};

class CommandLineToolTest : public WorkDirTest, public ::testing::WithParamInterface<Tool>
{
protected:
    Outcome run(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY")); // --help and --version need no screen
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QString::fromUtf8(GetParam().path), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_P(CommandLineToolTest, HelpVersionAndAWrongArgument)
{
    const QString name = QString::fromUtf8(GetParam().name);

    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("uso: ") + name)) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("mostra a versão"))) << help.out.toStdString();

    const Outcome version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, name + u' ' + QString::fromLatin1(Session::kBuildVersion) + u'\n');

    const Outcome wrong = run({QStringLiteral("--nao-existe"), QStringLiteral("vd.fdb")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("uso: ") + name)) << wrong.err.toStdString();
    EXPECT_TRUE(wrong.out.isEmpty());

    // Nothing was made in the working folder: no "--help" database, no vd.fdb.
    EXPECT_EQ(QDir(workDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(, CommandLineToolTest,
                         ::testing::Values(Tool{"velmora-newdb", VELMORA_NEWDB},
                                           Tool{"velmora-workstations", VELMORA_WORKSTATIONS}),
                         [](const ::testing::TestParamInfo<Tool> &info) {
                             return QString::fromUtf8(info.param.name).remove(u'-').toStdString();
                         });

} // namespace
