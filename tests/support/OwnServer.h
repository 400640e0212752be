#pragma once

#include <QProcess>
#include <QString>

// A Firebird server of the test's own (scripts/with-firebird-server.sh run
// as a child), for the tests that freeze or kill the server: the server the
// other tests share is never touched. Stopped when the object goes.
class OwnServer
{
public:
    // Starts on the first free port from `port` (0: any of the script's).
    explicit OwnServer(int port = 0);
    ~OwnServer();
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    bool started() const { return m_pid > 0; }
    QString failure() const { return m_failure; }
    // "localhost/<port>", what goes before ":folder".
    QString address() const { return m_address; }
    int port() const { return m_port; }
    qint64 pid() const { return m_pid; }

    void freeze() const;
    void resume() const;
    // kill -9 on the server process; returns once it has gone.
    void kill() const;

private:
    QProcess m_script;
    QString m_address;
    QString m_failure;
    int m_port = 0;
    qint64 m_pid = 0;
};
