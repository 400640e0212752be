#pragma once

#include "context/IniFile.h"
#include "db/Database.h"

#include <QString>

// The shared connection's data module: knows the two ways of finding vd.fdb
// and opens the one connection the whole program uses.
//
//   local installation   the marker file "single" lies in the working
//                        directory: <working dir>/vd.fdb, in-process engine;
//   configured location  PATH of section PASTA of Config.INI: PATH + "/vd.fdb",
//                        passed unchanged to the client library, so that
//                        "host:folder" reaches the Firebird server at host.
//
// The server's login is SYSDBA with the program's password unless section
// SERVIDOR of Config.INI names another (USUARIO, SENHA); every attempt makes
// it the login of the whole process (backups and restores included).
//
// Every attempt closes the connection first. A failure throws DbError with
// the database library's text; a Config.INI that cannot be read comes back as
// the attempt's value, before the connection is touched.
class DataModuleConexao
{
public:
    enum class Mode { None, Local, Configured };

    DataModuleConexao(Database &db, QString workDir);

    QString workDir() const { return m_workDir; }
    bool hasMarker() const;
    bool hasConfig() const;
    // PATH of section PASTA of Config.INI; empty when the file or key is missing.
    FileRead<QString> configuredFolder() const;
    // Writes PATH (creating Config.ini when needed; other keys stay).
    [[nodiscard]] FileError writeConfiguredFolder(const QString &folder) const;
    // The login section SERVIDOR of Config.INI names, the defaults for what it leaves out.
    FileRead<Database::Credentials> configuredCredentials() const;
    // Removes Config.INI whatever the case of its name; false when it stays.
    bool removeConfig() const;

    static QString databasePath(const QString &folder);

    [[nodiscard]] FileError connectLocal();
    [[nodiscard]] FileError connectConfigured(const QString &folder);
    // Repeats the last attempt with the same mode and path.
    [[nodiscard]] FileError connectAgain();

    Mode lastMode() const { return m_lastMode; }
    QString lastPath() const { return m_lastPath; }
    Database &database() const { return m_db; }

private:
    FileError attempt(Mode mode, const QString &path, Database::Engine engine);

    Database &m_db;
    QString m_workDir;
    Mode m_lastMode = Mode::None;
    QString m_lastPath;
};
