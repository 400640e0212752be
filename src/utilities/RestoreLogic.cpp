/*
 * Carries out the restore in stages driven by restaurar. It checks the location and both choices,
 * asks for confirmation and closes the shared connection. Then one lambda counts other
 * attachments, restores the backup into an aside file, checks that it opens, keeps a copy on a
 * server, counts again and puts the aside file in place. Files that are reachable are moved with
 * FileSwap; otherwise each step goes through the server's service manager. m_hadDatabase,
 * m_putBackFailed and m_leftOver carry state from the steps back to restaurar, which removes the
 * aside file, reconnects on failure or refusal and shows one message. prepare must run first.
 */
#include "utilities/RestoreLogic.h"

#include "context/AppContext.h"
#include "db/DataModuleConexao.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "utilities/FileSwap.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Counts user attachments other than the asking one; MON$SYSTEM_FLAG = 0 leaves out the engine's
// own system attachments.
const QString kOtherConnections = QStringLiteral(
    "Select Count(*) As N From MON$ATTACHMENTS Where MON$ATTACHMENT_ID <> CURRENT_CONNECTION And MON$SYSTEM_FLAG = 0");

QString withSuffix(QString file, const QString &suffix)
{
    // An empty choice stays empty, so restaurar still sees that nothing was chosen. "C:/bk/dados"
    // gains the suffix, but "dados.old" does not.
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += suffix;
    return file;
}

} // namespace

RestoreLogic::RestoreLogic(AppContext &ctx, QString workDir, FilesAccess access)
    : m_ctx(ctx)
    , m_workDir(std::move(workDir))
    , m_access(access)
{}

void RestoreLogic::prepare()
{
    const FileRead<DatabaseLocation> found = DatabaseLocation::find(DataModuleConexao(m_ctx.db, m_workDir));
    m_location = found.contents;
    m_locationError = found.error;
    // Set again on every prepare, because find returns a fresh location whose flag is false.
    m_location.throughServerOnly = m_access == FilesAccess::ThroughServerOnly;
    m_databaseFile = m_location.databaseFile();
    // The backup choice is cleared on each showing, so an earlier choice is not carried over.
    m_backupFile.clear();
}

QString RestoreLogic::whereNote() const
{
    if (!m_location.onServer())
        return {};
    return QStringLiteral("O Backup é Lido e Restaurado no Servidor %1, nos Locais Acima.").arg(m_location.host);
}

void RestoreLogic::procurarBackup()
{
    // With no backup chosen yet, the dialog starts at the name "backup".
    const QString chosen = m_ctx.messages.openFileName(QStringLiteral("Procurar Backup"),
                                                       m_backupFile.isEmpty() ? QStringLiteral("backup") : m_backupFile,
                                                       QStringLiteral("Backup (*.gbk)"));
    if (!chosen.isEmpty())
        m_backupFile = withSuffix(chosen, QStringLiteral(".gbk"));
}

void RestoreLogic::escolheAPasta()
{
    const QString chosen = m_ctx.messages.saveFileName(QStringLiteral("Escolha o Local onde o Backup será Restaurado"),
                                                       m_databaseFile, QStringLiteral("VD.FDB (VD.FDB vd.fdb)"));
    if (!chosen.isEmpty())
        m_databaseFile = withSuffix(chosen, QStringLiteral(".FDB"));
}

QString RestoreLogic::refusalText(qint64 others)
{
    // refusalText(1) gives "Existe 1 Conexão de Outra Estação", and refusalText(3) gives "Existem
    // 3 Conexões de Outras Estações".
    const QString count = others == 1 ? QStringLiteral("Existe 1 Conexão de Outra Estação")
                                      : QStringLiteral("Existem %1 Conexões de Outras Estações").arg(others);
    return count + QStringLiteral(" com o Banco de Dados.\rFeche o Sistema nas Outras Estações e Tente Novamente !");
}

QString RestoreLogic::confirmationText() const
{
    // A target that is missing gets the "will be created" wording. An existing ".../vd.fdb" is
    // named together with the file name "vd.fdb.anterior" it will be kept as.
    if (!fileExists(m_databaseFile))
        return QStringLiteral("Confirma a Restauração do Backup %1 ?\rO Banco de Dados Será Criado em %2")
            .arg(m_backupFile, m_databaseFile);
    return QStringLiteral("Confirma a Restauração do Backup ?\r%1 Será Substituído pelo Backup %2\r"
                          "O Banco de Dados Atual Será Guardado como %3")
        .arg(m_databaseFile, m_backupFile, QFileInfo(m_databaseFile + kSufixoAnterior).fileName());
}

RestoreLogic::Outcome RestoreLogic::restaurar(const WorkObserver &observer)
{
    if (m_locationError) { // nothing is restored into a place nobody chose
        m_ctx.messages.warning(kFalha + *m_locationError);
        return Outcome::Failed;
    }
    if (m_backupFile.isEmpty() || m_databaseFile.isEmpty()) {
        m_ctx.messages.warning(kFalha + (m_backupFile.isEmpty() ? kSemBackup : kSemDestino));
        return Outcome::Failed;
    }
    if (!m_ctx.messages.confirm(confirmationText()))
        return Outcome::Cancelled;

    // Closed first, because the count query excludes only the probe's own attachment: the shared
    // connection would otherwise count as another station and keep the file in use.
    m_ctx.db.close();
    m_leftOver.clear();
    m_putBackFailed = false;
    // For example, ".../vd.fdb.novo", beside the target.
    const QString aside = m_databaseFile + kSufixoNovo;
    qint64 others = 0;
    bool working = false;
    // Marks that an aside file may exist and must be removed at the end. It is cleared only once
    // the new database is in place.
    bool asideMade = false;
    // The failure's text; empty when the database was replaced or others came in.
    const auto replace = [&]() -> QString {
        // Counted before any work: any other attachment refuses with no file touched, and working
        // stays false, so finished is not called.
        others = otherConnections();
        if (others > 0)
            return {};
        working = true;
        if (observer.started)
            observer.started();
        // Set before restoreAside, so a partial aside file left by a failed restore is also
        // removed.
        asideMade = true;
        if (QString failure = restoreAside(observer, aside); !failure.isEmpty())
            return failure;
        // Throws DbError when the restored file cannot be opened or queried; the catch below turns
        // that into the failure text.
        checkOpens(aside);
        // Only for files reached through the server: keepCopyOnServer sets m_hadDatabase, which
        // putInPlaceOnServer reads.
        if (!m_location.filesReachable())
            keepCopyOnServer(observer);
        // The restore takes a while: whoever came in meanwhile keeps the old database.
        others = otherConnections();
        if (others > 0)
            return {};
        if (QString failure = putInPlace(observer, aside); !failure.isEmpty())
            return failure;
        // After a successful put in place there is no aside file left to remove: locally it was
        // renamed, and on a server putInPlaceOnServer dropped it.
        asideMade = false;
        return {};
    };
    QString failure;
    try {
        failure = replace();
    } catch (const DbError &e) {
        failure = e.message();
    }
    // The aside file is kept when putting the database back failed, because leftOverText names it
    // for the user.
    if (asideMade && !m_putBackFailed)
        removeAside(aside);
    if (working && observer.finished)
        observer.finished();
    // Other attachments win over any failure text. Both failure and refusal reconnect, while
    // success leaves the connection closed.
    if (!failure.isEmpty() || others > 0) {
        reconnect();
        m_ctx.messages.warning(others > 0 ? refusalText(others)
                                          : kFalha + failure + (m_leftOver.isEmpty() ? QString() : u'\r' + m_leftOver));
        return others > 0 ? Outcome::Refused : Outcome::Failed;
    }
    m_ctx.messages.information(kSucesso);
    return Outcome::Restored;
}

bool RestoreLogic::fileExists(const QString &file) const
{
    // Files that cannot be reached are judged by whether the engine opens them as a database, so a
    // file that will not open counts as missing.
    if (m_location.filesReachable())
        return QFile::exists(file);
    try {
        Database probe;
        probe.open(connection(file));
        return true;
    } catch (const DbError &) {
        return false;
    }
}

qint64 RestoreLogic::otherConnections() const
{
    // With no target file there is no one to count, as when restoring into a new folder.
    if (!fileExists(m_databaseFile))
        return 0;
    Database probe;
    probe.open(connection(m_databaseFile), m_location.embedded ? Database::Engine::Embedded : Database::Engine::Any);
    // The query returns one row, and column 0 holds the count.
    return probe.select(kOtherConnections).first().value(0).toInt();
}

QString RestoreLogic::restoreAside(const WorkObserver &observer, const QString &aside) const
{
    if (m_location.filesReachable()) {
        // A stale aside file from an earlier run is removed locally or dropped on the server
        // before the restore writes there.
        if (QString failure = FileSwap::remove(aside); !failure.isEmpty())
            return failure;
    } else if (fileExists(aside)) {
        ServiceManager::dropDatabase(connection(aside), m_location.embedded);
    }
    // target() is the service manager of the machine holding the files, so the backup file and the
    // aside file are paths as that machine sees them.
    ServiceManager::restore(target(), m_backupFile, aside, observer.progress, ServiceManager::Existing::Keep);
    return {};
}

ServiceManager::Target RestoreLogic::target() const
{
    return {.service = m_location.serviceManager(), .embedded = m_location.embedded};
}

void RestoreLogic::checkOpens(const QString &file) const
{
    Database check;
    check.open(connection(file), m_location.embedded ? Database::Engine::Embedded : Database::Engine::Any);
    // Beyond the open itself, a query over the system relations must also succeed. Either failure
    // throws DbError.
    check.select(QStringLiteral("Select Count(*) From RDB$RELATIONS"));
    check.close();
}

QString RestoreLogic::putInPlace(const WorkObserver &observer, const QString &aside)
{
    if (!m_location.filesReachable())
        return putInPlaceOnServer(observer, aside);
    const QString previous = m_databaseFile + kSufixoAnterior;
    // The old database is renamed to ".anterior" first, then the aside file takes its name. If the
    // second rename fails, the first is undone.
    const bool hadDatabase = QFile::exists(m_databaseFile);
    if (hadDatabase) {
        if (QString failure = FileSwap::replace(m_databaseFile, previous); !failure.isEmpty())
            return failure;
    }
    if (QString failure = FileSwap::replace(aside, m_databaseFile); !failure.isEmpty()) {
        // When undoing the rename also fails, the aside file is kept and the message lists the
        // files. There is no ".anterior.gbk" copy locally, so none is named.
        if (hadDatabase && !FileSwap::replace(previous, m_databaseFile).isEmpty()) {
            m_putBackFailed = true;
            m_leftOver = leftOverText(previous, {}, aside);
        }
        return failure;
    }
    return {};
}

// The server's files cannot be moved from here: the current database is
// copied on the server, as a backup and as a database restored from it.
void RestoreLogic::keepCopyOnServer(const WorkObserver &observer)
{
    // A database that cannot be opened is never replaced: the restore then
    // fails on the existing file and leaves it as it is.
    m_hadDatabase = fileExists(m_databaseFile);
    // With no openable database there is nothing to copy, and putInPlaceOnServer then restores
    // with Existing::Keep.
    if (!m_hadDatabase)
        return;
    const QString previous = m_databaseFile + kSufixoAnterior;
    const QString copy = m_databaseFile + kSufixoCopia;
    // The database is backed up to ".anterior.gbk" and restored as ".anterior", and that copy must
    // open. Any DbError here stops the work before the target is touched.
    ServiceManager::backup(target(), m_databaseFile, copy, observer.progress);
    ServiceManager::restore(target(), copy, previous, observer.progress, ServiceManager::Existing::Replace);
    checkOpens(previous);
}

// With the copy kept, the backup, known to restore and open, is restored once
// more over the database; the copy goes back over it when that fails.
QString RestoreLogic::putInPlaceOnServer(const WorkObserver &observer, const QString &aside)
{
    const QString previous = m_databaseFile + kSufixoAnterior;
    const QString copy = m_databaseFile + kSufixoCopia;
    const bool hadDatabase = m_hadDatabase;
    try {
        // Existing::Replace is used only when there was a database; a new target uses
        // Existing::Keep.
        ServiceManager::restore(target(), m_backupFile, m_databaseFile, observer.progress,
                                hadDatabase ? ServiceManager::Existing::Replace : ServiceManager::Existing::Keep);
    } catch (const DbError &e) {
        if (hadDatabase) {
            try {
                // The kept backup copy goes back over the target and must open. The message then
                // names both copies left on the server.
                ServiceManager::restore(target(), copy, m_databaseFile, observer.progress,
                                        ServiceManager::Existing::Replace);
                checkOpens(m_databaseFile);
                m_leftOver = QStringLiteral("O Banco de Dados Foi Recolocado como Estava Antes da Restauração.\r"
                                            "Ficaram no Servidor %1 Cópias Dele:\r%2: o Banco de Dados\r%3: o Backup")
                                 .arg(m_location.host, previous, copy);
            } catch (const DbError &) {
                // Putting the database back failed too, so the aside file is kept and listed with
                // the other files.
                m_putBackFailed = true;
                m_leftOver = leftOverText(previous, copy, aside);
            }
        }
        return e.message();
    }
    // On the server the aside file cannot be renamed to the target, so it was only a check and is
    // dropped here.
    removeAside(aside);
    return {};
}

QString RestoreLogic::leftOverText(const QString &previousFile, const QString &copyFile, const QString &aside) const
{
    // Empty for a local database, so the message names the files without a server.
    const QString where = m_location.onServer() ? QStringLiteral(" no Servidor %1").arg(m_location.host) : QString();
    QString text = QStringLiteral("O Banco de Dados Não Pôde Ser Recolocado. Ficaram%1:\r"
                                  "%2: o Banco de Dados, Talvez Incompleto\r"
                                  "%3: o Banco de Dados como Estava Antes da Restauração\r")
                       .arg(where, m_databaseFile, previousFile);
    // Empty on the local path, where no ".anterior.gbk" is made.
    if (!copyFile.isEmpty())
        text += QStringLiteral("%1: o Backup do Banco de Dados como Estava Antes da Restauração\r").arg(copyFile);
    text += QStringLiteral("%1: o Backup Escolhido, Já Restaurado\r").arg(aside);
    text += QStringLiteral("Para Recolocar o Banco de Dados, Pare o Servidor e Copie %1 sobre %2")
                .arg(previousFile, m_databaseFile);
    return text + QStringLiteral(".");
}

void RestoreLogic::removeAside(const QString &aside) const
{
    if (m_location.filesReachable()) {
        FileSwap::remove(aside);
        return;
    }
    try {
        ServiceManager::dropDatabase(connection(aside), m_location.embedded);
    } catch (const DbError &) {
        // nothing was left there
    }
}

void RestoreLogic::reconnect()
{
    DataModuleConexao rules(m_ctx.db, m_workDir);
    FileError error;
    try {
        // Repeats the start-up rules: the marker file connects locally, and otherwise the
        // Config.INI folder is used. A read error or a DbError is shown as an error message.
        if (rules.hasMarker())
            error = rules.connectLocal();
        else if (const FileRead<QString> folder = rules.configuredFolder(); folder.error)
            error = folder.error;
        else
            error = rules.connectConfigured(folder.contents);
    } catch (const DbError &e) {
        error = e.message();
    }
    if (error)
        m_ctx.messages.error(*error);
}
