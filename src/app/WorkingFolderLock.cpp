#include "app/WorkingFolderLock.h"

#include <QDir>

WorkingFolderLock::WorkingFolderLock(const QString &folder)
    : m_file(QDir(folder).filePath(kFileName))
{
    // Only a dead owner makes the lock stale, never its age: a program stays open all day.
    m_file.setStaleLockTime(0);
}

WorkingFolderLock::Outcome WorkingFolderLock::take()
{
    if (m_file.tryLock(0))
        return Outcome::Taken;
    return m_file.error() == QLockFile::LockFailedError ? Outcome::HeldByAnotherCopy : Outcome::Unavailable;
}
