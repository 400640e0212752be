/*
 * Runs the login dialog, the switch windows, the log query and the permission window while the
 * database connection is closed under them. The fixture installs its own error display on the
 * GuardedApplication and records how many errors the application had caught before the test;
 * TearDown checks that the count did not grow and that the display got nothing. Each test shows
 * its window, closes the database, then drives fields and buttons, and expectOne asserts exactly
 * one message of the given kind per step and clears the list for the next step.
 */
#include "SecurityTestSupport.h"
#include "app/ui/GuardedApplication.h"
#include "security/ui/SwitchWindow.h"
#include "security/ui/TfConsulta_Log.h"
#include "security/ui/TfDaRetiraPermissoes.h"
#include "security/ui/TfLogin.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

using Kind = MessageService::Kind;

// The database goes away while the security windows are open: every field
// left and every button pressed shows the failure through the message seam,
// keeps what the window shows, and nothing reaches the application's last net.
class SecurityLostConnectionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        insertUser(db, "000001", "ana");
        // The suite requires a GuardedApplication as the running instance; the ASSERT stops SetUp
        // when it is not one.
        app = qobject_cast<GuardedApplication *>(QCoreApplication::instance());
        ASSERT_NE(app, nullptr);
        // Any text reaching the application's own error display is collected for TearDown to
        // report.
        app->setErrorDisplay([this](const QString &text) { reachedNet << text; });
        caughtBefore = app->caught();
    }
    void TearDown() override
    {
        // Prints what reached the display if the caught count changed.
        EXPECT_EQ(app->caught(), caughtBefore) << reachedNet.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(reachedNet.isEmpty());
        // The display is reset before the fixture dies, since the installed lambda captures this.
        app->setErrorDisplay(nullptr);
        DatabaseTest::TearDown();
    }
    // What the last step showed: one box of this kind.
    void expectOne(Kind kind, const char *step)
    {
        SCOPED_TRACE(step);
        // Exactly one message per step; clearing the list keeps each step's check separate.
        ASSERT_EQ(messages.shown().size(), 1) << messages.shown().size();
        EXPECT_EQ(messages.shown().front().kind, kind);
        messages.clear();
    }

    GuardedApplication *app = nullptr;
    int caughtBefore = 0;
    QStringList reachedNet;
};

TEST_F(SecurityLostConnectionTest, LoginStaysOpenWithoutEndingTheProgram)
{
    TfLogin w(ctx);
    ASSERT_TRUE(showActive(w));
    // The dialog is shown while the database is open, then the connection is closed.
    db.close();
    w.findChild<QLineEdit *>(QStringLiteral("edLogin"))->setText(QStringLiteral("ana"));
    w.findChild<QLineEdit *>(QStringLiteral("edSenha"))->setText(QStringLiteral("segredo"));
    w.findChild<QPushButton *>(QStringLiteral("btEntrar"))->click();
    expectOne(Kind::Error, "Entrar");
    w.close();
    // The closing check fails too, so the dialog stays visible and the program is not ended.
    expectOne(Kind::Error, "closing");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.logic().programEndRequested());
    EXPECT_TRUE(session.codUsuario.isEmpty());
}

TEST_F(SecurityLostConnectionTest, SwitchWindowsKeepTheirChoice)
{
    const std::function<std::unique_ptr<SwitchWindow>()> makers[] = {
        [this] { return std::make_unique<TfConfig_Login>(ctx); },
        [this] { return std::make_unique<TfConfig_Log>(ctx); },
        [this] { return std::make_unique<TfPermissao_Usuarios>(ctx); },
    };
    // The previous iteration closed the database, so it is reopened before its switches are set.
    for (const auto &make : makers) {
        if (!db.isOpen())
            db.open(dbPath(), Database::Engine::Embedded);
        setSwitches(db, "S", "N", "N");
        const std::unique_ptr<SwitchWindow> w = make();
        SCOPED_TRACE(w->objectName().toStdString());
        // The choice is set before closing the database so the test can see that a failed show
        // keeps it.
        w->choice()->setCurrentText(QStringLiteral("Sim"));
        db.close();
        // Showing reads the stored switch, fails with an Error, and leaves the choice as it was.
        w->show();
        expectOne(Kind::Error, "showing");
        EXPECT_EQ(w->choice()->currentText(), QStringLiteral("Sim"));
        w->gravarButton()->click();
        // Gravar reports the failed write as a Warning, not an Error.
        expectOne(Kind::Warning, "Gravar");
        EXPECT_EQ(w->choice()->currentText(), QStringLiteral("Sim"));
        w->close();
    }
}

TEST_F(SecurityLostConnectionTest, LogQueryKeepsWhatIsTyped)
{
    TfConsulta_Log w(ctx);
    ASSERT_TRUE(showActive(w));
    db.close();
    focusBy(*w.codeField());
    // Leaving the code field looks the user up, which fails but keeps the typed code.
    QTest::keyClicks(w.codeField(), QStringLiteral("1"));
    focusBy(*w.loginField());
    expectOne(Kind::Error, "leaving the code");
    EXPECT_EQ(w.codeField()->text(), QStringLiteral("1"));
    QTest::keyClicks(w.loginField(), QStringLiteral("ana"));
    focusBy(*w.startDate());
    expectOne(Kind::Error, "leaving the login");
    EXPECT_EQ(w.codeField()->text(), QStringLiteral("1"));
    EXPECT_EQ(w.loginField()->text(), QStringLiteral("ana"));
    w.filtrarButton()->click();
    expectOne(Kind::Error, "Filtrar");
    // Filtrar fails and the grid stays empty.
    EXPECT_EQ(w.grid()->model()->rowCount(), 0);
}

TEST_F(SecurityLostConnectionTest, PermissionWindowKeepsWhatIsTyped)
{
    TfDaRetiraPermissoes w(ctx);
    ASSERT_TRUE(showActive(w));
    db.close();
    focusBy(*w.codeField());
    QTest::keyClicks(w.codeField(), QStringLiteral("1"));
    focusBy(*w.mostrarButton());
    expectOne(Kind::Error, "leaving the code");
    EXPECT_EQ(w.codeField()->text(), QStringLiteral("1"));
    w.mostrarButton()->click();
    expectOne(Kind::Error, "Mostrar");
    EXPECT_EQ(w.grid()->model()->rowCount(), 0);
    // With no rows shown, Altera has nothing to change and shows nothing.
    w.alteraButton()->click(); // nothing shown, nothing to change
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
