/*
 * Applies the rules that say where the database lies. find picks the in-process case when the
 * marker file exists, and otherwise parses the folder configured in Config.INI. The helpers then
 * build the file, connection and service names, adding a "host:" prefix only when a host is set.
 */
#include "utilities/DatabaseLocation.h"

#include "db/DataModuleConexao.h"
#include "context/WorkingFiles.h"

#include <QDir>

namespace {

// A single-letter prefix such as "C" in "C:\dados" is a Windows drive, not a host.
bool isDriveLetter(const QString &prefix) { return prefix.size() == 1 && prefix.front().isLetter(); }

bool isLoopback(const QString &host)
{
    // "localhost/3051" names a port after the host
    const QString name = host.section(u'/', 0, 0).toLower();
    return name == u"localhost" || name.startsWith(u"127.") || name == u"::1" || name == u"[::1]";
}

} // namespace

FileRead<DatabaseLocation> DatabaseLocation::find(const DataModuleConexao &rules)
{
    if (rules.hasMarker())
        return {{.host = {}, .folder = QDir(rules.workDir()).absolutePath(), .embedded = true}, std::nullopt};
    const FileRead<QString> configured = rules.configuredFolder();
    return {fromConfiguredFolder(configured.contents), configured.error};
}

DatabaseLocation DatabaseLocation::fromConfiguredFolder(const QString &configured)
{
    const qsizetype colon = configured.indexOf(u':');
    // "srv:/dados" gives host "srv" and folder "/dados". "C:\dados" stays local. A colon at
    // position 0, as in ":x", leaves the whole text as a local folder.
    if (colon > 0 && !isDriveLetter(configured.left(colon)))
        return {.host = configured.left(colon), .folder = configured.mid(colon + 1), .embedded = false};
    return {.host = {}, .folder = configured, .embedded = false};
}

bool DatabaseLocation::filesReachable() const { return host.isEmpty() || (isLoopback(host) && !throughServerOnly); }

QString DatabaseLocation::databaseFile() const { return fileInFolder(WorkingFiles::kDatabase); }

// Joins with "/" whatever separators the folder itself uses.
QString DatabaseLocation::fileInFolder(const QString &name) const { return folder + u'/' + name; }

QString DatabaseLocation::connectionString(const QString &file) const
{
    return host.isEmpty() ? file : host + u':' + file;
}

QString DatabaseLocation::serviceManager() const
{
    const QString service = QStringLiteral("service_mgr");
    return host.isEmpty() ? service : host + u':' + service;
}
