/*
 * Tests PermissionsLogic and the TfDaRetiraPermissoes window, which list one user's Permissoes
 * rows and flip PER_Ativo between "S" and "N" one module code at a time. The fixture seeds two
 * users, each granted the codes "1", "7.3" and "7", written through ModuleCodes::storedCode, and
 * adds helpers that read PER_Ativo back and find a code's row in the grid. The calls go in a fixed
 * order: mostrar loads a user's rows, rows() exposes them, and altera(row) toggles the chosen row
 * in the database and in the grid. Tests cover toggling back, duplicate codes, the logged-in
 * user's own "7.3", a row changed meanwhile, and the window's user lookup and colouring.
 */
#include "SecurityTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "security/ModuleCodes.h"
#include "security/PermissionsLogic.h"
#include "security/ui/TfDaRetiraPermissoes.h"
#include "support/TestEnvironment.h"

#include <QBrush>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using Kind = MessageService::Kind;

// Two users with three granted codes each, six Permissoes rows in all.
class PermissionsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        insertUser(db, "000001", "admin");
        insertUser(db, "000003", "caixa");
        for (const char *user : {"000001", "000003"})
            for (const char *mod : {"1", "7.3", "7"})
                permission(user, mod, "S");
    }
    // Writes one permission row with a fixed description; the code goes through storedCode so it
    // is stored in the form the logic uses.
    void permission(const char *user, const char *mod, const char *ativo)
    {
        db.execute(QStringLiteral("Insert Into Permissoes (PER_CodMod, PER_Descricao, PER_CodUser, PER_Ativo) "
                                  "Values (:cMod, :cDesc, :cUser, :cAtivo)"),
                   {{"cMod", ModuleCodes::storedCode(QString::fromLatin1(mod))},
                    {"cDesc", "x"},
                    {"cUser", user},
                    {"cAtivo", ativo}});
    }
    // Returns every matching PER_ATIVO joined by commas, e.g. "N,N" for two rows of one code, or
    // an empty string when none match.
    QString ativo(const char *user, const char *mod)
    {
        QStringList values;
        const auto rows =
            db.select(QStringLiteral("Select PER_Ativo From Permissoes Where PER_CodUser = :u And PER_CodMod = :m"),
                      {{"u", user}, {"m", mod}});
        for (int i = 0; i < rows.size(); ++i)
            values << rows.row(i).text("PER_ATIVO");
        return values.join(u',');
    }
    // Codes are read back padded with spaces, so they are trimmed before comparing; -1 means the
    // code is not in the grid.
    int rowOf(const char *mod) const
    {
        for (int i = 0; i < logic.rows().size(); ++i)
            if (logic.rows().row(i).text("PER_CODMOD").trimmed() == QString::fromLatin1(mod))
                return i;
        return -1;
    }
    // Built once per test with the fixture's context; it sees the seeded rows only when mostrar
    // runs.
    PermissionsLogic logic{ctx};
};

TEST_F(PermissionsTest, AlteraTogglesTheRowAndTwiceRestoresIt)
{
    // The short code "3" selects user 000003, whose three rows are then listed.
    ASSERT_EQ(logic.mostrar(QStringLiteral("3")), PermissionsLogic::Shown::Rows);
    ASSERT_EQ(logic.rows().size(), 3);
    EXPECT_EQ(logic.rows().row(0).text("PER_CODMOD"), QStringLiteral("1            ")); // read with its spaces
    EXPECT_TRUE(logic.altera(rowOf("7.3")));
    EXPECT_EQ(ativo("000003", "7.3"), QStringLiteral("N"));
    // revoked reads the grid row, so the grid follows the change without another mostrar.
    EXPECT_TRUE(PermissionsLogic::revoked(logic.rows().row(rowOf("7.3"))));
    EXPECT_EQ(ativo("000001", "7.3"), QStringLiteral("S")); // another user's row is untouched
    // A second toggle on the same row turns it back to "S".
    EXPECT_TRUE(logic.altera(rowOf("7.3")));
    EXPECT_EQ(ativo("000003", "7.3"), QStringLiteral("S"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // After clear the grid is empty, so altera(0) has no row and returns false without showing
    // anything.
    logic.clear();
    EXPECT_FALSE(logic.altera(0)); // an empty grid: nothing, no message
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A second "1" row for 000003 makes four rows, and one toggle changes both rows of that code.
TEST_F(PermissionsTest, DuplicateRowsOfOneCodeChangeTogether)
{
    permission("000003", "1", "S");
    ASSERT_EQ(logic.mostrar(QStringLiteral("000003")), PermissionsLogic::Shown::Rows);
    ASSERT_EQ(logic.rows().size(), 4);
    EXPECT_TRUE(logic.altera(rowOf("1")));
    EXPECT_EQ(ativo("000003", "1"), QStringLiteral("N,N"));
}

// The refusal applies only to revoking the logged-in user's own "7.3"; its other codes and the
// other user's "7.3" still toggle.
TEST_F(PermissionsTest, TheLoggedInUserCannotRevokeItsOwnUserWindows)
{
    session.codUsuario = QStringLiteral("000001");
    ASSERT_EQ(logic.mostrar(QStringLiteral("1")), PermissionsLogic::Shown::Rows);
    // Refused with kPropriaPermissao, and the stored value stays "S".
    EXPECT_FALSE(logic.altera(rowOf("7.3")));
    EXPECT_TRUE(messages.showedOnly(Kind::Error, PermissionsLogic::kPropriaPermissao));
    EXPECT_EQ(ativo("000001", "7.3"), QStringLiteral("S"));

    // Its other codes, and another user's "7.3", can be revoked.
    messages.clear();
    EXPECT_TRUE(logic.altera(rowOf("7")));
    ASSERT_EQ(logic.mostrar(QStringLiteral("3")), PermissionsLogic::Shown::Rows);
    EXPECT_TRUE(logic.altera(rowOf("7.3")));
    EXPECT_EQ(ativo("000001", "7"), QStringLiteral("N"));
    EXPECT_EQ(ativo("000003", "7.3"), QStringLiteral("N"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // Granting it back to itself is allowed.
    db.execute(QStringLiteral("Update Permissoes Set PER_Ativo = 'N' Where PER_CodUser = '000001'"));
    ASSERT_EQ(logic.mostrar(QStringLiteral("1")), PermissionsLogic::Shown::Rows);
    EXPECT_TRUE(logic.altera(rowOf("7.3")));
    EXPECT_EQ(ativo("000001", "7.3"), QStringLiteral("S"));
}

// The row is revoked in the database after mostrar; altera sees that the grid is out of date and
// reports it instead of granting the row again.
TEST_F(PermissionsTest, ARowToggledElsewhereMeanwhileIsReportedNotToggledBack)
{
    ASSERT_EQ(logic.mostrar(QStringLiteral("3")), PermissionsLogic::Shown::Rows);
    db.execute(
        QStringLiteral("Update Permissoes Set PER_Ativo = 'N' Where PER_CodUser = '000003' And PER_CodMod = '1'"));
    EXPECT_FALSE(logic.altera(rowOf("1")));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, Kind::Warning);
    // Only the start of the text is checked against kFalha, since more follows it.
    EXPECT_TRUE(messages.shown().front().text.startsWith(PermissionsLogic::kFalha));
    EXPECT_EQ(ativo("000003", "1"), QStringLiteral("N"));
    EXPECT_TRUE(PermissionsLogic::revoked(logic.rows().row(rowOf("1")))); // the grid shows what is stored
}

TEST_F(PermissionsTest, WindowPicksTheUserShowsRevokedRowsInRedAndToggles)
{
    // An extra revoked code "6" makes four rows, one of them shown in red.
    permission("000003", "6", "N");
    TfDaRetiraPermissoes w(ctx);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dá/Retira Permissão de Usuários"));
    ASSERT_TRUE(showActive(w));
    // The grid stays empty until a user is chosen and Mostrar is pressed.
    EXPECT_EQ(w.grid()->model()->rowCount(), 0);

    focusBy(*w.codeField());
    QTest::keyClicks(w.codeField(), QStringLiteral("3"));
    // Leaving the code field pads "3" to "000003" and fills in that user's login.
    focusBy(*w.mostrarButton());
    EXPECT_EQ(w.codeField()->text(), QStringLiteral("000003"));
    EXPECT_EQ(w.loginField()->text(), QStringLiteral("caixa"));
    QTest::mouseClick(w.mostrarButton(), Qt::LeftButton);
    const QAbstractItemModel *m = w.grid()->model();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tem Permissão"));
    // Column 0 is red exactly when column 2 holds "N".
    for (int r = 0; r < 4; ++r) {
        const bool red = m->index(r, 0).data(Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red);
        EXPECT_EQ(red, m->index(r, 2).data().toString() == QStringLiteral("N")) << r;
    }

    // Row 0 holds code "1", and Altera toggles the selected row and refreshes the cell.
    w.grid()->selectRow(0);
    QTest::mouseClick(w.alteraButton(), Qt::LeftButton);
    EXPECT_EQ(ativo("000003", "1"), QStringLiteral("N"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("N"));

    // An unknown user: the error, the fields cleared; "Mostrar" without a user.
    focusBy(*w.codeField());
    // Code "8" matches no user: leaving the field shows the error and clears it, and Mostrar then
    // asks for a user.
    w.codeField()->setText(QStringLiteral("8"));
    focusBy(*w.mostrarButton());
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Usuário não Cadastrado, tente outro")));
    EXPECT_TRUE(w.codeField()->text().isEmpty());
    messages.clear();
    QTest::mouseClick(w.mostrarButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("É preciso Escolher um Usuário")));
}

} // namespace
