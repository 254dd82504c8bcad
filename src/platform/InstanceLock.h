// Keeps a second copy of the program from starting.
#pragma once

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace tl58 {

class InstanceLock {
public:
    // Only a running copy counts: a lock left by a crashed one is taken over, and one that cannot be made is done
    // without.
    [[nodiscard]] bool AnotherIsRunning() {
        m_file.setStaleLockTime(0);
        return !m_file.tryLock() && m_file.error() == QLockFile::LockFailedError;
    }

private:
    QLockFile m_file{QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath("TL58_Mutex")};
};

} // namespace tl58
