#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

QString SingleInstance::lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::tempPath();
    return folder;
}

SingleInstance::SingleInstance(const QString& name)
    : m_path(lockFolder() + QLatin1Char('/') + name + QStringLiteral(".lock")), m_lock(m_path)
{
    // A copy may run for days: the lock must never count as stale by age, only when
    // its owner process is gone.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::anotherCopyRunning()
{
    if (m_lock.isLocked())
        return false;
    if (m_lock.tryLock(0))
        return false;
    return m_lock.error() == QLockFile::LockFailedError;
}
