#pragma once

// The disk's floor under every save: a one-row update and commit on the same
// database. The benchmark databases run as a shop's do, with forced writes on
// (each commit waits for the disk), and each save is printed beside it as a
// multiple of it, so figures taken on different disks can be compared.

#include "db/Database.h"
#include "db/ResultSet.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <vector>

namespace DiskFloor {

// Sets forced writes on a database file no one has open (a generator may load
// with them off, then switch them on before anything is measured).
inline void setForcedWrites(const QString &file, bool on)
{
    QProcess::execute(QStringLiteral("gfix"),
                      {QStringLiteral("-write"), on ? QStringLiteral("sync") : QStringLiteral("async"), file});
}

inline bool forcedWrites(Database &db)
{
    return db.select(QStringLiteral("Select MON$FORCED_WRITES From MON$DATABASE")).first().value(0).toInt() == 1;
}

// Pages this connection has written so far (MON$IO_STATS of its attachment).
// With forced writes on each is a synchronous write, so the pages a save
// writes, beside those of a one-row commit, give its multiple free of the
// shared disk's moods.
inline qint64 pageWrites(Database &db)
{
    return db
        .select(QStringLiteral("Select io.MON$PAGE_WRITES From MON$IO_STATS io Join MON$ATTACHMENTS a "
                               "On a.MON$STAT_ID = io.MON$STAT_ID Where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
        .first()
        .value(0)
        .toInt();
}

// One-row update and commit: the smallest save there is.
inline double oneRowCommitMs(Database &db)
{
    QElapsedTimer t;
    t.start();
    db.execute(QStringLiteral("Update Configuracoes Set LOGIN=LOGIN"));
    return double(t.nsecsElapsed()) / 1e6;
}

// Median of `repeats` one-row commits, after a warm-up one.
inline double oneRowCommitMedianMs(Database &db, int repeats = 41)
{
    oneRowCommitMs(db);
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i)
        times.push_back(oneRowCommitMs(db));
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace DiskFloor
