/*
 * Tests the text helpers of Funcoes and the functions that check permissions and write the audit
 * log against a real database. The three text tests each walk a table of inputs and expected
 * outputs through soNumeros, completaZeros or completaEspacos. The database tests use the
 * DatabaseTest members db, session, ctx, messages and clock, setting them before each call. The
 * grant helper inserts Permissoes rows directly, so temPermissao and permissionGate are judged
 * against known rows. gravaLog is checked against the caller's Transaction: its row stays only if
 * that transaction commits, and a database refusal reaches the caller as DbError.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "support/TestEnvironment.h"

namespace {

using Kind = MessageService::Kind;

TEST(FuncoesText, SoNumerosKeepsDigitsCommaAndMinus)
{
    struct Case {
        const char16_t *in;
        const char16_t *out;
    };
    // Dots, spaces, letters, currency signs and percent signs are dropped, while digits, commas
    // and minus signs stay where they were, so "R$ 1.234,56" becomes "1234,56"; "1-2,3,4" shows
    // that a minus or comma in an odd place is still kept.
    const Case cases[] = {
        {u"", u""},     {u"R$ 1.234,56", u"1234,56"}, {u"30,00%", u"30,00"},
        {u"-5", u"-5"}, {u"1,000", u"1,000"},         {u"R$ -0,50", u"-0,50"},
        {u"abc", u""},  {u" 12 . 3 ", u"123"},        {u"1-2,3,4", u"1-2,3,4"}, // order kept, nothing judged
    };
    for (const auto &c : cases) {
        // Names the input in a failure report, since every case runs inside one test.
        SCOPED_TRACE(QString::fromUtf16(c.in).toStdString());
        EXPECT_EQ(Funcoes::soNumeros(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
    }
}

TEST(FuncoesText, CompletaZerosFillsOnTheLeftNeverCuts)
{
    struct Case {
        const char *in;
        int width;
        const char *out;
    };
    // The width is a minimum: "42" at width 6 gets four zeros in front, while a text already at or
    // past the width, or any width of zero or below, comes back unchanged.
    const Case cases[] = {
        {"42", 6, "000042"},     {"1234567", 6, "1234567"}, {"123456", 6, "123456"}, {"", 8, "00000000"},
        {"7", 10, "0000000007"}, {"ab", 0, "ab"},           {"ab", -3, "ab"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Funcoes::completaZeros(QString::fromLatin1(c.in), c.width), QString::fromLatin1(c.out));
    }
}

TEST(FuncoesText, CompletaEspacosAlignsAndNeverCuts)
{
    using A = Funcoes::Align;
    struct Case {
        const char *in;
        int width;
        A align;
        const char *out;
    };
    // Spaces go on the side opposite the alignment: "abc" at width 5 gains two spaces after it for
    // Left and two before it for Right, and a longer text comes back whole under either alignment.
    const Case cases[] = {
        {"abc", 5, A::Left, "abc  "},     {"abc", 5, A::Right, "  abc"},     {"abc", 3, A::Left, "abc"},
        {"abcdef", 3, A::Left, "abcdef"}, {"abcdef", 3, A::Right, "abcdef"}, {"", 2, A::Left, "  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.in) + (c.align == A::Left ? " / left" : " / right"));
        EXPECT_EQ(Funcoes::completaEspacos(QString::fromLatin1(c.in), c.width, c.align), QString::fromLatin1(c.out));
    }
}

// Gives the database tests two helpers: one writes raw Permissoes rows and one counts LOG rows, so
// the tables are set up and inspected without going through Funcoes itself.
class FuncoesOnDatabase : public DatabaseTest
{
protected:
    void grant(const QString &user, const QString &module, const QString &ativo)
    {
        // Binds named parameters, so the module code reaches the column exactly as given, trailing
        // spaces included.
        db.execute(
            QStringLiteral("Insert Into Permissoes (PER_CodUser, PER_CodMod, PER_Ativo) "
                           "Values (:cUser, :cMod, :cAtivo)"),
            {{QStringLiteral("cUser"), user}, {QStringLiteral("cMod"), module}, {QStringLiteral("cAtivo"), ativo}});
    }
    // value(0, 0) is the single count cell of the result.
    qint64 logRows() { return db.select(QStringLiteral("Select Count(*) From LOG")).value(0, 0).toInt(); }
};

TEST_F(FuncoesOnDatabase, TemPermissaoOnlyForActiveS)
{
    // The rows cover an active grant, a refused grant, an empty flag, a code stored padded with
    // spaces, a code of fifteen characters, and a lower-case flag for a second user.
    grant(QStringLiteral("000001"), QStringLiteral("1.1"), QStringLiteral("S"));
    grant(QStringLiteral("000001"), QStringLiteral("1.2"), QStringLiteral("N"));
    grant(QStringLiteral("000001"), QStringLiteral("1.3"), QString());
    grant(QStringLiteral("000001"), QStringLiteral("1.4            "), QStringLiteral("S")); // stored filled
    grant(QStringLiteral("000001"), QStringLiteral("123456789012345"), QStringLiteral("S"));
    grant(QStringLiteral("000002"), QStringLiteral("2.1"), QStringLiteral("s"));

    struct Case {
        const char *user;
        const char *module;
        bool allowed;
    };
    // The "1.4" case matching its space-padded row shows that a short code still finds a row
    // stored filled to the column width.
    const Case cases[] = {
        {"000001", "1.1", true},
        {"000001", "1.2", false},
        {"000001", "1.3", false},
        {"000001", "1.4", true},
        {"000001", "6", false},              // no row
        {"000002", "1.1", false},            // another user's row
        {"000002", "2.1", false},            // only an upper-case S counts
        {"000001", "123456789012345", true}, // 15 characters: unchanged
        {"", "1.1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.module);
        EXPECT_EQ(Funcoes::temPermissao(db, QString::fromLatin1(c.user), QString::fromLatin1(c.module)), c.allowed);
    }
}

TEST_F(FuncoesOnDatabase, GateAppliesOnlyWithBothSwitchesOn)
{
    grant(QStringLiteral("000001"), QStringLiteral("1.1"), QStringLiteral("S"));
    session.codUsuario = QStringLiteral("000001");

    struct Case {
        const char *login;
        const char *permissao;
        const char *module;
        bool allowed;
    };
    // Only the pair of upper-case switches with module "6" denies, because user 000001 has a grant
    // for "1.1" but no row for "6".
    const Case cases[] = {
        {"N", "N", "6", true},  {"S", "N", "6", true},   {"N", "S", "6", true}, // login off: no user, every gate allows
        {"S", "S", "6", false}, {"S", "S", "1.1", true}, {"s", "S", "6", true}, // only an upper-case S switches on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.login) + c.permissao + " " + c.module);
        // Cleared on each pass, so showedOnly and isEmpty judge only this call's messages.
        messages.clear();
        session.confLogin = QString::fromLatin1(c.login);
        session.confPermissao = QString::fromLatin1(c.permissao);
        EXPECT_EQ(Funcoes::permissionGate(ctx, QString::fromLatin1(c.module)),
                  c.allowed ? Funcoes::Gate::Allowed : Funcoes::Gate::Denied);
        if (c.allowed)
            EXPECT_TRUE(messages.shown().isEmpty());
        else
            EXPECT_TRUE(
                messages.showedOnly(Kind::Warning, QStringLiteral("Usuário Sem Permissão para Entrar nesse Módulo")));
    }
}

TEST_F(FuncoesOnDatabase, GateWithLongModuleCodePassesItUnchanged)
{
    grant(QStringLiteral("000001"), QStringLiteral("123456789012345"), QStringLiteral("S"));
    session.codUsuario = QStringLiteral("000001");
    session.confLogin = session.confPermissao = QStringLiteral("S");
    // Fifteen characters match the granted row exactly, so the gate allows the module without
    // showing anything.
    EXPECT_EQ(Funcoes::permissionGate(ctx, QStringLiteral("123456789012345")), Funcoes::Gate::Allowed);
    EXPECT_TRUE(messages.shown().isEmpty());
    // Wider than the column: not cut to fit (which would match the row above);
    // the database refuses the text: the gate fails with the database's error
    // shown, not the refusal's warning.
    EXPECT_EQ(Funcoes::permissionGate(ctx, QStringLiteral("1234567890123456")), Funcoes::Gate::Failed);
    // A single Error message is what tells Failed apart from the Warning that a plain denial
    // shows.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, Kind::Error);
}

TEST_F(FuncoesOnDatabase, GravaLogGoesWithItsTransaction)
{
    session.confLog = QStringLiteral("S");
    session.codUsuario = QStringLiteral("000007");
    // A fixed clock makes the stored LOG_Data and LOG_Hora known in advance.
    clock.set(QDateTime(QDate(2026, 3, 4), QTime(21, 15, 30)));
    {
        // The transaction leaves scope without a commit; a count of zero afterwards shows that
        // gravaLog writes through tx and does not commit by itself.
        Transaction tx(db);
        Funcoes::gravaLog(ctx, tx, AuditEvent::NovoPedido + QStringLiteral("00000001"));
        // not committed: rolled back with the caller's change
    }
    EXPECT_EQ(logRows(), 0);

    {
        Transaction tx(db);
        Funcoes::gravaLog(ctx, tx, AuditEvent::PedidoSaiuEntrega + QStringLiteral("00000002"));
        tx.commit();
    }
    const ResultSet rows = db.select(QStringLiteral("Select * From LOG"));
    ASSERT_EQ(rows.size(), 1);
    const Row row = rows.first();
    EXPECT_EQ(row.text(QStringLiteral("LOG_CodUser")), QStringLiteral("000007"));
    // The stored description is the AuditEvent text followed by the number that was passed in.
    EXPECT_EQ(row.text(QStringLiteral("LOG_Descricao")),
              QStringLiteral("Alterado Ped. para Saiu par Entrega:00000002"));
    EXPECT_EQ(row.value(QStringLiteral("LOG_Data")).toDate(), QDate(2026, 3, 4));
    EXPECT_EQ(row.value(QStringLiteral("LOG_Hora")).toTime(), QTime(21, 15, 30));
}

TEST_F(FuncoesOnDatabase, GravaLogWritesNothingUnlessSwitchIsS)
{
    // The empty switch and lower-case "s" both count as off. Each pass commits, so a zero count
    // means nothing was written, not that a row was rolled back.
    for (const char *sw : {"N", "", "s"}) {
        SCOPED_TRACE(sw);
        session.confLog = QString::fromLatin1(sw);
        Transaction tx(db);
        Funcoes::gravaLog(ctx, tx, AuditEvent::CadastroCliente + QStringLiteral("0000000001"));
        tx.commit();
    }
    EXPECT_EQ(logRows(), 0);
}

TEST_F(FuncoesOnDatabase, GravaLogFailureReachesTheCaller)
{
    // Logging is switched on so that gravaLog actually tries the insert.
    session.confLog = QStringLiteral("S");
    Transaction tx(db);
    // Longer than LOG_DESCRICAO holds.
    EXPECT_THROW(Funcoes::gravaLog(ctx, tx, QString(51, u'x')), DbError);
}

} // namespace
