// The single-instance check of the start routine: a lock file in the user's runtime
// folder (XDG_RUNTIME_DIR, else the temp folder) held for the whole run.
#pragma once

#include <QLockFile>
#include <QString>

class SingleInstance {
public:
    // name: the lock's base name (the application key), e.g. "ostrafel".
    explicit SingleInstance(const QString& name);

    // Takes the lock; true when another running copy holds it. A lock left by a copy
    // that died is taken over.
    [[nodiscard]] bool anotherCopyRunning();

    [[nodiscard]] QString lockFilePath() const { return m_path; }

    // The folder that holds the lock file.
    [[nodiscard]] static QString lockFolder();

private:
    QString m_path;
    QLockFile m_lock;
};
