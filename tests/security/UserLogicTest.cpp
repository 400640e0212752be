/*
 * Tests UserLogic, the logic behind the user data window, in the modes Inclui, Altera, Exclui and
 * Consulta. Each helper builds a fresh UserLogic and calls open(mode, code) and prepare before
 * setting fields, then save, or remove when deleting. Adding a user writes the Usuarios row, one
 * granted Permissoes row per ModuleCodes::table() entry and one Log line, and any failing part
 * rolls back all of it. The tests cover validation order, the guards that keep an active user, the
 * password only being shown for changes, code conflicts, and two connections deactivating users at
 * once.
 */
#include "SecurityTestSupport.h"
#include "security/ModuleCodes.h"
#include "security/UserLogic.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <thread>

namespace {

using Kind = MessageService::Kind;

class UserLogicTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // confLog "S" makes each write add an audit line, and 000001 is the logged-in user even
        // before that row exists.
        session.confLog = QStringLiteral("S");
        session.codUsuario = QStringLiteral("000001");
    }
    // Adds a user through the data window's logic, as "Inclui" does.
    RecordSaveResult add(const QString &nome, bool ativo = true)
    {
        UserLogic logic(ctx);
        logic.open(Modo::Inclui, {});
        logic.prepare();
        logic.proposeCode();
        fill(logic, nome, nome.left(10), QStringLiteral("pw"), QStringLiteral("pw"));
        logic.setAtivo(ativo);
        return logic.save();
    }
    static void fill(UserLogic &logic, const QString &nome, const QString &login, const QString &senha,
                     const QString &senha2)
    {
        logic.setField(QStringLiteral("USU_NOME"), nome);
        logic.setField(QStringLiteral("USU_LOGIN"), login);
        logic.setField(QStringLiteral("USU_SENHA"), senha);
        logic.setField(QStringLiteral("USU_SENHA2"), senha2);
    }
    // Exclui goes through remove and every other mode through save; change runs after prepare, as
    // a user's edits would.
    RecordSaveResult edit(Modo modo, const QString &code, const std::function<void(UserLogic &)> &change = {})
    {
        UserLogic logic(ctx);
        logic.open(modo, code);
        logic.prepare();
        if (change)
            change(logic);
        return modo == Modo::Exclui ? logic.remove() : logic.save();
    }
    int count(const QString &sql, const QString &code)
    {
        // Reads the first column of the first row, so it suits Count(*) queries bound to :c.
        return int(db.select(sql, {{"c", code}}).value(0, 0).toInt());
    }
    int permissionRows(const QString &code)
    {
        return count(QStringLiteral("Select Count(*) From Permissoes Where PER_CodUser = :c"), code);
    }
    int logLines(const QString &prefix)
    {
        return count(QStringLiteral("Select Count(*) From Log Where LOG_Descricao = :c"), prefix);
    }
};

// One user row, one permission row per module code, all granted, and one audit line credited to
// the session user.
TEST_F(UserLogicTest, AddingWritesTheUserItsFiftyFourGrantedRowsAndOneAuditLine)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved);
    EXPECT_TRUE(messages.shown().isEmpty());
    const auto u = db.select(QStringLiteral("Select * From Usuarios")).first();
    EXPECT_EQ(u.text("USU_CODIGO"), QStringLiteral("000001"));
    EXPECT_EQ(u.text("USU_ATIVO"), QStringLiteral("A"));
    EXPECT_EQ(u.value("USU_DCAD").toDate(), clock.today());

    const auto rows = db.select(QStringLiteral("Select PER_CodMod, PER_Descricao, PER_Ativo From Permissoes "
                                               "Where PER_CodUser = '000001'"));
    // Expected rows come from ModuleCodes::table(), padded to 13 and 50 characters as the stored
    // columns read back; both lists are sorted because the query gives no order.
    const auto &table = ModuleCodes::table();
    ASSERT_EQ(rows.size(), 54);
    QStringList stored, expected;
    for (int i = 0; i < rows.size(); ++i) {
        stored << rows.row(i).text("PER_CODMOD") + u'|' + rows.row(i).text("PER_DESCRICAO") + u'|' +
                      rows.row(i).text("PER_ATIVO");
        expected << table[size_t(i)].code.leftJustified(13) + u'|' + table[size_t(i)].description.leftJustified(50) +
                        QStringLiteral("|S");
    }
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(logLines(QStringLiteral("Inclusão de Usuário.:000001")), 1);
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From Log Where LOG_CodUser = :c"), QStringLiteral("000001")), 1);

    // The second user gets its own full set of 54 rows.
    ASSERT_TRUE(add(QStringLiteral("Bia")).saved);
    EXPECT_EQ(permissionRows(QStringLiteral("000002")), 54);
}

TEST_F(UserLogicTest, ACodeReusedAfterADeleteGetsACleanSet)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved);
    ASSERT_TRUE(add(QStringLiteral("Bia")).saved);
    db.execute(QStringLiteral("Update Permissoes Set PER_Ativo = 'N' Where PER_CodUser = '000002'"));
    ASSERT_TRUE(edit(Modo::Exclui, QStringLiteral("000002")).saved);
    // The delete leaves that code's permission rows, all revoked.
    EXPECT_EQ(permissionRows(QStringLiteral("000002")), 54); // left in place by the delete

    // Adding again reuses 000002 and replaces the old rows, so none stays revoked.
    ASSERT_TRUE(add(QStringLiteral("Caio")).saved); // receives 000002 again
    EXPECT_EQ(permissionRows(QStringLiteral("000002")), 54);
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From Permissoes Where PER_CodUser = :c And PER_Ativo = 'N'"),
                    QStringLiteral("000002")),
              0);
}

TEST_F(UserLogicTest, ValidationInOrderLeavesEverythingAsTyped)
{
    struct Case {
        const char *nome, *login, *senha, *senha2;
        QString warning;
        UserLogic::Field focus;
    };
    // Each case fails at the first rule it breaks: blank name, blank login, blank password,
    // passwords that differ; blanks made of spaces count as empty.
    const Case cases[] = {
        {"  ", "x", "p", "p", UserLogic::kNomeVazio, UserLogic::Field::Nome},
        {"Ana", " ", "", "", UserLogic::kLoginVazio, UserLogic::Field::Login},
        {"Ana", "ana", "  ", "  ", UserLogic::kSenhaVazia, UserLogic::Field::Senha},
        {"Ana", "ana", "abc", "abd", UserLogic::kSenhasDiferentes, UserLogic::Field::Senha},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        messages.clear();
        UserLogic logic(ctx);
        logic.open(Modo::Inclui, {});
        logic.prepare();
        fill(logic, QString::fromLatin1(c.nome), QString::fromLatin1(c.login), QString::fromLatin1(c.senha),
             QString::fromLatin1(c.senha2));
        EXPECT_FALSE(logic.save().saved);
        // refusedAt names the field the window should focus.
        EXPECT_EQ(logic.refusedAt(), c.focus);
        EXPECT_TRUE(messages.showedOnly(Kind::Warning, c.warning));
        // Nothing typed is cleared by a refused save.
        EXPECT_EQ(logic.field(QStringLiteral("USU_SENHA2")), QString::fromLatin1(c.senha2));
    }
    EXPECT_TRUE(db.select(QStringLiteral("Select USU_Codigo From Usuarios")).isEmpty());
}

TEST_F(UserLogicTest, NobodyCanLockEveryoneOut)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved);         // 000001, the logged-in user
    ASSERT_TRUE(add(QStringLiteral("Bia")).saved);         // 000002
    // The third user is inactive, so it does not count toward keeping an active user.
    ASSERT_TRUE(add(QStringLiteral("Caio"), false).saved); // 000003, inactive
    const auto deactivate = [](UserLogic &l) { l.setAtivo(false); };
    struct Case {
        const char *what;
        std::function<RecordSaveResult()> run;
        QString refusal;
    };
    const Case refused[] = {
        {"delete itself", [&] { return edit(Modo::Exclui, QStringLiteral("000001")); }, UserLogic::kProprioExclui},
        {"deactivate itself", [&] { return edit(Modo::Altera, QStringLiteral("000001"), deactivate); },
         UserLogic::kProprioInativa},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_FALSE(c.run().saved);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, c.refusal));
    }
    // Both refusals leave the two active users active.
    EXPECT_EQ(db.select(QStringLiteral("Select USU_Codigo From Usuarios Where USU_Ativo = 'A'")).size(), 2);

    // Without a login (nobody logged in), the last active user is still kept.
    session.codUsuario.clear();
    messages.clear();
    // With nobody logged in, deactivating 000001 is allowed while 000002 is still active.
    EXPECT_TRUE(edit(Modo::Altera, QStringLiteral("000001"), deactivate).saved);
    const Case last[] = {
        {"deactivate the last", [&] { return edit(Modo::Altera, QStringLiteral("000002"), deactivate); },
         UserLogic::kUltimoInativa},
        {"delete the last", [&] { return edit(Modo::Exclui, QStringLiteral("000002")); }, UserLogic::kUltimoExclui},
    };
    for (const Case &c : last) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_FALSE(c.run().saved);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, c.refusal));
    }
    EXPECT_EQ(db.select(QStringLiteral("Select USU_Codigo From Usuarios Where USU_Ativo = 'A'")).size(), 1);
    // Inactive users are deleted and changed freely.
    messages.clear();
    EXPECT_TRUE(edit(Modo::Altera, QStringLiteral("000003"), [](UserLogic &l) {
                    l.setField(QStringLiteral("USU_NOME"), QStringLiteral("C"));
                }).saved);
    EXPECT_TRUE(edit(Modo::Exclui, QStringLiteral("000003")).saved);
    EXPECT_TRUE(messages.shown().isEmpty());
    // Only the delete that succeeded writes an audit line.
    EXPECT_EQ(logLines(QStringLiteral("Exclusão de Usuário.:000003")), 1);
    EXPECT_EQ(logLines(QStringLiteral("Exclusão de Usuário.:000002")), 0);
}

// The others turn inactive between the check and the write (a trigger stands in
// for the workstation that does it): the write itself finds no other active
// user, is refused and leaves every row and the audit log as they were.
TEST_F(UserLogicTest, TheLastActiveUserRefusedInsideTheWriteLeavesEverythingAsItWas)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved); // 000001
    ASSERT_TRUE(add(QStringLiteral("Bia")).saved); // 000002
    session.codUsuario.clear();
    // After any update or delete of a user, the trigger deactivates every other active user, so
    // the write's own check finds none left.
    db.execute(
        QStringLiteral("Create Trigger OUTROS_INATIVOS For Usuarios After Delete or Update As Begin "
                       "Update Usuarios Set USU_Ativo = 'I' Where USU_Ativo = 'A' and USU_Codigo <> old.USU_Codigo; "
                       "End"));
    const QStringList logBefore = auditLines();
    struct Case {
        const char *what;
        std::function<RecordSaveResult()> run;
        QString failure;
        QString refusal;
    };
    const Case cases[] = {
        {"delete", [&] { return edit(Modo::Exclui, QStringLiteral("000002")); },
         QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  "), UserLogic::kUltimoExclui},
        {"deactivate",
         [&] { return edit(Modo::Altera, QStringLiteral("000002"), [](UserLogic &l) { l.setAtivo(false); }); },
         QStringLiteral("Não Consegui Alterar, Tente Novamente !\rErro:  "), UserLogic::kUltimoInativa},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_FALSE(c.run().saved);
        // The message joins the fixed failure prefix and the refusal text.
        EXPECT_TRUE(messages.showedOnly(Kind::Warning, c.failure + c.refusal));
        const auto rows = db.select(QStringLiteral("Select USU_Codigo, USU_Ativo From Usuarios Order By USU_Codigo"));
        ASSERT_EQ(rows.size(), 2);
        // Both users read "A" again, so the trigger's update was undone along with the write.
        EXPECT_EQ(rows.row(0).text("USU_ATIVO") + rows.row(1).text("USU_ATIVO"), QStringLiteral("AA"));
        EXPECT_EQ(auditLines(), logBefore);
        EXPECT_EQ(permissionRows(QStringLiteral("000002")), 54);
    }
}

TEST_F(UserLogicTest, ThePasswordIsReadOnlyToBeChanged)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved);
    // The password is loaded into both fields only in Altera; Consulta and Exclui leave them
    // empty.
    for (const Modo modo : {Modo::Consulta, Modo::Exclui, Modo::Altera}) {
        SCOPED_TRACE(RecordMode::toText(modo).toStdString());
        UserLogic logic(ctx);
        logic.open(modo, QStringLiteral("000001"));
        logic.prepare();
        EXPECT_EQ(logic.field(QStringLiteral("USU_NOME")), QStringLiteral("Ana"));
        EXPECT_TRUE(logic.ativo());
        const QString expected = modo == Modo::Altera ? QStringLiteral("pw") : QString();
        EXPECT_EQ(logic.field(QStringLiteral("USU_SENHA")), expected);
        EXPECT_EQ(logic.field(QStringLiteral("USU_SENHA2")), expected);
    }
}

TEST_F(UserLogicTest, ChangeAndFailuresRollBackTheWhole)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved);
    // The password is stored with its trailing space, as typed.
    EXPECT_TRUE(edit(Modo::Altera, QStringLiteral("000001"), [](UserLogic &l) {
                    fill(l, QStringLiteral("Ana"), QStringLiteral("anab"), QStringLiteral("nova "),
                         QStringLiteral("nova "));
                }).saved);
    const auto u = db.select(QStringLiteral("Select USU_Login, USU_Senha From Usuarios")).first();
    EXPECT_EQ(u.text("USU_LOGIN") + u'|' + u.text("USU_SENHA"), QStringLiteral("anab|nova "));
    EXPECT_EQ(logLines(QStringLiteral("Alteração de Usuário.:000001")), 1);

    db.execute(QStringLiteral("Create Exception LOG_CHEIO 'log cheio'"));
    // Failing the audit insert makes the whole add fail: no second user and no permission rows for
    // 000002.
    db.execute(QStringLiteral("Create Trigger LOG_RECUSA For Log Before Insert As Begin Exception LOG_CHEIO; End"));
    messages.clear();
    EXPECT_FALSE(add(QStringLiteral("Bia")).saved);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(
        messages.shown().front().text.startsWith(QStringLiteral("Não Consegui Incluir, Tente Novamente !\rErro:  ")));
    EXPECT_EQ(db.select(QStringLiteral("Select USU_Codigo From Usuarios")).size(), 1);
    EXPECT_EQ(permissionRows(QStringLiteral("000002")), 0);

    // Deleted by another workstation after it was shown: reported, not a success.
    insertUser(db, "000005", "eva");
    UserLogic logic(ctx);
    logic.open(Modo::Exclui, QStringLiteral("000005"));
    logic.prepare();
    // The row is removed after prepare has loaded it, so remove must report the missing row.
    db.execute(QStringLiteral("Delete From Usuarios Where USU_Codigo = '000005'"));
    messages.clear();
    EXPECT_FALSE(logic.remove().saved);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(
        messages.shown().front().text.startsWith(QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  ")));
}

TEST_F(UserLogicTest, ACodeTakenMeanwhileGivesTheNextOne)
{
    UserLogic logic(ctx);
    logic.open(Modo::Inclui, {});
    logic.prepare();
    EXPECT_EQ(logic.proposeCode(), QStringLiteral("000001"));
    // The proposed code is taken before saving; save takes 000002 instead and says so.
    insertUser(db, "000001", "outra"); // another workstation
    fill(logic, QStringLiteral("ana"), QStringLiteral("ana"), QStringLiteral("pw"), QStringLiteral("pw"));
    ASSERT_TRUE(logic.save().saved);
    EXPECT_TRUE(messages.showedOnly(Kind::Information, QStringLiteral("Novo Código:000002")));
    EXPECT_EQ(permissionRows(QStringLiteral("000002")), 54);
    EXPECT_EQ(permissionRows(QStringLiteral("000001")), 0);
    // After a successful add the fields are cleared and the next proposal moves past the code just
    // used.
    EXPECT_TRUE(logic.field(QStringLiteral("USU_NOME")).isEmpty()); // cleared for the next user
    EXPECT_EQ(logic.proposeCode(), QStringLiteral("000003"));
}

// Two workstations deactivating the two active users at the same moment: the
// second to reach the rows waits for the first and fails, so one stays active.
TEST_F(UserLogicTest, TwoWorkstationsCannotDeactivateTheLastTwoTogether)
{
    ASSERT_TRUE(add(QStringLiteral("Ana")).saved); // 000001
    ASSERT_TRUE(add(QStringLiteral("Bia")).saved); // 000002
    session.codUsuario.clear();

    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    // The other connection's uncommitted update holds the row of 000002 until commit.
    Transaction elsewhere(other);
    other.execute(elsewhere, QStringLiteral("Update Usuarios Set USU_Ativo = 'I' Where USU_Codigo = '000002'"));

    RecordSaveResult result;
    // The edit on this connection runs in a thread because it blocks on that row.
    std::thread here(
        [&] { result = edit(Modo::Altera, QStringLiteral("000001"), [](UserLogic &l) { l.setAtivo(false); }); });
    // The pause gives the thread time to reach the locked row before the commit releases it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // "here" now waits for the other's row
    elsewhere.commit();
    // result is read only after join, once the thread has finished writing it.
    here.join();

    EXPECT_FALSE(result.saved);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, Kind::Warning);
    // The committed deactivation stands and the edit here fails, leaving exactly one active user.
    EXPECT_EQ(db.select(QStringLiteral("Select USU_Codigo From Usuarios Where USU_Ativo = 'A'")).size(), 1);
}

} // namespace
