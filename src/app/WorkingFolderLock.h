#pragma once

#include <QLockFile>
#include <QString>

// The lock file a running copy of the program holds in a local installation's
// working folder. The embedded engine lets one process at a time open vd.fdb;
// a second copy started there finds this lock first and can say the program
// is already open, instead of failing on the engine's own lock. The lock goes
// with the process: one left behind by a copy that crashed is taken over.
class WorkingFolderLock
{
public:
    enum class Outcome {
        Taken,
        HeldByAnotherCopy,
        Unavailable, // the folder cannot hold the file (read-only, say): the engine decides
    };

    static inline const QString kFileName = QStringLiteral("velmora.lock");

    explicit WorkingFolderLock(const QString &folder);
    Outcome take();

private:
    QLockFile m_file;
};
