/*
 * Exercises the database layer against a fresh test database. Named parameters become positional
 * markers; text goes to WIN1252 and back; exact numerics, dates, times and nulls survive a round
 * trip; engine failures come back as DbError with a category and a message. Tests on DatabaseLayer
 * use the open db from DatabaseTest and run each statement either alone or inside an explicit
 * Transaction. The last test opens its own Database to check a failed open.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "db/NamedParameters.h"
#include "support/TestEnvironment.h"

#include <ibase.h>

namespace {

// Empty fixture that only gives these tests their own suite name on top of DatabaseTest's open db.
class DatabaseLayer : public DatabaseTest
{
};

TEST(NamedParametersTest, ReplacesNamesKeepsQuotedColonsAndRepeats)
{
    // The input has a colon in a single-quoted literal, in a double-quoted identifier, in a line
    // comment and in a block comment, and none of these is touched. Only the three bare :name
    // tokens become '?'. names lists nDesconto twice because it holds one entry per marker, in
    // marker order.
    const auto p = NamedParameters::parse(QStringLiteral(
        "Select ':x' as a, \"A:B\" From T Where A=:nDesconto and B=:cCodigo or C=:nDesconto -- :no\n/* :no */"));
    EXPECT_EQ(p.sql, QStringLiteral("Select ':x' as a, \"A:B\" From T Where A=? and B=? or C=? -- :no\n/* :no */"));
    EXPECT_EQ(p.names, (QStringList{"nDesconto", "cCodigo", "nDesconto"}));
}

TEST_F(DatabaseLayer, TextRoundTripsWin1252AndTrailingSpaces)
{
    // The samples are accented text with typographic punctuation, trailing blanks that a VARCHAR
    // must keep, characters WIN1252 has but Latin-1 lacks, and an empty QString.
    const QStringList samples = {QStringLiteral("São João – “ação” … €"), QStringLiteral("abc   "),
                                 QStringLiteral("ŠšŽžŸœŒ‰‹›†‡•˜™ƒ"), QString()};
    for (const QString &s : samples) {
        SCOPED_TRACE(s.toStdString());
        // Emptying the table first leaves exactly one row, so row 0 is always the sample just
        // written.
        db.execute(QStringLiteral("Delete From Clientes"));
        db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('1', :cNome)"), {{"cNome", s}});
        const auto rows = db.select(QStringLiteral("Select cli_nome From Clientes"));
        EXPECT_EQ(rows.value(0, "CLI_NOME").toString(), s);
    }
}

TEST_F(DatabaseLayer, CharColumnsKeepTheirPadding)
{
    // CCE_Op and CCE_Situ are CHAR(1), so the empty literal comes back as one blank; the layer
    // must not trim fixed-width text.
    db.execute(QStringLiteral("Insert Into CCE (CCE_CodInt, CCE_Op, CCE_Situ) Values (1, :c, '')"), {{"c", "P"}});
    const auto rows = db.select(QStringLiteral("Select CCE_Op, CCE_Situ From CCE"));
    EXPECT_EQ(rows.value(0, "cce_op").toString(), QStringLiteral("P"));
    EXPECT_EQ(rows.value(0, "cce_situ").toString(), QStringLiteral(" "));
}

// The character is named as typed (never upper-cased), one outside the basic
// plane whole, each with its code point.
TEST_F(DatabaseLayer, UnencodableCharacterIsAClearError)
{
    struct Case {
        QString typed;
        QString named;
    };
    // Each expected name is the first character WIN1252 cannot hold: ë in Zoë is encodable, so 日
    // is named. The emoji lies beyond U+FFFF and is named whole, not as two surrogate halves.
    const Case cases[] = {
        {QStringLiteral("Zoë 日本"), QStringLiteral("\"日\" (U+65E5)")},
        {QStringLiteral("Paweł"), QStringLiteral("\"ł\" (U+0142)")},
        {QStringLiteral("Pizza 🍕"), QStringLiteral("\"🍕\" (U+1F355)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        try {
            db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('1', :cNome)"),
                       {{"cNome", c.typed}});
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            EXPECT_EQ(e.category(), DbError::Category::Encoding);
            EXPECT_EQ(e.message(),
                      QStringLiteral("O caractere %1 não pode ser gravado no banco de dados (WIN1252)").arg(c.named));
        }
    }
    // None of the failed inserts left a row behind.
    EXPECT_TRUE(db.select(QStringLiteral("Select * From Clientes")).isEmpty());
}

TEST_F(DatabaseLayer, NumericScalesAreExact)
{
    struct Case {
        const char *quant;
        const char *valor;
        const char *min;
    };
    // Each value reaches the limit of 15 digits for its column's scale, for example
    // -999999999999.999 at scale 3 and fifteen nines at scale 0. The text must come back
    // unchanged, so 0.10 keeps its trailing zero and PRO_Quant keeps scale 3 even for 0.001.
    const Case cases[] = {{"1234.567", "-0.01", "0"},
                          {"-999999999999.999", "9999999999999.99", "-42"},
                          {"0.001", "0.10", "999999999999999"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quant);
        db.execute(QStringLiteral("Delete From Produtos"));
        db.execute(QStringLiteral(
                       "Insert Into Produtos (PRO_Codigo, PRO_Quant, PRO_PVenda, PRO_Min) Values ('1', :q, :v, :m)"),
                   {{"q", *Decimal::parse(c.quant, u'.')},
                    {"v", *Decimal::parse(c.valor, u'.')},
                    {"m", *Decimal::parse(c.min, u'.')}});
        const auto r = db.select(QStringLiteral("Select PRO_Quant, PRO_PVenda, PRO_Min From Produtos")).first();
        EXPECT_EQ(r.value("PRO_QUANT").toDecimal().toString(), QString::fromLatin1(c.quant));
        EXPECT_EQ(r.value("PRO_QUANT").toDecimal().scale(), 3);
        EXPECT_EQ(r.value("PRO_PVENDA").toDecimal().toString(), QString::fromLatin1(c.valor));
        EXPECT_EQ(r.value("PRO_MIN").toDecimal().toString(), QString::fromLatin1(c.min));
    }
}

TEST_F(DatabaseLayer, DatesTimesAndNulls)
{
    db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Data, PED_Hora, PED_DataS, PED_HoraS) Values ('1', "
                              ":d, :t, :dn, :tn)"),
               {{"d", QDate(2026, 2, 28)}, {"t", QTime(23, 59, 58, 120)}, {"dn", QDate()}, {"tn", SqlValue::null()}});
    const auto r = db.select(QStringLiteral("Select * From Pedidos")).first();
    EXPECT_EQ(r.value("PED_DATA").toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(r.value("PED_HORA").toTime(), QTime(23, 59, 58, 120));
    EXPECT_TRUE(r.value("PED_DATAS").isNull());
    EXPECT_TRUE(r.value("PED_HORAS").isNull());
    // PED_Total is never named in the insert, so it also reads back NULL.
    EXPECT_TRUE(r.value("PED_TOTAL").isNull());
}

TEST_F(DatabaseLayer, RepeatedParameterAndColonInLiteral)
{
    // One value binds both :nDesconto markers, and the colons inside 'hora: 10:30' stay literal
    // text.
    db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Desconto, PED_VDesc, PED_Obs) Values ('1', "
                              ":nDesconto, :nDesconto, 'hora: 10:30')"),
               {{"nDesconto", Decimal(250, 2)}});
    // The lookup gives the name in upper case and the value as 2.5 at scale 1, yet the row holding
    // 2.50 still matches. So parameter names match regardless of case, and decimals compare by
    // value.
    const auto r =
        db.select(QStringLiteral("Select * From Pedidos Where PED_Desconto = :nDesconto and PED_VDesc = :nDesconto"),
                  {{"NDESCONTO", Decimal(25, 1)}})
            .first();
    EXPECT_EQ(r.text("PED_OBS"), QStringLiteral("hora: 10:30"));
    EXPECT_EQ(r.value("PED_VDESC").toDecimal(), Decimal(250, 2));
}

TEST_F(DatabaseLayer, MissingParameterIsAnError)
{
    // No Params supply :cCodigo, so the call throws instead of running with an unbound marker.
    EXPECT_THROW(db.select(QStringLiteral("Select * From Clientes Where CLI_Codigo=:cCodigo")), DbError);
}

TEST_F(DatabaseLayer, RolledBackTransactionLeavesNothing)
{
    {
        // A Transaction destroyed without commit leaves nothing, just like an explicit rollback().
        // Only the third insert, committed, remains.
        Transaction tx(db);
        db.execute(tx, QStringLiteral("Insert Into Regioes (REG_Codigo) Values ('000001')"));
        // The uncommitted row is visible to a select run in the same tx.
        EXPECT_EQ(db.select(tx, QStringLiteral("Select * From Regioes")).size(), 1);
    } // destroyed uncommitted
    {
        Transaction tx(db);
        db.execute(tx, QStringLiteral("Insert Into Regioes (REG_Codigo) Values ('000002')"));
        tx.rollback();
    }
    EXPECT_TRUE(db.select(QStringLiteral("Select * From Regioes")).isEmpty());
    Transaction tx(db);
    // execute returns the number of rows affected, here 1.
    EXPECT_EQ(db.execute(tx, QStringLiteral("Insert Into Regioes (REG_Codigo) Values ('000003')")), 1);
    tx.commit();
    EXPECT_EQ(db.select(QStringLiteral("Select * From Regioes")).size(), 1);
}

// A read outside a save must not cost a write: what the engine says of the
// transaction while the statement runs in it.
TEST_F(DatabaseLayer, ReadOutsideASaveRunsReadOnlyReadCommitted)
{
    // A select with no Transaction reads its own transaction's row from the monitoring table; RO 1
    // means read-only.
    const auto rows = db.select(QStringLiteral("Select MON$READ_ONLY as RO, MON$ISOLATION_MODE as ISO "
                                               "From MON$TRANSACTIONS Where MON$TRANSACTION_ID = CURRENT_TRANSACTION"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("RO").toInt(), 1);
    EXPECT_EQ(rows.first().value("ISO").toInt(), 2); // read committed, record version

    // A select inside an explicit Transaction runs in it, and that transaction is read-write (RO
    // 0).
    Transaction save(db);
    const auto own = db.select(save, QStringLiteral("Select MON$READ_ONLY as RO From MON$TRANSACTIONS "
                                                    "Where MON$TRANSACTION_ID = CURRENT_TRANSACTION"));
    EXPECT_EQ(own.first().value("RO").toInt(), 0);
}

TEST_F(DatabaseLayer, ConstraintViolationCarriesFirebirdText)
{
    // Inserting the same code twice trips the primary key. The error keeps the SQLCODE (-803), the
    // GDS status code and the engine's English text, and it is classed as a constraint violation.
    db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo) Values ('0000000001')"));
    try {
        db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo) Values ('0000000001')"));
        FAIL();
    } catch (const DbError &e) {
        EXPECT_EQ(e.category(), DbError::Category::ConstraintViolation);
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_EQ(e.gdsCode(), isc_unique_key_violation);
        EXPECT_TRUE(e.message().contains(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"))) << e.what();
    }
}

TEST_F(DatabaseLayer, TooLongTextIsToldInPortuguese)
{
    try {
        // CLI_UF is VARCHAR(2), so three characters give a Portuguese message stating both
        // lengths.
        db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_UF) Values ('1', :c)"), {{"c", "SPX"}});
        FAIL();
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Texto maior do que o campo permite (cabem 2 caracteres, foram digitados 3)"));
    }
}

TEST(DatabaseOpen, MissingFileGivesFirebirdMessage)
{
    // A plain Database with no fixture; after a failed open it must report not open, and the
    // message must not be empty.
    Database db;
    try {
        db.open(QStringLiteral("/nonexistent/folder/vd.fdb"), Database::Engine::Embedded);
        FAIL();
    } catch (const DbError &e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(db.isOpen());
    }
}

} // namespace
