/*
 * Drives the user maintenance windows through their own widgets against a test database: a
 * TfManut_Usuarios list built on a TfDados_Usuarios data form, both sharing the fixture's ctx.
 * Each test inserts users, shows the list, then clicks order, search and mode buttons and reads
 * the grid back through its model. The data form opens modally, so its checks run in whenModal
 * callbacks that are set up before the click that opens it. Messages are captured by the fixture's
 * messages object and checked by kind and text, and the saved rows are read back with db.select.
 */
#include "SecurityTestSupport.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TRadioButtonV.h"
#include "forms/ui/RecordListWindow.h"
#include "support/WidgetTestSupport.h"
#include "security/ui/TfDados_Usuarios.h"
#include "security/ui/TfManut_Usuarios.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Kind = MessageService::Kind;
using O = UserRegister::Order;

class UserWindowsTest : public DatabaseTest
{
protected:
    // Reads the displayed text through the grid's model, so it checks what the grid shows. The
    // assertions treat column 0 as the code and column 1 as the name.
    QString cell(int row, int column) const { return list.grid()->model()->index(row, column).data().toString(); }
    QString selectedCode() const
    {
        // With no current index the result is an empty string, so a test can tell "nothing
        // selected" apart from a selected row.
        const QModelIndex i = list.grid()->currentIndex();
        return i.isValid() ? cell(i.row(), 0) : QString();
    }

    // data must be declared before list: list keeps a reference to it, and members are built in
    // declaration order.
    TfDados_Usuarios data{ctx};
    TfManut_Usuarios list{ctx, data};
};

TEST_F(UserWindowsTest, ListOrdersSearchesAndShowsNoPassword)
{
    // The codes, logins and names are chosen so each order gives a different sequence. By name the
    // rows are Ana Lima, Bruno Reis, Carla Dias; by code they are 000002, 000007, 000010.
    insertUser(db, "000007", "zeca", "A", "Ana Lima");
    insertUser(db, "000002", "bela", "I", "Carla Dias");
    insertUser(db, "000010", "Ana", "A", "Bruno Reis");
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Manutencao de Usuários"));
    ASSERT_TRUE(showActive(list));
    EXPECT_TRUE(list.orderButton(O::Nome)->isChecked());
    EXPECT_EQ(list.searchLabel()->text(), QStringLiteral("Nome:"));
    EXPECT_EQ(list.grid()->model()->columnCount(), 5);
    EXPECT_EQ(list.grid()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("D.Cadastramento"));
    EXPECT_EQ(cell(0, 1) + u'|' + cell(1, 1) + u'|' + cell(2, 1), QStringLiteral("Ana Lima|Bruno Reis|Carla Dias"));
    // All five columns of all three rows are compared with the text segredo, so no cell may show
    // it.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_NE(cell(r, c), QStringLiteral("segredo"));

    struct Case {
        O order;
        const char *label, *typed, *shown, *found;
    };
    // The cases run in sequence on the same list. The "x" row only passes because the "A" row
    // before it left 000010 selected. A typed "7" is shown back padded as "000007".
    const Case cases[] = {
        {O::Codigo, "Código:", "7", "000007", "000007"},
        {O::Login, "Login:", "A", "A", "000010"}, // case counts: "Ana", not "bela"
        {O::Login, "Login:", "x", "x", "000010"}, // no match: the selection stays
        {O::Nome, "Nome:", "Car", "Car", "000002"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(list.orderButton(c.order), Qt::LeftButton);
        EXPECT_EQ(list.searchLabel()->text(), QString::fromUtf8(c.label));
        list.searchField()->setText(QString::fromLatin1(c.typed));
        QTest::mouseClick(list.buscaButton(), Qt::LeftButton);
        EXPECT_EQ(list.searchField()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(selectedCode(), QString::fromLatin1(c.found));
    }
    // Going back to code order re-sorts the grid, so row 0 becomes 000002 and row 2 becomes
    // 000010.
    QTest::mouseClick(list.orderButton(O::Codigo), Qt::LeftButton);
    EXPECT_EQ(cell(0, 0) + u'|' + cell(2, 0), QStringLiteral("000002|000010"));
}

// The user list keeps the program's own buttons and leaves the focus out of
// its search field on showing; the same list described plainly looks as every
// other list does.
TEST_F(UserWindowsTest, ListHasTheProgramsOwnButtonsAndLeavesTheSearchFieldAlone)
{
    // Collects the texts of push and radio buttons that are not TBitBtnV or TRadioButtonV. An
    // empty result means every button is one of the program's own classes.
    const auto own = [](const QWidget &w) {
        QStringList plain;
        for (const QPushButton *b : w.findChildren<QPushButton *>())
            if (!qobject_cast<const TBitBtnV *>(b))
                plain << b->text();
        for (const QRadioButton *b : w.findChildren<QRadioButton *>())
            if (!qobject_cast<const TRadioButtonV *>(b))
                plain << b->text();
        return plain;
    };
    ASSERT_TRUE(showActive(list));
    EXPECT_EQ(own(list), QStringList{});
    ASSERT_NE(list.focusWidget(), nullptr);
    EXPECT_NE(list.focusWidget(), list.searchField());
    list.close();

    // The same description with Plain controls drives the generic RecordListWindow. That window
    // has four plain buttons and gives the focus to the search field.
    ListDescription described = UserRegister::list();
    described.controls = ListDescription::Controls::Plain;
    RecordListLogic plainLogic(ctx, described);
    RecordListWindow plain(plainLogic);
    ASSERT_TRUE(showActive(plain));
    EXPECT_EQ(own(plain).size(), 4); // "Busca" and the three orders
    EXPECT_EQ(plain.focusWidget(), plain.searchField());
}

TEST_F(UserWindowsTest, EmptyListButtonsSayThereIsNobody)
{
    ASSERT_TRUE(showActive(list));
    // Each mode that needs a selected row shows its own information message when the list is
    // empty.
    const struct {
        Modo modo;
        const char *text;
    } cases[] = {
        {Modo::Altera, "Nenhum Usuário para Alterar !"},
        {Modo::Exclui, "Nenhum Usuário para Excluir !"},
        {Modo::Consulta, "Nenhum Usuário para Consulta !"},
    };
    for (const auto &c : cases) {
        // Cleared on each pass so showedOnly sees only this click's message.
        messages.clear();
        QTest::mouseClick(list.button(c.modo), Qt::LeftButton);
        EXPECT_TRUE(messages.showedOnly(Kind::Information, QString::fromUtf8(c.text)));
    }
}

TEST_F(UserWindowsTest, AddingThroughTheWindowsProposesTheCodeAndStaysOpen)
{
    insertUser(db, "000004", "maria");
    // 000004 is the session's own user. The new user gets the next code, 000005, and the later
    // delete of 000004 is refused.
    session.codUsuario = QStringLiteral("000004");
    ASSERT_TRUE(showActive(list));
    int rowsAfter = -1;
    QString codeShown, titleShown;
    bool maskedFields = false;
    // Runs once the modal form opens, while the click on Inclui is still blocked in it.
    whenModal<TfDados_Usuarios>([&](TfDados_Usuarios &w) {
        titleShown = w.windowTitle();
        // Lets queued events run before the proposed code is read from the form.
        QApplication::processEvents();
        QApplication::processEvents();
        codeShown = w.edit(QStringLiteral("USU_CODIGO"))->text();
        maskedFields = w.edit(QStringLiteral("USU_SENHA"))->echoMode() == QLineEdit::Password &&
                       w.edit(QStringLiteral("USU_SENHA2"))->echoMode() == QLineEdit::Password;
        auto *ativo = qobject_cast<QComboBox *>(w.fieldWidget(QStringLiteral("USU_ATIVO")));
        EXPECT_EQ(ativo->currentText(), QStringLiteral("Ativo"));
        EXPECT_EQ(ativo->itemText(1), QStringLiteral("Inativo"));
        w.edit(QStringLiteral("USU_NOME"))->setText(QStringLiteral("João"));
        w.edit(QStringLiteral("USU_LOGIN"))->setText(QStringLiteral("joao"));
        w.edit(QStringLiteral("USU_SENHA"))->setText(QStringLiteral("abc"));
        w.edit(QStringLiteral("USU_SENHA2"))->setText(QStringLiteral("abd"));
        // The passwords abc and abd differ, so the save is refused with a warning and nothing is
        // stored.
        QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        EXPECT_TRUE(messages.showedOnly(Kind::Warning, UserLogic::kSenhasDiferentes));
        w.edit(QStringLiteral("USU_SENHA2"))->setText(QStringLiteral("abc"));
        QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible()); // stays open, cleared, for the next user
        EXPECT_TRUE(w.edit(QStringLiteral("USU_NOME"))->text().isEmpty());
        // Read while the form is still open: the list has already been reloaded with the new user,
        // giving 2 rows.
        rowsAfter = list.grid()->model()->rowCount();
        // Closing the form lets the Inclui click return.
        w.reject();
    });
    QTest::mouseClick(list.button(Modo::Inclui), Qt::LeftButton);
    EXPECT_EQ(titleShown, QStringLiteral("Inclusão de Usuários"));
    EXPECT_EQ(codeShown, QStringLiteral("000005"));
    EXPECT_TRUE(maskedFields);
    EXPECT_EQ(rowsAfter, 2);
    const auto added =
        db.select(QStringLiteral("Select USU_Nome, USU_Senha, USU_Ativo From Usuarios Where USU_Codigo = '000005'"));
    ASSERT_EQ(added.size(), 1);
    // The password is stored as typed, and the active flag comes from the combo's default,
    // "Ativo", which is stored as A.
    EXPECT_EQ(added.row(0).text("USU_SENHA") + added.row(0).text("USU_ATIVO"), QStringLiteral("abcA"));
    // Adding the user also creates its permission rows; 54 are expected.
    EXPECT_EQ(db.select(QStringLiteral("Select PER_CodMod From Permissoes Where PER_CodUser = '000005'")).size(), 54);

    // "Exclui" shows the user but not the password; deleting itself is refused.
    QString senhaShown = QStringLiteral("?");
    // Handles the form opened by the Exclui click below.
    whenModal<TfDados_Usuarios>([&](TfDados_Usuarios &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Exclusão de Usuários"));
        senhaShown = w.edit(QStringLiteral("USU_SENHA"))->text();
        EXPECT_EQ(w.deleteButton()->text(), QStringLiteral("Excluir"));
        QTest::mouseClick(w.deleteButton(), Qt::LeftButton);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, UserLogic::kProprioExclui));
        w.reject();
    });
    messages.clear();
    // Under name order, row 1 holds 000004, the session user, so the delete is refused.
    list.grid()->selectRow(1); // ordered by name: "João", "Nome maria"
    ASSERT_EQ(cell(1, 0), QStringLiteral("000004"));
    QTest::mouseClick(list.button(Modo::Exclui), Qt::LeftButton);
    EXPECT_TRUE(senhaShown.isEmpty());
    // Both users are still stored.
    EXPECT_EQ(db.select(QStringLiteral("Select USU_Codigo From Usuarios")).size(), 2);
}

} // namespace
