#pragma once

#include <QObject>
#include <QString>
#include <functional>

// A database call that has had no answer from the server for a while. The
// waiting window watches it: finished() when the answer (or the failure) is
// in, giveUp() when the operator does not want to wait any longer.
class PendingCall final : public QObject
{
    Q_OBJECT
public:
    // Asks the server to cancel the call (or, with abort, closes this side of
    // the connection); empty when the call cannot be cancelled.
    using Cancel = std::function<void(bool abort)>;

    PendingCall(Cancel cancel, int abortAfterMs);

    bool isFinished() const { return m_finished; }
    bool isGivenUp() const { return m_givenUp; }
    // The server is asked to cancel the call; when it does not answer within
    // the abort time either, the connection is closed on this side, which
    // ends the call with a lost connection.
    void giveUp();

    // Called by the layer on the calling thread when the answer is in.
    void markFinished();

signals:
    void finished();

private:
    Cancel m_cancel;
    int m_abortAfterMs;
    bool m_finished = false;
    bool m_givenUp = false;
};

// What the program shows while it waits for the server and when the
// connection is gone. The database layer calls it on the calling thread; the
// window library supplies the dialogs, tests script the answers.
class ServerWaiting
{
public:
    virtual ~ServerWaiting() = default;

    // The call has had no answer for the notice time. Shows that the program
    // waits for the server, with a way to give up; may return before the call
    // finishes (the layer goes on waiting, without user input, until it does).
    virtual void waiting(PendingCall &call) = 0;
    // The connection was lost (errorText is the client library's); true when
    // the operator wants to connect again.
    virtual bool offerReconnect(const QString &errorText) = 0;
    // Connecting again failed too.
    virtual void reconnectFailed(const QString &errorText) = 0;
};

// How long the layer waits before it tells the operator, and how long after
// giving up before it closes its side of the connection.
struct ServerWaitTimes {
    int noticeAfterMs = 3000;
    int abortAfterMs = 3000;
};
