#pragma once

#include <QMap>
#include <QString>

class Database;
class QProcess;

// How a station's process ended, told by the coordinator whatever happened to
// it: normally, with a status, by a signal (killed, crashed) or not at all
// within the bound (then it is killed). What it committed before is counted
// from the audit lines its user code signs.
namespace StationEnd {

enum class How { Normal, Status, Signal, TimedOut };

struct Ending {
    How how = How::Normal;
    int code = 0; // the status or the signal
    bool sound() const { return how == How::Normal; }
    QString text() const;
};

// Waits at most `remainingMs` for the process; one still running then is
// killed.
Ending waitFor(QProcess &process, qint64 remainingMs);

// Audit lines of the station by event (the text up to its ':'); throws
// DbError when the database cannot be read.
QMap<QString, int> committed(Database &db, int station);

} // namespace StationEnd
