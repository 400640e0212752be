#include "support/OwnServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <sys/types.h>

OwnServer::OwnServer()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Away from the port the shared test server usually takes.
    env.insert(QStringLiteral("VELMORA_TEST_PORT"), QString::number(3090 + QRandomGenerator::global()->bounded(50)));
    m_script.setProcessEnvironment(env);
    m_script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_script.start(QStringLiteral(VELMORA_SERVER_SCRIPT),
                   {QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("echo \"$VELMORA_TEST_SERVER $VELMORA_TEST_SERVER_PID\"; exec cat >/dev/null")});
    QDeadlineTimer deadline(60000);
    while (!m_script.canReadLine() && !deadline.hasExpired() && m_script.state() != QProcess::NotRunning)
        m_script.waitForReadyRead(500);
    const QStringList fields = QString::fromUtf8(m_script.readLine()).trimmed().split(u' ');
    if (fields.size() != 2) {
        m_why = QStringLiteral("the test server did not start");
        return;
    }
    m_address = fields[0];
    m_pid = fields[1].toLongLong();
}

OwnServer::~OwnServer()
{
    if (m_script.state() == QProcess::NotRunning)
        return;
    m_script.closeWriteChannel();
    if (!m_script.waitForFinished(20000))
        m_script.kill();
}

void OwnServer::kill()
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
