#include "db/ui/ServerWaitingDialog.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The dialog the operator sees while the server does not answer: "Desistir"
// asks the server to cancel, then closes this side of the connection when
// even that is not answered; the answer closes the dialog.
TEST(ServerWaitingDialogTest, GivingUpCancelsThenAbortsAndTheAnswerClosesTheDialog)
{
    std::vector<bool> cancels; // false: cancel, true: abort
    PendingCall call([&](bool abort) { cancels.push_back(abort); }, 50);
    ScriptedMessages messages;
    QtServerWaiting waiting(messages);

    QString shownText, afterText;
    bool buttonLeftEnabled = true;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ServerWaitingDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownText = dialog->findChild<QLabel *>()->text();
        QPushButton *giveUp = dialog->findChild<QPushButton *>();
        EXPECT_EQ(giveUp->text(), QStringLiteral("Desistir"));
        QTest::mouseClick(giveUp, Qt::LeftButton);
        afterText = dialog->findChild<QLabel *>()->text();
        buttonLeftEnabled = giveUp->isEnabled();
        QTest::qWait(200); // the server does not answer the cancel either
        call.markFinished();
    });
    waiting.waiting(call); // returns when the call finished

    EXPECT_EQ(shownText, ServerWaitingDialog::kWaitingText);
    EXPECT_EQ(afterText, ServerWaitingDialog::kGivingUpText);
    EXPECT_FALSE(buttonLeftEnabled);
    EXPECT_EQ(cancels, (std::vector<bool>{false, true}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ServerWaitingDialogTest, ALostConnectionIsAskedThroughTheMessageSeam)
{
    ScriptedMessages messages;
    QtServerWaiting waiting(messages);
    messages.answerNext(true);
    EXPECT_TRUE(waiting.offerReconnect(QStringLiteral("Error reading data from the connection.")));
    waiting.reconnectFailed(QStringLiteral("Connection refused"));
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].kind, MessageService::Kind::Confirmation);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("A Conexão com o Banco de Dados foi Perdida.\r"
                                                       "Deseja Conectar Novamente ?\r"
                                                       "Erro:  Error reading data from the connection."));
    EXPECT_EQ(messages.shown()[1].kind, MessageService::Kind::Error);
    EXPECT_TRUE(messages.shown()[1].text.endsWith(QStringLiteral("Código de Erro:Connection refused")));
}

} // namespace
