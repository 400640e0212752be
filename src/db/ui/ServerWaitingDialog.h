#pragma once

#include "db/ServerWaiting.h"

#include <QDialog>

class MessageService;
class QLabel;
class QPushButton;

// Shown over every window while a call has no answer from the server: says
// so, and "Desistir" gives the call up. Closes by itself when the answer
// comes; closing it any other way gives up too.
class ServerWaitingDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerWaitingDialog)
public:
    static inline const QString kWaitingText = QStringLiteral(
        "Aguardando resposta do servidor do Banco de Dados...\n"
        "Se o servidor não responder, clique em Desistir: a operação será cancelada e nada será gravado.");
    static inline const QString kGivingUpText = QStringLiteral("Cancelando a operação, aguarde...");

    explicit ServerWaitingDialog(PendingCall &call, QWidget *parent = nullptr);

    void reject() override;

private:
    PendingCall &m_call;
    QLabel *m_text;
    QPushButton *m_giveUp;
};

// The window library's side of the waiting: the dialog above, and the lost
// connection asked and told through the message seam.
class QtServerWaiting final : public ServerWaiting
{
public:
    explicit QtServerWaiting(MessageService &messages)
        : m_messages(messages)
    {}

    void waiting(PendingCall &call) override;
    bool offerReconnect(const QString &errorText) override;
    void reconnectFailed(const QString &errorText) override;

private:
    MessageService &m_messages;
};
