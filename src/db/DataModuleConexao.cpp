/*
 * Opens the program's single database connection in one of two ways: the embedded engine on vd.fdb
 * in the working directory, or any engine on the folder that Config.INI names. It also reads and
 * writes that file's folder and server login. Each attempt records its mode and path first, so
 * connectAgain can repeat it, even after a failure. An attempt then reads the login and sets it
 * for the whole process, then closes and reopens the shared Database. A Config.INI read error is
 * returned before the connection is touched; open failures propagate from Database::open.
 */
#include "db/DataModuleConexao.h"

#include "db/DbError.h"
#include "context/IniFile.h"
#include "context/WorkingFiles.h"

#include <QDir>

namespace {

const QString kSection = QStringLiteral("PASTA");
const QString kKey = QStringLiteral("PATH");
// The login of the database server, when the shop changed it; a program that
// does not know the section ignores it.
const QString kServerSection = QStringLiteral("SERVIDOR");
const QString kUserKey = QStringLiteral("USUARIO");
const QString kPasswordKey = QStringLiteral("SENHA");

} // namespace

DataModuleConexao::DataModuleConexao(Database &db, QString workDir)
    : m_db(db)
    , m_workDir(std::move(workDir))
{}

bool DataModuleConexao::hasMarker() const { return WorkingFiles::exists(m_workDir, WorkingFiles::kMarker); }

bool DataModuleConexao::hasConfig() const { return WorkingFiles::exists(m_workDir, WorkingFiles::kConfig); }

FileRead<QString> DataModuleConexao::configuredFolder() const
{
    const QString file = WorkingFiles::find(m_workDir, WorkingFiles::kConfig);
    // No Config.INI at all gives a default FileRead, so the folder is empty.
    if (file.isEmpty())
        return {};
    const FileRead<IniFile> ini = IniFile::load(file);
    // The load error is returned together with whatever value could be read, so the caller decides
    // whether the read failed.
    return {ini.contents.value(kSection, kKey), ini.error};
}

FileError DataModuleConexao::writeConfiguredFolder(const QString &folder) const
{
    QString file = WorkingFiles::find(m_workDir, WorkingFiles::kConfig);
    // An existing file is written under its found name. Only when none is found is a new one
    // created in the working directory.
    if (file.isEmpty())
        file = QDir(m_workDir).filePath(WorkingFiles::kConfig);
    FileRead<IniFile> ini = IniFile::load(file);
    // A file that cannot be read is not overwritten. Saving after a failed load would lose its
    // other sections.
    if (ini.error)
        return ini.error;
    ini.contents.setValue(kSection, kKey, folder);
    return ini.contents.save(file);
}

bool DataModuleConexao::removeConfig() const { return WorkingFiles::removeAll(m_workDir, WorkingFiles::kConfig); }

// For example, "server:/data" gives "server:/data/vd.fdb". The path is not checked here, so a host
// prefix reaches the client library unchanged.
QString DataModuleConexao::databasePath(const QString &folder) { return folder + u'/' + WorkingFiles::kDatabase; }

FileError DataModuleConexao::connectLocal()
{
    // The working directory is made absolute, so the embedded engine does not depend on the
    // process's current directory.
    return attempt(Mode::Local, databasePath(QDir(m_workDir).absolutePath()), Database::Engine::Embedded);
}

FileError DataModuleConexao::connectConfigured(const QString &folder)
{
    return attempt(Mode::Configured, databasePath(folder), Database::Engine::Any);
}

FileError DataModuleConexao::connectAgain()
{
    switch (m_lastMode) {
    case Mode::Local:
        return attempt(Mode::Local, m_lastPath, Database::Engine::Embedded);
    case Mode::Configured:
        return attempt(Mode::Configured, m_lastPath, Database::Engine::Any);
    case Mode::None:
        break;
    }
    // Reached only before any attempt (Mode::None). The error is thrown as a connection error, so
    // errorText shows it as a lost connection.
    throw DbError(DbError::Category::Connection, QStringLiteral("Banco de dados não conectado"));
}

FileRead<Database::Credentials> DataModuleConexao::configuredCredentials() const
{
    FileRead<Database::Credentials> read;
    Database::Credentials &login = read.contents;
    const QString file = WorkingFiles::find(m_workDir, WorkingFiles::kConfig);
    if (file.isEmpty())
        return read;
    const FileRead<IniFile> loaded = IniFile::load(file);
    // A load error is reported, but any values the loaded contents still hold are applied.
    read.error = loaded.error;
    const IniFile &ini = loaded.contents;
    // Only non-empty entries replace the defaults, so an empty USUARIO or SENHA keeps the default
    // login.
    if (const QString user = ini.value(kServerSection, kUserKey); !user.isEmpty())
        login.user = user;
    if (const QString password = ini.value(kServerSection, kPasswordKey); !password.isEmpty())
        login.password = password;
    return read;
}

FileError DataModuleConexao::attempt(Mode mode, const QString &path, Database::Engine engine)
{
    // Recorded before any step that can fail, so connectAgain repeats this attempt even if it
    // failed.
    m_lastMode = mode;
    m_lastPath = path;
    const FileRead<Database::Credentials> login = configuredCredentials();
    // Returned before close(), so a bad Config.INI leaves the current connection open.
    if (login.error)
        return login.error;
    // Process-wide: the login also applies to every later connection, backups and restores
    // included.
    Database::setCredentials(login.contents);
    // The old connection is closed before the new one opens. If open throws, the program is left
    // without a connection.
    m_db.close();
    m_db.open(path, engine);
    // No file error; success is reached only when open did not throw.
    return std::nullopt;
}
