// Whole files, read and replaced in one step.
#pragma once

#include "model/Bytes.h"

#include <QString>

#include <optional>
#include <vector>

namespace tl58 {

// Nothing when the file cannot be opened or read. No file of ours is long, so only the first megabyte is read.
[[nodiscard]] std::optional<std::vector<Byte>> ReadFile(const QString& path);

// On failure the old file stays whole.
[[nodiscard]] bool ReplaceFile(const QString& path, ConstBytes contents);

// A file or folder that comes with the program: under the working directory if it is there, else beside the program.
[[nodiscard]] QString FindProgramFile(const QString& relativePath);

} // namespace tl58
