/*
 * Creates a Firebird database file with the embedded engine and fills it from resource scripts:
 * schema, allocation indexes, query indexes, then demo data when asked. It first checks for an
 * existing file, a missing folder and a folder without write permission. Each of those throws a
 * Usage error before anything is written.
 */
#include "db/NewDatabase.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/SqlScript.h"

#include <QFile>
#include <QFileInfo>

// The scripts are a resource of a static library: register them explicitly.
static void initSchemaResource() { Q_INIT_RESOURCE(schema); }

namespace NewDatabase {

void create(const QString &file, Content content)
{
    const QFileInfo info(file);
    if (info.exists())
        throw DbError(DbError::Category::Usage, QStringLiteral("O arquivo %1 já existe; nada foi alterado.").arg(file));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        throw DbError(DbError::Category::Usage, QStringLiteral("A pasta %1 não existe.").arg(folder.filePath()));
    if (!folder.isWritable())
        throw DbError(DbError::Category::Usage,
                      QStringLiteral("Sem permissão para gravar na pasta %1.").arg(folder.filePath()));

    // Must run before the resource paths below can be read.
    initSchemaResource();
    Database db;
    db.create(info.absoluteFilePath(), Database::Engine::Embedded);
    try {
        // The schema comes first because the index scripts and the demo data build on its tables.
        SqlScript::run(db, QStringLiteral(":/db/schema.sql"));
        SqlScript::run(db, QStringLiteral(":/db/allocation_indexes.sql"));
        SqlScript::run(db, QStringLiteral(":/db/query_indexes.sql"));
        if (content == Content::WithDemoData)
            SqlScript::run(db, QStringLiteral(":/db/demo.sql"));
        db.close();
    } catch (...) {
        db.close();
        QFile::remove(info.absoluteFilePath()); // no half-made database is left behind
        throw;
    }
}

} // namespace NewDatabase
