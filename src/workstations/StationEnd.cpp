/*
 * Lets the coordinator tell how each station process ended and what it committed. waitFor turns a
 * QProcess's end into an Ending, killing a process that outlives its time, and text gives the line
 * printed for it. committed counts the station's audit lines by event.
 */
#include "workstations/StationEnd.h"

#include "db/Database.h"
#include "workstations/Station.h"

#include <QProcess>

#include <algorithm>
#include <climits>

namespace StationEnd {

QString Ending::text() const
{
    switch (how) {
    case How::Normal:
        return QStringLiteral("terminou normalmente");
    case How::Status:
        return QStringLiteral("terminou com status %1").arg(code);
    case How::Signal:
        return QStringLiteral("terminou pelo sinal %1").arg(code);
    case How::TimedOut:
        return QStringLiteral("não terminou no prazo; encerrada");
    }
    return {};
}

Ending waitFor(QProcess &process, qint64 remainingMs)
{
    // waitForFinished is false too for a process that had already ended.
    if (!process.waitForFinished(int(std::clamp<qint64>(remainingMs, 1, INT_MAX))) &&
        process.state() != QProcess::NotRunning) {
        process.kill();
        // After the kill, up to 5 s more are given for the process to be reaped.
        process.waitForFinished(5000);
        return {How::TimedOut, 0};
    }
    if (process.error() == QProcess::FailedToStart)
        return {How::Status, -1};
    // Qt gives the signal as the exit code of a process that crashed.
    if (process.exitStatus() == QProcess::CrashExit)
        return {How::Signal, process.exitCode()};
    return process.exitCode() == 0 ? Ending{How::Normal, 0} : Ending{How::Status, process.exitCode()};
}

QMap<QString, int> committed(Database &db, int station)
{
    QMap<QString, int> events;
    const ResultSet rows = db.select(QStringLiteral("Select LOG_Descricao From Log Where LOG_CodUser = :cUser"),
                                     {{QStringLiteral("cUser"), Station::userCode(station)}});
    for (int i = 0; i < rows.size(); ++i) {
        const QString text = rows.value(i, 0).toString();
        // The key is the text up to and including the first ':', so "X: 12" counts under "X:". A
        // line with no ':' has indexOf -1, and goes under the empty key.
        ++events[text.left(text.indexOf(u':') + 1)];
    }
    return events;
}

} // namespace StationEnd
