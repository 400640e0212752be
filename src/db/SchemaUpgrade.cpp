/*
 * Upgrades a database left by an older build to this build's version and keeps its indexes in
 * shape on every start. runIfNeeded first calls ensureIndexes, which reads the user index names
 * once and then passes that set through createMissing and dropPresent. Each of those adds or
 * removes a name as it works. When the stored version differs from kBuild, the version-specific
 * steps run in a fixed order: printer file, old indexes, company key. The version row is written
 * last, so a step that throws leaves the old version in place and the whole upgrade runs again at
 * the next start.
 */
#include "db/SchemaUpgrade.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/IniFile.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "context/WorkingFiles.h"
#include "db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace {

const QString kBuild = QString::fromLatin1(Session::kBuildVersion);

// The groups nest: each one contains the one before it. So "1.0.1-11082006" gets all three steps,
// while "1.1.0-30062011" gets only the company key.
const QStringList kPrinterFixGroup{
    QStringLiteral("1.0.0-11052006"),
    QStringLiteral("1.0.1-11082006"),
    QStringLiteral("1.0.2-24112006"),
};

const QStringList kIndexGroup =
    kPrinterFixGroup + QStringList{
                           QStringLiteral("1.0.3-25032008"), QStringLiteral("1.0.4-31032008"),
                           QStringLiteral("1.0.5-31072008"), QStringLiteral("1.0.6-26062009"),
                           QStringLiteral("1.0.7-30062009"),
                       };

const QStringList kCompanyKeyGroup = kIndexGroup + QStringList{
                                                       QStringLiteral("1.1.0-30062011"),
                                                       QStringLiteral("1.1.1-01072011"),
                                                       QStringLiteral("1.1.2-08072011"),
                                                   };

// Exact text: every character and its case count.
bool inGroup(const QStringList &group, const QString &version) { return group.contains(version, Qt::CaseSensitive); }

// The name is kept bare as the lookup key, and the columns come in already quoted, so multi-column
// lists pass through unchanged. For example, ("IDX_REGIOES_1", "REGIOES", "\"REG_CODIGO\"") gives
// CREATE INDEX "IDX_REGIOES_1" ON "REGIOES"("REG_CODIGO"); as its statement.
SchemaUpgrade::IndexStatement quotedIndex(const char *name, const char *table, const char *columns)
{
    const QString n = QString::fromLatin1(name);
    return {n, QStringLiteral("CREATE INDEX \"%1\" ON \"%2\"(%3);")
                   .arg(n, QString::fromLatin1(table), QString::fromLatin1(columns))};
}

} // namespace

// An empty workDir falls back to the process's current directory at construction time, not when
// fixPrinter later runs.
SchemaUpgrade::SchemaUpgrade(AppContext &ctx, QString workDir)
    : m_ctx(ctx)
    , m_workDir(workDir.isEmpty() ? QDir::currentPath() : std::move(workDir))
{}

bool SchemaUpgrade::needsPrinterFix(const QString &version) { return inGroup(kPrinterFixGroup, version); }
bool SchemaUpgrade::needsIndexes(const QString &version) { return inGroup(kIndexGroup, version); }
bool SchemaUpgrade::needsCompanyKey(const QString &version) { return inGroup(kCompanyKeyGroup, version); }

const QList<SchemaUpgrade::IndexStatement> &SchemaUpgrade::indexStatements()
{
    // This function-local static is built once on first use, so the returned reference stays valid
    // for the rest of the program.
    static const QList<IndexStatement> list{
        quotedIndex("IDX_PEDIDOS_1", "PEDIDOS", "\"PED_CODIGO\""),
        quotedIndex("IDX_PEDIDOS_2", "PEDIDOS", "\"PED_CODCLI\""),
        quotedIndex("IDX_PEDIDOS_3", "PEDIDOS", "\"PED_DATA\""),
        quotedIndex("IDX_PEDIDOS_4", "PEDIDOS", "\"PED_DATAS\""),
        quotedIndex("IDX_PEDIDOS_5", "PEDIDOS", "\"PED_DATAT\""),
        quotedIndex("IDX_CLIENTES_1", "CLIENTES", "\"CLI_CODIGO\""),
        quotedIndex("IDX_CLIENTES_2", "CLIENTES", "\"CLI_NOME\""),
        quotedIndex("IDX_CLIENTES_3", "CLIENTES", "\"CLI_FONE\""),
        quotedIndex("IDX_CLIENTES_4", "CLIENTES", "\"CLI_FONE2\""),
        quotedIndex("IDX_CLIENTES_5", "CLIENTES", "\"CLI_FONE3\""),
        quotedIndex("IDX_CLIENTES_6", "CLIENTES", "\"CLI_CELULAR\""),
        quotedIndex("IDX_IPEDIDOS_1", "IPEDIDOS", "\"IPD_CODPED\""),
        quotedIndex("IDX_IPEDIDOS_2", "IPEDIDOS", "\"IPD_CODPED\", \"IPD_CODPRO\""),
        quotedIndex("IDX_MOV_ESTQ_1", "MOV_ESTQ", "\"MOV_CODPRO\""),
        quotedIndex("IDX_MOV_ESTQ_2", "MOV_ESTQ", "\"MOV_CODINT\""),
        quotedIndex("IDX_MOV_ESTQ_3", "MOV_ESTQ", "\"MOV_DATA\""),
        quotedIndex("IDX_PRODUTOS_1", "PRODUTOS", "\"PRO_CODIGO\""),
        quotedIndex("IDX_PRODUTOS_2", "PRODUTOS", "\"PRO_DESCRICAO\""),
        quotedIndex("IDX_REGIOES_1", "REGIOES", "\"REG_CODIGO\""),
        quotedIndex("IDX_REGIOES_2", "REGIOES", "\"REG_DESC\""),
    };
    return list;
}

// A missing resource throws std::runtime_error, not DbError, so the DbError handlers in
// ensureIndexes let it through.
QList<SchemaUpgrade::IndexStatement> SchemaUpgrade::scriptIndexStatements(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Script de índices ausente dos recursos do programa");
    // Only an unquoted name matches \w+. Statements that create no index, or whose name is quoted,
    // are left out of the list.
    static const QRegularExpression name(QStringLiteral("\\bINDEX\\s+(\\w+)\\s+ON\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<IndexStatement> list;
    for (const QString &statement : SqlScript::split(QString::fromUtf8(file.readAll()))) {
        const QRegularExpressionMatch m = name.match(statement);
        if (m.hasMatch())
            list.append({m.captured(1).toUpper(), statement});
    }
    return list;
}

QList<SchemaUpgrade::IndexStatement> SchemaUpgrade::allocationIndexStatements()
{
    return scriptIndexStatements(QStringLiteral(":/db/allocation_indexes.sql"));
}

QList<SchemaUpgrade::IndexStatement> SchemaUpgrade::queryIndexStatements()
{
    return scriptIndexStatements(QStringLiteral(":/db/query_indexes.sql"));
}

QStringList SchemaUpgrade::redundantIndexes()
{
    return {QStringLiteral("IDX_CCE_DATA"), QStringLiteral("IDX_CAIXA_DATA")};
}

FileError SchemaUpgrade::runIfNeeded(QString &versaoSistema)
{
    // This runs before the version comparison, so databases already at this build get the indexes
    // too.
    ensureIndexes(m_ctx.db);
    const QString old = versaoSistema;
    if (old == kBuild)
        return std::nullopt;

    m_ctx.messages.message(QStringLiteral("Clique em Ok para Atualizar a Versão...."));
    // The printer fix comes first so that its error returns before anything in the database has
    // changed.
    if (needsPrinterFix(old)) {
        if (FileError error = fixPrinter())
            return error;
    }
    if (needsIndexes(old)) {
        // The set is read again here because the one filled by ensureIndexes is local to that
        // call.
        QSet<QString> present = indexNames(m_ctx.db);
        createMissing(m_ctx.db, indexStatements(), present);
    }
    if (needsCompanyKey(old))
        m_ctx.db.execute(QStringLiteral("UPDATE empresa SET EMP_Codigo=:cCodigo"),
                         {{"cCodigo", QStringLiteral("001")}});

    QString error;
    if (!writeVersion(error)) {
        m_ctx.messages.warning(QStringLiteral("Não Consegui Alterar o Número da Versão, tente Novamente\rErro:  ") +
                               error);
        return std::nullopt;
    }
    m_ctx.messages.message(QStringLiteral("Versão Atualizada com Sucesso...."));
    // Both the caller's copy and the session are updated only after the version row was committed.
    versaoSistema = kBuild;
    m_ctx.session.versaoSistema = kBuild;
    return std::nullopt;
}

FileError SchemaUpgrade::fixPrinter()
{
    const QString path = WorkingFiles::find(m_workDir, WorkingFiles::kPrinter);
    // When no printer file is found there is nothing to fix, so the step counts as done.
    if (path.isEmpty())
        return std::nullopt; // the first showing creates it with the defaults afterwards
    FileRead<IniFile> file = IniFile::load(path);
    if (file.error)
        return file.error;
    file.contents.setValue(QStringLiteral("Impressora"), QStringLiteral("NroLin"), QStringLiteral("4"));
    return file.contents.save(path);
}

void SchemaUpgrade::ensureIndexes(Database &db)
{
    // They only make code allocation fast: one that cannot be made now (the
    // table held by another workstation, say) is tried again at the next start
    // and never stands in the way of the version step.
    QSet<QString> present;
    try {
        present = indexNames(db);
        // A DbError here returns before any drop, so redundant indexes are removed only once all
        // replacements were created.
        createMissing(db, allocationIndexStatements(), present);
        createMissing(db, queryIndexStatements(), present);
    } catch (const DbError &) {
        return;
    }
    // Only after their replacements exist; a drop refused now (the table in
    // use elsewhere) is tried again at the next start.
    try {
        dropPresent(db, redundantIndexes(), present);
    } catch (const DbError &) {
    }
}

QSet<QString> SchemaUpgrade::indexNames(Database &db)
{
    // TRIM strips the blank padding of the fixed-width name column. The flag filter keeps only
    // non-system indexes, with a null flag counting as 0.
    const ResultSet rows = db.select(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    QSet<QString> names;
    for (int r = 0; r < rows.size(); ++r)
        names.insert(rows.value(r, 0).toString());
    return names;
}

void SchemaUpgrade::dropPresent(Database &db, const QStringList &names, QSet<QString> &present)
{
    for (const QString &name : names)
        if (present.contains(name)) {
            db.execute(QStringLiteral("DROP INDEX ") + name); // a fixed name of this list, never typed text
            // Removing the name means a repeated name in the list, or a later call with the same
            // set, does not drop it twice.
            present.remove(name);
        }
}

void SchemaUpgrade::createMissing(Database &db, const QList<IndexStatement> &indexes, QSet<QString> &present)
{
    for (const IndexStatement &index : indexes)
        if (!present.contains(index.name)) {
            db.execute(index.createSql);
            present.insert(index.name);
        }
}

bool SchemaUpgrade::writeVersion(QString &error)
{
    try {
        // The UPDATE and the possible INSERT share one transaction, so the version row is either
        // fully written or left as it was.
        Transaction tx(m_ctx.db);
        const qint64 changed =
            m_ctx.db.execute(tx, QStringLiteral("Update Versao SET numero=:NumeroC"), {{"NumeroC", kBuild}});
        // A database whose version row went missing would otherwise "succeed"
        // without recording anything and upgrade again at every start.
        if (changed == 0)
            m_ctx.db.execute(tx, QStringLiteral("INSERT INTO Versao (Numero) VALUES (:NumeroC)"),
                             {{"NumeroC", kBuild}});
        tx.commit();
        return true;
    } catch (const DbError &e) {
        error = e.message(); // the transaction rolls back as it goes out of scope
        return false;
    }
}
