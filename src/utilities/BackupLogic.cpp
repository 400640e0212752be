/*
 * Implements the backup window's work. prepare locates the database by the start-up rules and sets
 * the default backup file, escolherPasta lets the user pick another file, and gerarBackup has the
 * service manager of the machine holding the database write the backup. prepare must run before
 * gerarBackup, because the location, its read error and the file name it sets are what gerarBackup
 * checks and uses. Every outcome is reported through the context's message service.
 */
#include "utilities/BackupLogic.h"

#include "context/AppContext.h"
#include "db/DataModuleConexao.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "utilities/FileSwap.h"

#include <QDir>
#include <QFileInfo>

BackupLogic::BackupLogic(AppContext &ctx, QString workDir)
    : m_ctx(ctx)
    , m_workDir(std::move(workDir))
{}

void BackupLogic::prepare()
{
    const FileRead<DatabaseLocation> found = DatabaseLocation::find(DataModuleConexao(m_ctx.db, m_workDir));
    m_location = found.contents;
    m_locationError = found.error;
    m_backupFile = m_location.onServer() ? m_location.fileInFolder(kArquivoPadrao)
                                         : QDir(m_workDir).absoluteFilePath(kArquivoPadrao);
}

QString BackupLogic::whereNote() const
{
    if (!m_location.onServer())
        return {};
    return QStringLiteral("O Backup é Gravado no Servidor %1, no Local Acima.").arg(m_location.host);
}

void BackupLogic::escolherPasta()
{
    QString chosen = m_ctx.messages.saveFileName(QStringLiteral("Backup dos Dados do Sistema"), m_backupFile,
                                                 QStringLiteral("Backup (*.gbk)"));
    if (chosen.isEmpty())
        return;
    // A name typed without an extension gets ".gbk": "C:/bk/dados" becomes "C:/bk/dados.gbk",
    // while "dados.old" is kept as it is.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".gbk");
    m_backupFile = chosen;
}

bool BackupLogic::gerarBackup(const WorkObserver &observer)
{
    if (m_locationError) {
        m_ctx.messages.warning(kFalha + *m_locationError);
        return false;
    }
    // The paths are compared as text after cleanPath, so "db/./vd.fdb" and "db/vd.fdb" count as
    // the same file and are refused.
    if (QDir::cleanPath(m_backupFile) == QDir::cleanPath(m_location.databaseFile())) {
        m_ctx.messages.warning(kFalha + kSobreOBanco);
        return false;
    }
    // Files on another machine cannot be renamed from here: there the server
    // writes the chosen name itself.
    const bool viaTemporary = m_location.filesReachable();
    const QString written = viaTemporary ? m_backupFile + kSufixoTemporario : m_backupFile;
    QString failure;
    if (observer.started)
        observer.started();
    try {
        if (viaTemporary)
            FileSwap::remove(written);
        ServiceManager::backup({.service = m_location.serviceManager(), .embedded = m_location.embedded},
                               m_location.databaseFile(), written, observer.progress);
        // The temporary file takes the chosen name only after backup has returned without
        // throwing, so the previous file with that name survives any failure up to this point.
        if (viaTemporary)
            failure = FileSwap::replace(written, m_backupFile);
    } catch (const DbError &e) {
        failure = e.message();
    }
    // On any failure the temporary file is removed, and the chosen file keeps its earlier
    // contents.
    if (!failure.isEmpty() && viaTemporary)
        FileSwap::remove(written);
    // finished runs on both paths, before any message is shown, so the window's indicator has
    // ended by the time the dialog appears.
    if (observer.finished)
        observer.finished();
    if (!failure.isEmpty()) {
        m_ctx.messages.warning(kFalha + failure);
        return false;
    }
    m_ctx.messages.information(kSucesso);
    return true;
}
