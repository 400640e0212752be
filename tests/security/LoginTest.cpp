/*
 * Tests login checking both through LoginLogic directly and through the TfLogin dialog, against a
 * database seeded with one active and one inactive user. The logic tests cover two checks: entrar,
 * which on success records the user's code and login name in the session, and closingCheck, which
 * records only the code and otherwise asks the program to end. The window fixture builds and shows
 * a dialog, then finds its two line edits and two buttons by object name. Window tests type into
 * those fields and click or press keys, then check visibility, the dialog result, the session
 * fields and the scripted messages together.
 */
#include "security/LoginLogic.h"
#include "security/ui/TfLogin.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = MessageService::Kind;

// Seeds the two users every login test starts from; the window fixture below builds on it.
class LoginTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the database exists before the user rows are inserted.
        DatabaseTest::SetUp();
        session.confLogin = QStringLiteral("S");
        // "A" marks an active user and "I" an inactive one, the same letters the other security
        // tests use.
        addUser("000001", "maria", "Segredo", "A");
        addUser("000002", "joao", "abc", "I");
    }
    // The code is bound to both USU_Codigo and USU_Nome, so each user's name column holds its
    // code.
    void addUser(const char *code, const char *login, const char *senha, const char *ativo)
    {
        db.execute(QStringLiteral("Insert Into Usuarios (USU_Codigo, USU_Nome, USU_Login, USU_Senha, USU_Ativo) "
                                  "Values (:cCod, :cCod, :cLogin, :cSenha, :cAtivo)"),
                   {{QStringLiteral("cCod"), code},
                    {QStringLiteral("cLogin"), login},
                    {QStringLiteral("cSenha"), senha},
                    {QStringLiteral("cAtivo"), ativo}});
    }
};

TEST_F(LoginTest, EntrarFindsTheUserExactlyAsTyped)
{
    struct Case {
        const char *login, *senha, *codigo;
    };
    // Each case pairs typed credentials with the code expected in the session, or null when the
    // login must be refused with the retry warning.
    const Case cases[] = {
        {"maria", "Segredo", "000001"},
        {"joao", "abc", nullptr},          // inactive: refused like a wrong password
        {"maria  ", "Segredo ", "000001"}, // trailing spaces do not count
        {"maria", "segredo", nullptr},     // case matters in the password
        {"Maria", "Segredo", nullptr},     // and in the login
        {" maria", "Segredo", nullptr},
        {"maria", "abc", nullptr}, // another user's password
        {"", "", nullptr},
    };
    // Session fields and messages are reset per case so a previous success cannot satisfy the next
    // case's expectations.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.login) + "/" + c.senha);
        session.codUsuario = session.loginUsuario = QString();
        messages.clear();
        // A fresh LoginLogic per case keeps one case's end-of-program request from leaking into
        // the next.
        LoginLogic logic(ctx);
        const bool found = logic.entrar(QString::fromLatin1(c.login), QString::fromLatin1(c.senha));
        EXPECT_EQ(found, c.codigo != nullptr);
        // Entrar never ends the program, whether the credentials are right or wrong.
        EXPECT_FALSE(logic.programEndRequested());
        if (c.codigo) {
            EXPECT_EQ(session.codUsuario, QString::fromLatin1(c.codigo));
            // The last digit of the expected code picks the login: "000001" has '1' at index 5 and
            // gives the first user's login, anything else the second's.
            EXPECT_EQ(session.loginUsuario, c.codigo[5] == '1' ? QStringLiteral("maria") : QStringLiteral("joao"));
            // The status panel text is "Usuario:" followed directly by the login name just stored.
            EXPECT_EQ(logic.statusPanel(), QStringLiteral("Usuario:") + session.loginUsuario);
            EXPECT_TRUE(messages.shown().isEmpty());
        } else {
            EXPECT_TRUE(session.codUsuario.isEmpty());
            EXPECT_TRUE(
                messages.showedOnly(Kind::Warning, QStringLiteral("Login ou Senha não Cadastrados, Tente Novamente")));
        }
    }
}

// closingCheck is what runs when the dialog is left other than through Entrar; only a known user
// lets the program go on.
TEST_F(LoginTest, ClosingCheckEndsTheProgramWithoutAUser)
{
    LoginLogic known(ctx);
    // Known sets the code but, unlike entrar, leaves loginUsuario untouched.
    EXPECT_EQ(known.closingCheck(QStringLiteral("maria"), QStringLiteral("Segredo")), LoginLogic::Closing::Known);
    EXPECT_EQ(session.codUsuario, QStringLiteral("000001"));
    EXPECT_TRUE(session.loginUsuario.isEmpty()); // only "Entrar" sets the login name
    EXPECT_FALSE(known.programEndRequested());
    EXPECT_TRUE(messages.shown().isEmpty());

    // Both passwords fail: "ABC" differs in case, and "abc" matches but belongs to the inactive
    // user.
    for (const char *senha : {"ABC", "abc"}) { // a wrong password; an inactive user's right one
        SCOPED_TRACE(senha);
        session.codUsuario.clear();
        messages.clear();
        LoginLogic unknown(ctx);
        EXPECT_EQ(unknown.closingCheck(QStringLiteral("joao"), QString::fromLatin1(senha)),
                  LoginLogic::Closing::Unknown);
        EXPECT_TRUE(unknown.programEndRequested());
        EXPECT_TRUE(session.codUsuario.isEmpty());
        EXPECT_TRUE(messages.showedOnly(Kind::Warning,
                                        QStringLiteral("Login ou Senha não Cadastrados, o Sistema será Fechado !")));
    }

    // Cancelar asks for the program to end without any check, so no message is shown.
    messages.clear();
    LoginLogic cancelled(ctx);
    cancelled.cancelar();
    EXPECT_TRUE(cancelled.programEndRequested());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Adds a shown TfLogin and pointers to its fields and buttons; the window owns those widgets.
class LoginWindowTest : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        // The window is built after the base SetUp has inserted the users.
        window = std::make_unique<TfLogin>(ctx);
        window->show();
        login = window->findChild<QLineEdit *>(QStringLiteral("edLogin"));
        senha = window->findChild<QLineEdit *>(QStringLiteral("edSenha"));
        entrar = window->findChild<QPushButton *>(QStringLiteral("btEntrar"));
        cancelar = window->findChild<QPushButton *>(QStringLiteral("btCancelar"));
        // A fatal failure here stops SetUp, and googletest then skips the test body.
        ASSERT_TRUE(login && senha && entrar && cancelar);
    }
    // Both fields are cleared first so keyClicks does not append to text from an earlier step.
    void type(const char *l, const char *s)
    {
        login->clear();
        senha->clear();
        QTest::keyClicks(login, QString::fromLatin1(l));
        QTest::keyClicks(senha, QString::fromLatin1(s));
    }

    std::unique_ptr<TfLogin> window;
    QLineEdit *login = nullptr;
    QLineEdit *senha = nullptr;
    QPushButton *entrar = nullptr;
    QPushButton *cancelar = nullptr;
};

// Besides captions, it checks that the dialog offers no close, minimize, maximize or system menu
// buttons.
TEST_F(LoginWindowTest, ShowsItsCaptionFieldsAndNoTitleBarButtons)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Login"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    QStringList labels;
    for (const QLabel *l : window->findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Por Favor, identifique-se")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Login")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Senha")));
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(entrar->text(), QStringLiteral("Entrar"));
    EXPECT_EQ(cancelar->text(), QStringLiteral("Cancelar"));
}

// A wrong password keeps the dialog open for another try; the right one accepts it and fills both
// session fields.
TEST_F(LoginWindowTest, EntrarRetriesThenClosesWithoutASecondMessage)
{
    type("maria", "segredo");
    QTest::mouseClick(entrar, Qt::LeftButton);
    // The case-changed password is refused, so the dialog stays up.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(messages.showedOnly(Kind::Warning, QStringLiteral("Login ou Senha não Cadastrados, Tente Novamente")));

    messages.clear();
    type("maria", "Segredo");
    QTest::mouseClick(entrar, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown().isEmpty()); // the closing check found the same user
    EXPECT_FALSE(window->logic().programEndRequested());
    EXPECT_EQ(session.codUsuario, QStringLiteral("000001"));
    EXPECT_EQ(session.loginUsuario, QStringLiteral("maria"));
}

// Return in the password field and Enter in the login field must not accept the dialog or run any
// check.
TEST_F(LoginWindowTest, EnterDoesNotPressEntrar)
{
    type("maria", "Segredo");
    QTest::keyClick(senha, Qt::Key_Return);
    QTest::keyClick(login, Qt::Key_Enter);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.codUsuario.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Escape and a plain close both run the closing check, which ends the program for unknown
// credentials.
TEST_F(LoginWindowTest, EveryOtherWayOutRunsTheClosingCheck)
{
    struct Case {
        const char *name;
        std::function<void()> leave;
    };
    const Case ways[] = {
        {"Escape", [this] { QTest::keyClick(login, Qt::Key_Escape); }},
        {"close", [this] { window->close(); }},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.name);
        messages.clear();
        session.codUsuario.clear();
        // Each case gets a new dialog because the last one was closed; login and senha are looked
        // up again since type() uses them.
        window = std::make_unique<TfLogin>(ctx);
        window->show();
        login = window->findChild<QLineEdit *>(QStringLiteral("edLogin"));
        senha = window->findChild<QLineEdit *>(QStringLiteral("edSenha"));
        type("joao", "wrong");
        w.leave();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(window->logic().programEndRequested());
        EXPECT_TRUE(messages.showedOnly(Kind::Warning,
                                        QStringLiteral("Login ou Senha não Cadastrados, o Sistema será Fechado !")));
        EXPECT_TRUE(session.codUsuario.isEmpty());
    }
}

TEST_F(LoginWindowTest, CancelarEndsAtOnceEvenWithValidCredentials)
{
    type("maria", "Segredo");
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->logic().programEndRequested());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(session.codUsuario.isEmpty());
}

// With no users Entrar can never succeed; closing then shows the end warning after the retry
// warning, in that order.
TEST_F(LoginWindowTest, EmptyUserTableOnlyLetsTheProgramEnd)
{
    db.execute(QStringLiteral("Delete From Usuarios"));
    type("", "");
    QTest::mouseClick(entrar, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->logic().programEndRequested());
    EXPECT_EQ(messages.shown(),
              (QList<ScriptedMessages::Shown>{
                  {Kind::Warning, QStringLiteral("Login ou Senha não Cadastrados, Tente Novamente")},
                  {Kind::Warning, QStringLiteral("Login ou Senha não Cadastrados, o Sistema será Fechado !")}}));
}

// With the table gone, Entrar and the closing check each show an Error; the dialog stays open and
// the program is not ended.
TEST_F(LoginWindowTest, DatabaseErrorKeepsTheWindowOpen)
{
    db.execute(QStringLiteral("Drop Table Usuarios"));
    type("maria", "Segredo");
    QTest::mouseClick(entrar, Qt::LeftButton);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->logic().programEndRequested());
    ASSERT_EQ(messages.shown().size(), 2);
    for (const auto &shown : messages.shown())
        EXPECT_EQ(shown.kind, Kind::Error);
}

} // namespace
