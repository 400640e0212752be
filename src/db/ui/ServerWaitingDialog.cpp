/*
 * Shows a modal wait over the application while a pending call runs, and passes lost-connection
 * questions and failures to the message service. The dialog is closed by accept when the call's
 * finished signal arrives. Any reject before then (button, Escape or window close) only asks the
 * call to give up, and the dialog stays open until finished comes.
 */
#include "db/ui/ServerWaitingDialog.h"

#include "db/ConnectionMessages.h"
#include "context/MessageService.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServerWaitingDialog::ServerWaitingDialog(PendingCall &call, QWidget *parent)
    : QDialog(parent)
    , m_call(call)
    , m_text(new QLabel(kWaitingText, this))
    , m_giveUp(new QPushButton(QStringLiteral("Desistir"), this))
{
    setWindowTitle(QStringLiteral("Velmora Delivery"));
    // No other window takes input while the call waits.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_text->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_giveUp);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    connect(m_giveUp, &QPushButton::clicked, this, &ServerWaitingDialog::reject);
    // accept ends exec in waiting; this is the only way the dialog closes while the call is still
    // running.
    connect(&m_call, &PendingCall::finished, this, &QDialog::accept);
}

void ServerWaitingDialog::reject()
{
    // A reject after the call has finished closes the dialog normally; before that, the button is
    // disabled so giveUp is asked once.
    if (m_call.isFinished()) {
        QDialog::reject();
        return;
    }
    m_call.giveUp();
    m_text->setText(kGivingUpText);
    m_giveUp->setEnabled(false);
}

void QtServerWaiting::waiting(PendingCall &call)
{
    // Skipped when already finished, since the dialog only closes through the finished signal or a
    // reject after finishing.
    if (call.isFinished())
        return;
    ServerWaitingDialog dialog(call, QApplication::activeWindow());
    dialog.exec();
}

bool QtServerWaiting::offerReconnect(const QString &errorText)
{
    return m_messages.confirm(ConnectionMessages::reconnectQuestion(errorText));
}

void QtServerWaiting::reconnectFailed(const QString &errorText)
{
    m_messages.error(ConnectionMessages::reconnectFailure(errorText));
}
