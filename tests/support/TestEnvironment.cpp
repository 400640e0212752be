/*
 * Gives each database test its own working directory holding a fresh copy of one template
 * database. templateDatabase makes the template once per process, or uses the one named by
 * VELMORA_TEST_DATABASE. copyFreshDatabase copies it under the fixed name vd.fdb.
 * DatabaseTest::SetUp copies it, switches the current directory and opens it; TearDown closes the
 * database before restoring the directory. WorkDirTest does only the directory switch.
 */
#include "support/TestEnvironment.h"

#include "db/NewDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// VELMORA_TEST_DATABASE names a database made elsewhere (the package check's,
// made by the packaged tool) for the tests to copy instead of a new one.
const QString &templateDatabase()
{
    // Static, so the template outlives every call and is removed when the program exits.
    static QTemporaryDir dir;
    // The lambda runs only on the first call.
    static const QString path = [] {
        if (const QString given = qEnvironmentVariable("VELMORA_TEST_DATABASE"); !given.isEmpty())
            return given;
        const QString p = dir.path() + QStringLiteral("/template.fdb");
        NewDatabase::create(p);
        return p;
    }();
    return path;
}

} // namespace

void copyFreshDatabase(const QString &folder)
{
    const QString target = folder + QStringLiteral("/vd.fdb");
    // QFile::copy does not overwrite an existing file, so any old copy goes first.
    QFile::remove(target);
    if (!QFile::copy(templateDatabase(), target))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void DatabaseTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    copyFreshDatabase(m_dir.path());
    m_previousDir = QDir::currentPath();
    // Relative paths used by the code under test now resolve inside the temporary directory.
    QDir::setCurrent(m_dir.path());
    db.open(dbPath(), Database::Engine::Embedded);
    session.confLogin = session.confPermissao = session.confLog = QStringLiteral("N");
    session.versaoSistema = QString::fromLatin1(Session::kBuildVersion);
}

void DatabaseTest::TearDown()
{
    // Closed before the directory is restored and removed.
    db.close();
    QDir::setCurrent(m_previousDir);
}

QStringList DatabaseTest::auditLines()
{
    QStringList lines;
    const ResultSet rows = db.select(QStringLiteral("Select LOG_Descricao From Log"));
    for (int i = 0; i < rows.size(); ++i)
        lines << rows.value(i, 0).toString();
    return lines;
}

void WorkDirTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void WorkDirTest::TearDown() { QDir::setCurrent(m_previousDir); }
