#include "support/OwnServer.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

OwnServer::OwnServer(int port)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Away from the ports the shared test servers take first, and apart for
    // each test process, so that tests starting at once seldom meet.
    env.insert(QStringLiteral("VELMORA_TEST_PORT"), QString::number(port ? port : 3200 + int(::getpid() % 400)));
    m_script.setProcessEnvironment(env);
    m_script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The script keeps the server while the child reads its standard input.
    m_script.start(QStringLiteral(VELMORA_SERVER_SCRIPT),
                   {QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("echo \"$VELMORA_TEST_SERVER $VELMORA_TEST_SERVER_PID\"; exec cat >/dev/null")});
    if (!m_script.waitForStarted(10000)) {
        m_failure = QStringLiteral("the server script did not start");
        return;
    }
    while (!m_script.canReadLine()) {
        if (!m_script.waitForReadyRead(60000)) {
            m_failure = QStringLiteral("the server script gave no address");
            return;
        }
    }
    const QStringList words = QString::fromUtf8(m_script.readLine()).trimmed().split(u' ');
    if (words.size() != 2) {
        m_failure = QStringLiteral("unexpected answer of the server script");
        return;
    }
    m_address = words[0];
    m_port = m_address.section(u'/', 1).toInt();
    m_pid = words[1].toLongLong();
}

OwnServer::~OwnServer()
{
    if (m_script.state() == QProcess::NotRunning)
        return;
    resume(); // a frozen server would not take the script's stop
    m_script.closeWriteChannel();
    if (!m_script.waitForFinished(20000))
        m_script.kill();
}

void OwnServer::freeze() const
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGSTOP);
}

void OwnServer::resume() const
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGCONT);
}

void OwnServer::kill() const
{
    if (m_pid <= 0)
        return;
    ::kill(pid_t(m_pid), SIGKILL);
    // Gone, or a zombie the script has not reaped yet.
    const auto alive = [this] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    };
    for (int i = 0; i < 100 && alive(); ++i)
        QThread::msleep(50);
}
