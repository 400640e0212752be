#pragma once

#include <QProcess>
#include <QString>

// A Firebird server of the test's own, started by
// scripts/with-firebird-server.sh on a port of its own, for the tests that
// stop or kill a server: the other server tests running meanwhile keep theirs.
// Stopped (and its folder removed) when the object goes.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    // Empty when the server could not be started; why() says why.
    const QString &address() const { return m_address; }
    const QString &why() const { return m_why; }
    qint64 pid() const { return m_pid; }

    // kill -9 on the server process; returns once it has gone.
    void kill();

private:
    QProcess m_script;
    QString m_address;
    QString m_why;
    qint64 m_pid = 0;
};
