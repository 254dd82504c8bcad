/*
 * Reads a file into bytes, replaces one through a temporary file, and locates what comes with the
 * program. Failure is an empty result or false, without a reason.
 */
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace tl58 {

std::optional<std::vector<Byte>> ReadFile(const QString& path) {
    constexpr qint64 kLongestFile = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contents = file.read(kLongestFile);
    // read() hands back what it got before a failure, so the error has to be asked for separately.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return std::vector<Byte>(contents.begin(), contents.end());
}

bool ReplaceFile(const QString& path, ConstBytes contents) {
    // The bytes go to a temporary file until commit() renames it; returning earlier discards it.
    QSaveFile file(path);
    const auto size = static_cast<qint64>(contents.size());
    // Flushed here because commit() does not notice a failure of its own last write.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(contents.data()), size) == size && file.flush() && file.commit();
}

QString FindProgramFile(const QString& relativePath) {
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
    // If neither place has it, the relative path is returned.
    return !QFileInfo::exists(relativePath) && QFileInfo::exists(besideProgram) ? besideProgram : relativePath;
}

} // namespace tl58
