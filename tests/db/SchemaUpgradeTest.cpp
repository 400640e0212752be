/*
 * Tests that SchemaUpgrade::runIfNeeded brings an old database, and the vd.ini beside it, up to
 * the build's version. Each test starts from the DatabaseTest fixture's fresh database and makes
 * it look old with makeOld, or with direct DROP and CREATE statements. It then calls runIfNeeded
 * with a version string that the call may overwrite. The helpers read the results back: the Versao
 * row, the company key, whether an index exists and the bytes of vd.ini. The boxes the upgrade
 * shows are recorded by messages and compared in order.
 */
#include "context/IniFile.h"
#include "db/SchemaUpgrade.h"
#include "support/TestEnvironment.h"

#include <QFile>

namespace {

using Kind = MessageService::Kind;

// The version that every completed upgrade must leave in three places: the argument,
// session.versaoSistema and the Versao row.
const QString kBuild = QString::fromLatin1(Session::kBuildVersion);
// The two boxes a completed upgrade records, prompt first and then success; a run with nothing to
// do records none.
const QList<ScriptedMessages::Shown> kSuccessBoxes{
    {Kind::Message, QStringLiteral("Clique em Ok para Atualizar a Versão....")},
    {Kind::Message, QStringLiteral("Versão Atualizada com Sucesso....")},
};
// Indexes an old database lacks before the upgrade (two of the version's own
// list and one descending allocation index).
const QStringList kDropped{"IDX_PEDIDOS_2", "IDX_REGIOES_2", "IDX_CLIENTES_CODIGO_DESC"};
// The vd.ini text the tests write before upgrading; cases expect it either untouched or with
// NroLin rewritten from 8 to 4.
const QByteArray kOldVdIni = "[Impressora]\r\nTipoI=1\r\nOBS=S\r\nNroLin=8\r\n";

class SchemaUpgradeTest : public DatabaseTest
{
protected:
    // Makes the fresh database look like one left by an older program.
    void makeOld(const QString &version)
    {
        // Nulling EMP_Codigo lets each case tell, by whether the key reads "001" afterwards, if
        // the step that fills it ran.
        for (const QString &index : kDropped)
            db.execute(QStringLiteral("DROP INDEX ") + index);
        db.execute(QStringLiteral("UPDATE Versao SET Numero=:cNumero"), {{"cNumero", version}});
        db.execute(QStringLiteral("UPDATE Empresa SET EMP_Codigo=NULL"));
    }
    void writeVdIni()
    {
        QFile f(QStringLiteral("vd.ini"));
        // A fatal assertion here returns only from this helper, not from the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOldVdIni);
    }
    bool hasIndex(const QString &name)
    {
        // True when Firebird's index catalogue has at least one row with this exact name.
        return !db.select(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_NAME=:cNome"),
                          {{"cNome", name}})
                    .isEmpty();
    }
    QString storedVersion() { return db.select(QStringLiteral("Select * From Versao")).first().text("Numero"); }
    QString companyKey() { return db.select(QStringLiteral("Select * From Empresa")).first().text("EMP_Codigo"); }
    QByteArray vdIni()
    {
        QFile f(QStringLiteral("vd.ini"));
        // Yields an empty array when the file is absent, which is what cases with an empty
        // vdIniAfter expect.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SchemaUpgradeTest, EachVersionGroupGetsItsSteps)
{
    struct Case {
        QString version;
        bool withVdIni;
        QByteArray vdIniAfter; // empty: no vd.ini afterwards
        bool indexes;
        bool companyKey;
    };
    // Expected vd.ini after upgrading from the earliest versions: only NroLin changes, from 8 to
    // 4.
    const QByteArray fixed = "[Impressora]\r\nTipoI=1\r\nOBS=S\r\nNroLin=4\r\n";
    // Traced examples: "1.0.1-11082006" with vd.ini gets the rewritten file, both indexes and key
    // "001". "1.0.5-31072008" keeps vd.ini but gets the indexes and the key. "1.1.2-08072011" gets
    // only the key. The trailing-space, "1.1.4-06022011" and empty versions get none of these, yet
    // all still end at kBuild.
    const std::vector<Case> cases{
        {"1.0.1-11082006", true, fixed, true, true},        {"1.0.1-11082006", false, {}, true, true},
        {"1.0.2-24112006", true, fixed, true, true},        {"1.0.5-31072008", true, kOldVdIni, true, true},
        {"1.0.7-30062009", false, {}, true, true},          {"1.1.2-08072011", true, kOldVdIni, false, true},
        {"1.0.5-31072008 ", true, kOldVdIni, false, false}, // not a known version: every character counts
        {"1.1.4-06022011", true, kOldVdIni, false, false},  {"", true, kOldVdIni, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("version \"" + c.version + "\"" + (c.withVdIni ? " with vd.ini" : "")).toStdString());
        // Calling the fixture's teardown and setup by hand gives each loop iteration its own
        // database, so one case's changes cannot leak into the next.
        TearDown(); // a fresh database for each case
        SetUp();
        messages.clear();
        // Removes any vd.ini left by the previous case, because cases without one expect no file
        // afterwards.
        QFile::remove(QStringLiteral("vd.ini"));
        makeOld(c.version);
        if (c.withVdIni)
            writeVdIni();

        // runIfNeeded takes the version by reference and replaces it on success, so a copy keeps
        // c.version intact for the trace.
        QString versao = c.version;
        SchemaUpgrade(ctx).runIfNeeded(versao);

        EXPECT_EQ(messages.shown(), kSuccessBoxes);
        EXPECT_EQ(versao, kBuild);
        EXPECT_EQ(session.versaoSistema, kBuild);
        EXPECT_EQ(storedVersion(), kBuild);
        EXPECT_EQ(vdIni(), c.vdIniAfter);
        EXPECT_EQ(hasIndex("IDX_PEDIDOS_2"), c.indexes);
        EXPECT_EQ(hasIndex("IDX_REGIOES_2"), c.indexes);
        EXPECT_TRUE(hasIndex("IDX_CLIENTES_CODIGO_DESC")); // needed by code allocation on every database
        // A NULL EMP_Codigo reads back as an empty QString.
        EXPECT_EQ(companyKey(), c.companyKey ? QStringLiteral("001") : QString());
    }
}

TEST_F(SchemaUpgradeTest, CurrentVersionShowsNothingAndChangesNothing)
{
    // The key is nulled and vd.ini written only so the test can prove that a current version
    // leaves both untouched.
    db.execute(QStringLiteral("UPDATE Empresa SET EMP_Codigo=NULL"));
    writeVdIni();
    QString versao = kBuild;
    SchemaUpgrade(ctx).runIfNeeded(versao);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(companyKey(), QString());
    EXPECT_EQ(vdIni(), kOldVdIni);
}

// A current database made without the allocation indexes gets them; one that
// cannot be made does not stop the upgrade.
TEST_F(SchemaUpgradeTest, AllocationIndexesAreBestEffortOnAnyVersion)
{
    // The allocation and query indexes are checked even when the version is already current, and
    // they are re-created silently.
    db.execute(QStringLiteral("DROP INDEX IDX_CLIENTES_CODIGO_DESC"));
    db.execute(QStringLiteral("DROP INDEX IDX_CCE_DOC"));
    QString versao = kBuild;
    SchemaUpgrade(ctx).runIfNeeded(versao);
    EXPECT_TRUE(hasIndex("IDX_CLIENTES_CODIGO_DESC"));
    EXPECT_TRUE(hasIndex("IDX_CCE_DOC")); // the ledgers' query indexes likewise
    EXPECT_TRUE(messages.shown().isEmpty());

    // Without table CCE its index cannot be created; the upgrade from an older version must still
    // finish and store kBuild.
    db.execute(QStringLiteral("DROP TABLE CCE"));
    versao = QStringLiteral("1.1.2-01012011");
    SchemaUpgrade(ctx).runIfNeeded(versao);
    EXPECT_EQ(messages.shown(), kSuccessBoxes);
    EXPECT_EQ(versao, kBuild);
    EXPECT_EQ(storedVersion(), kBuild);
}

TEST_F(SchemaUpgradeTest, DateOnlyLedgerIndexesOfOldDatabasesAreDropped)
{
    // Plants the date-only ledger indexes that an old database may carry; runIfNeeded must drop
    // every name in redundantIndexes() and keep the DATA_CODINT ones.
    db.execute(QStringLiteral("CREATE INDEX IDX_CCE_DATA ON CCE (CCE_DATA)"));
    db.execute(QStringLiteral("CREATE INDEX IDX_CAIXA_DATA ON CAIXA (CAI_DATA)"));
    QString versao = kBuild;
    SchemaUpgrade(ctx).runIfNeeded(versao);
    for (const QString &name : SchemaUpgrade::redundantIndexes())
        EXPECT_FALSE(hasIndex(name)) << name.toStdString();
    EXPECT_TRUE(hasIndex("IDX_CCE_DATA_CODINT"));
    EXPECT_TRUE(hasIndex("IDX_CAIXA_DATA_CODINT"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // Already gone (every new database): nothing to do, nothing reported.
    SchemaUpgrade(ctx).runIfNeeded(versao);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SchemaUpgradeTest, RunningAgainCreatesOnlyTheMissingIndexes)
{
    // After the first run, every statement in indexStatements() must have produced its index.
    makeOld(QStringLiteral("1.0.3-25032008"));
    QString versao = QStringLiteral("1.0.3-25032008");
    SchemaUpgrade(ctx).runIfNeeded(versao);
    for (const SchemaUpgrade::IndexStatement &index : SchemaUpgrade::indexStatements())
        EXPECT_TRUE(hasIndex(index.name)) << index.name.toStdString();

    // A second run over a database that already has them all (as after an
    // interrupted upgrade) must not try to create any of them again.
    db.execute(QStringLiteral("UPDATE Versao SET Numero='1.0.3-25032008'"));
    messages.clear();
    versao = QStringLiteral("1.0.3-25032008");
    SchemaUpgrade(ctx).runIfNeeded(versao);
    EXPECT_EQ(messages.shown(), kSuccessBoxes);
    EXPECT_EQ(versao, kBuild);
}

// A BEFORE UPDATE trigger on Versao raises an exception, so only the step that writes the version
// fails.
TEST_F(SchemaUpgradeTest, AFailingVersionStepWarnsRollsBackAndKeepsTheOldVersion)
{
    makeOld(QStringLiteral("1.1.1-01072011"));
    db.execute(QStringLiteral("CREATE EXCEPTION E_VERSAO_BLOQUEADA 'versao bloqueada'"));
    db.execute(QStringLiteral("CREATE TRIGGER TRG_VERSAO_BLOQUEADA FOR Versao BEFORE UPDATE AS "
                              "BEGIN EXCEPTION E_VERSAO_BLOQUEADA; END"));
    session.versaoSistema = QStringLiteral("1.1.1-01072011");

    QString versao = QStringLiteral("1.1.1-01072011");
    SchemaUpgrade(ctx).runIfNeeded(versao);

    // Exactly two boxes: the prompt, then a warning in place of the success box.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0],
              (ScriptedMessages::Shown{Kind::Message, QStringLiteral("Clique em Ok para Atualizar a Versão....")}));
    // The fixed text, then the database's own reason.
    EXPECT_EQ(messages.shown()[1].kind, Kind::Warning);
    EXPECT_TRUE(messages.shown()[1].text.startsWith(
        QStringLiteral("Não Consegui Alterar o Número da Versão, tente Novamente\rErro:  ")));
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("versao bloqueada")))
        << messages.shown()[1].text.toStdString();
    EXPECT_EQ(versao, QStringLiteral("1.1.1-01072011"));
    EXPECT_EQ(session.versaoSistema, QStringLiteral("1.1.1-01072011"));
    EXPECT_EQ(storedVersion(), QStringLiteral("1.1.1-01072011"));
    // The company key was filled although the version write failed.
    EXPECT_EQ(companyKey(), QStringLiteral("001")); // the earlier steps committed on their own
}

TEST_F(SchemaUpgradeTest, AMissingVersionRowIsWrittenRatherThanReportedAsDone)
{
    // With no Versao row and an empty version string, the upgrade must insert the row rather than
    // report success without writing.
    db.execute(QStringLiteral("DELETE FROM Versao"));
    QString versao;
    SchemaUpgrade(ctx).runIfNeeded(versao);
    EXPECT_EQ(messages.shown(), kSuccessBoxes);
    EXPECT_EQ(storedVersion(), kBuild);
}

TEST_F(SchemaUpgradeTest, StatementsAreTheQuotedOnesAndAllocationIndexesAreRead)
{
    const auto &list = SchemaUpgrade::indexStatements();
    // indexStatements() has 20 entries and allocationIndexStatements() has 12; the checks pin the
    // first, the thirteenth (index 12) and the last entry.
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.first().createSql, QStringLiteral("CREATE INDEX \"IDX_PEDIDOS_1\" ON \"PEDIDOS\"(\"PED_CODIGO\");"));
    EXPECT_EQ(list.at(12).createSql,
              QStringLiteral("CREATE INDEX \"IDX_IPEDIDOS_2\" ON \"IPEDIDOS\"(\"IPD_CODPED\", \"IPD_CODPRO\");"));
    EXPECT_EQ(list.last().name, QStringLiteral("IDX_REGIOES_2"));
    EXPECT_EQ(SchemaUpgrade::allocationIndexStatements().size(), 12); // nine for allocation, three for queries
}

} // namespace
