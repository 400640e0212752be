#pragma once

#include "context/IniFile.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct AppContext;
class Database;

// Brings a database made by an older version of the program up to this
// build's version: the printer fix of the oldest installations, the indexes,
// the company row's key, and finally the version row. Versions are compared
// as exact texts; an unknown text gets only the version step.
class SchemaUpgrade
{
public:
    struct IndexStatement {
        QString name;
        QString createSql;
    };

    explicit SchemaUpgrade(AppContext &ctx, QString workDir = {});

    // Creates the missing allocation indexes on any database (best effort),
    // then upgrades when `versaoSistema` differs from this build's version. On success
    // sets it (and the session's versaoSistema) to this build's version; when
    // the version row cannot be written it warns, rolls back and leaves both
    // unchanged. Errors of the earlier steps are not caught, but for vd.ini
    // that could not be fixed: its error comes back before any later step ran.
    FileError runIfNeeded(QString &versaoSistema);

    static bool needsPrinterFix(const QString &version);
    static bool needsIndexes(const QString &version);
    static bool needsCompanyKey(const QString &version);

    // The indexes of old databases, in the order they are created.
    static const QList<IndexStatement> &indexStatements();
    // The descending indexes that the code allocation relies on; created on
    // any database that lacks them.
    static QList<IndexStatement> allocationIndexStatements();
    // The indexes of the ledgers' period and document queries; made the same way.
    static QList<IndexStatement> queryIndexStatements();
    // Indexes older databases may hold that only cost writes: the date prefixes
    // of the ledgers' (date, internal code) indexes. Dropped where present.
    static QStringList redundantIndexes();
    // Creates the missing allocation and query indexes, then drops the
    // redundant ones (best effort: what cannot be done now is tried again at
    // the next start). Every start runs it before the version step.
    static void ensureIndexes(Database &db);

private:
    static QList<IndexStatement> scriptIndexStatements(const QString &resource);
    FileError fixPrinter();
    // The names of the database's own indexes, read in one statement.
    static QSet<QString> indexNames(Database &db);
    static void createMissing(Database &db, const QList<IndexStatement> &indexes, QSet<QString> &present);
    static void dropPresent(Database &db, const QStringList &names, QSet<QString> &present);
    // False with the database's own text when the version could not be written.
    bool writeVersion(QString &error);

    AppContext &m_ctx;
    QString m_workDir;
};
