#pragma once

#include "utilities/DatabaseLocation.h"
#include "utilities/WorkObserver.h"

#include <QString>

struct AppContext;

// The restore window's work. The backup is restored into a new file beside
// the target and checked by opening it; only then does the old database step
// aside (kept as "<target>.anterior") and the new one take its name. Any
// failure removes the new file and leaves the database as it was. The restore
// is refused while other connections use the target.
//
// Where the files can only be reached through the server (a server named by
// its address or host name), the current database is first copied on the
// server (backed up as "<target>.anterior.gbk" and restored from it as
// "<target>.anterior"); then the backup is restored over the target, and when
// that fails the copy is restored over it again. Should even that fail (the
// server stopped), the message names each file left on the server, what it
// holds and how to put the database back.
//
// After a successful restore the shared connection stays closed: the program
// ends and the next start connects to the restored data.
class RestoreLogic
{
public:
    static inline const QString kSucesso = QStringLiteral(
        "A restauração foi efetuada com Sucesso,\r O Sistema Será Finalizado para Concluir a Restauração do Backup !");
    static inline const QString kFalha = QStringLiteral("Não consegui Restaurar o Backup dos Dados\rMensagem de Erro:");
    static inline const QString kSemBackup = QStringLiteral("Escolha o Arquivo de Backup a Restaurar.");
    static inline const QString kSemDestino = QStringLiteral("Escolha o Local onde o Backup será Restaurado.");
    static inline const QString kSufixoNovo = QStringLiteral(".novo");
    static inline const QString kSufixoAnterior = QStringLiteral(".anterior");
    static inline const QString kSufixoCopia = QStringLiteral(".anterior.gbk");

    // How the program reaches the files beside the database: by the server's
    // name (a loopback server's files are this machine's), or only through
    // the server, as for any other machine.
    enum class FilesAccess { ByServerName, ThroughServerOnly };

    enum class Outcome { Restored, Failed, Refused, Cancelled };

    RestoreLogic(AppContext &ctx, QString workDir, FilesAccess access = FilesAccess::ByServerName);

    // On every showing: finds the database again; the target is the database
    // the program uses, no backup file is chosen. When Config.INI cannot be
    // read, the restore fails with its reason.
    void prepare();

    const DatabaseLocation &location() const { return m_location; }
    const QString &backupFile() const { return m_backupFile; }
    const QString &databaseFile() const { return m_databaseFile; }
    // For a database on a server: both files are files of that server.
    QString whereNote() const;

    // "Procurar Backup" and "Escolhe a Pasta": a cancelled dialog keeps the
    // previous choice.
    void procurarBackup();
    void escolheAPasta();

    // The confirmation and the refusal for other connections come first;
    // every outcome but Restored leaves the shared connection open again.
    Outcome restaurar(const WorkObserver &observer = {});

    static QString refusalText(qint64 others);
    QString confirmationText() const;

private:
    QString connection(const QString &file) const { return m_location.connectionString(file); }
    bool fileExists(const QString &file) const;
    // Other attachments to the target; throws DbError when it cannot be asked.
    qint64 otherConnections() const;
    // The steps below give the failure's text, empty when they went on; the
    // engine's failures come as DbError from the database layer.
    [[nodiscard]] QString restoreAside(const WorkObserver &observer, const QString &aside) const;
    void checkOpens(const QString &file) const;
    [[nodiscard]] QString putInPlace(const WorkObserver &observer, const QString &aside);
    void keepCopyOnServer(const WorkObserver &observer);
    [[nodiscard]] QString putInPlaceOnServer(const WorkObserver &observer, const QString &aside);
    ServiceManager::Target target() const;
    // The files a failed put back leaves, and how to put the database back.
    QString leftOverText(const QString &previousFile, const QString &copyFile, const QString &aside) const;
    void removeAside(const QString &aside) const;
    void reconnect();

    AppContext &m_ctx;
    QString m_workDir;
    FilesAccess m_access;
    DatabaseLocation m_location;
    FileError m_locationError; // Config.INI could not be read: where the database lies is unknown
    QString m_backupFile;
    QString m_databaseFile;
    // After a failed replacement: the files left beside the database, what
    // they hold, and whether the database itself could be put back.
    QString m_leftOver;
    bool m_putBackFailed = false;
    bool m_hadDatabase = false;
};
