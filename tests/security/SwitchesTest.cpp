/*
 * Tests SwitchesLogic::save and the three SwitchWindow subclasses over the login, permission and
 * log switches stored in Configuracoes. save(switch, on) returns whether the switch was saved and,
 * when refused, chooseNao so a window can set its choice back to "Não". Turning login off also
 * turns the other two off, permission and log need login on, login needs an active user, and a
 * missing row or failing update is reported as a warning. The windows load the stored choice each
 * time they are shown. Every check reads the result back with storedSwitches as three letters.
 */
#include "SecurityTestSupport.h"
#include "security/SwitchesLogic.h"
#include "security/ui/SwitchWindow.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = MessageService::Kind;
using S = SwitchesLogic::Switch;
// Shown as information after every successful save.
const QString kReiniciar =
    QStringLiteral("Para que as novas Configurações façam efeito é necessário reiniciar o Programa");

class SwitchesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // One active user, so turning login on is allowed.
        insertUser(db, "000001", "admin");
    }
    SwitchesLogic logic{ctx};
};

TEST_F(SwitchesTest, LoginOffTurnsTheOtherTwoOffAndOnLeavesThemAsStored)
{
    setSwitches(db, "S", "S", "S");
    // Login off from "SSS" stores "NNN".
    EXPECT_TRUE(logic.save(S::Login, false).saved);
    EXPECT_EQ(storedSwitches(db), QStringLiteral("NNN"));
    EXPECT_TRUE(messages.showedOnly(Kind::Information, kReiniciar));

    // Whatever another workstation stored meanwhile stays as it is.
    db.execute(QStringLiteral("Update Configuracoes Set Log = 'S'"));
    // Login on changes only its own column: "NNS" becomes "SNS".
    EXPECT_TRUE(logic.save(S::Login, true).saved);
    EXPECT_EQ(storedSwitches(db), QStringLiteral("SNS"));
    // isOn reports what is stored, including the log switch set outside the logic.
    EXPECT_EQ(logic.isOn(S::Login), true);
    EXPECT_EQ(logic.isOn(S::Permissao), false);
    EXPECT_EQ(logic.isOn(S::Log), true);
}

TEST_F(SwitchesTest, PermissionAndLogNeedTheLogin)
{
    struct Case {
        S which;
        const char *error;
        const char *after;
    };
    // after is the stored result of turning that switch on with only login on: "SSN" for
    // permission, "SNS" for log.
    const Case cases[] = {
        {S::Permissao, "O Login de Usuários Precisa estar Habilitado para ter PERMISSÃO de Usuários", "SSN"},
        {S::Log, "O Login de Usuários Precisa estar Habilitado para ter LOG de Usuários", "SNS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        setSwitches(db, "N", "N", "N");
        messages.clear();
        const auto refused = logic.save(c.which, true);
        EXPECT_FALSE(refused.saved);
        // chooseNao tells the window to set its choice back.
        EXPECT_TRUE(refused.chooseNao);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, QString::fromUtf8(c.error)));
        EXPECT_EQ(storedSwitches(db), QStringLiteral("NNN"));

        setSwitches(db, "S", "N", "N");
        messages.clear();
        EXPECT_TRUE(logic.save(c.which, true).saved);
        EXPECT_EQ(storedSwitches(db), QString::fromLatin1(c.after));
        EXPECT_TRUE(messages.showedOnly(Kind::Information, kReiniciar));
        // Turning the switch off again returns to "SNN".
        EXPECT_TRUE(logic.save(c.which, false).saved);
        EXPECT_EQ(storedSwitches(db), QStringLiteral("SNN"));
    }
}

TEST_F(SwitchesTest, LoginCannotBeTurnedOnWithoutAnActiveUser)
{
    // Every existing user becomes inactive and one more inactive user is added, so no active user
    // exists.
    db.execute(QStringLiteral("Update Usuarios Set USU_Ativo = 'I'"));
    insertUser(db, "000002", "outro", "I");
    const auto refused = logic.save(S::Login, true);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.chooseNao);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, SwitchesLogic::kLoginSemUsuarioAtivo));
    EXPECT_EQ(storedSwitches(db), QStringLiteral("NNN"));

    // An empty user table is refused with the same message.
    db.execute(QStringLiteral("Delete From Usuarios"));
    messages.clear();
    EXPECT_FALSE(logic.save(S::Login, true).saved);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, SwitchesLogic::kLoginSemUsuarioAtivo));

    // Turning it off is always allowed.
    setSwitches(db, "S", "S", "N");
    messages.clear();
    EXPECT_TRUE(logic.save(S::Login, false).saved);
    EXPECT_EQ(storedSwitches(db), QStringLiteral("NNN"));
}

TEST_F(SwitchesTest, AMissingRowIsAFailureNotASilentSuccess)
{
    // With the row deleted the update touches nothing, and save reports that as a failure.
    setSwitches(db, "S", "N", "N");
    db.execute(QStringLiteral("Delete From Configuracoes"));
    EXPECT_FALSE(logic.save(S::Login, false).saved);
    EXPECT_TRUE(messages.showedOnly(Kind::Warning, QStringLiteral("Não Consegui Alterar, Tente Novamente")));
    db.execute(QStringLiteral("Insert Into Configuracoes (LOGIN, Permissao, Log) Values ('S', 'N', 'N')"));
    // The trigger makes every update raise the exception; the warning then carries its text after
    // the fixed prefix.
    db.execute(QStringLiteral("Create Exception NO_CONF_EXC 'Configuracoes bloqueada'"));
    db.execute(QStringLiteral("Create Trigger NO_CONF_UPD For Configuracoes Before Update As "
                              "Begin Exception NO_CONF_EXC; End"));
    messages.clear();
    EXPECT_FALSE(logic.save(S::Log, true).saved);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, Kind::Warning);
    EXPECT_TRUE(messages.shown().front().text.startsWith(
        QStringLiteral("Não Consegui Alterar a Configuração, Tente Novamente !\rErro:  ")));
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("Configuracoes bloqueada")));
    // The failed update leaves the reinserted "SNN" unchanged.
    EXPECT_EQ(storedSwitches(db), QStringLiteral("SNN"));
}

// For each window: caption, question label, loading the stored choice, a refused "Sim", and
// Fechar.
TEST_F(SwitchesTest, WindowsShowTheStoredChoiceAndSetItBackWhenRefused)
{
    struct Case {
        std::function<SwitchWindow *()> make;
        const char *caption;
        const char *question;
    };
    const Case cases[] = {
        {[this] { return new TfConfig_Login(ctx); }, "Configurações de Login de Usuário",
         "Deseja ter Login de Usuários no Programa ?"},
        {[this] { return new TfConfig_Log(ctx); }, "Deseja Gravar o Log das Operações dos Usuários ?",
         "Deseja Gravar o Log das Operações do Usuários:"},
        {[this] { return new TfPermissao_Usuarios(ctx); }, "Deseja Ter Permissão de Usuários no Programa ?",
         "Deseja ter Permissão de Usuários ?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<SwitchWindow> w(c.make());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        QStringList labels;
        for (const QLabel *l : w->findChildren<QLabel *>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.question)));

        // Each show reads the database again, so a hidden and reshown window follows the stored
        // value.
        setSwitches(db, "S", "S", "S");
        w->show();
        EXPECT_EQ(w->choice()->currentText(), QStringLiteral("Sim"));
        w->hide();
        setSwitches(db, "N", "N", "N");
        w->show();
        EXPECT_EQ(w->choice()->currentText(), QStringLiteral("Não"));

        // "Sim" refused (no login; for the login itself, no active user).
        db.execute(QStringLiteral("Update Usuarios Set USU_Ativo = 'I'"));
        w->choice()->setCurrentText(QStringLiteral("Sim"));
        messages.clear();
        QTest::mouseClick(w->gravarButton(), Qt::LeftButton);
        EXPECT_EQ(w->choice()->currentText(), QStringLiteral("Não"));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().front().kind, Kind::Error);
        EXPECT_EQ(storedSwitches(db), QStringLiteral("NNN"));
        db.execute(QStringLiteral("Update Usuarios Set USU_Ativo = 'A'"));

        // "Fechar" saves nothing.
        w->choice()->setCurrentText(QStringLiteral("Sim"));
        // Fechar closes the window without saving, so the stored value stays "NNN".
        QTest::mouseClick(w->fecharButton(), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(storedSwitches(db), QStringLiteral("NNN"));
    }
}

} // namespace
