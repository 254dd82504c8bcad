// One model's configuration, and the bytes of the two files that hold it.
#pragma once

#include "model/MemoryLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace tl58 {

constexpr int kComPortCount = 16;

// The port to open for a configured one, which a file may have put out of range.
constexpr int UsableComPort(int index) {
    return index >= 0 && index < kComPortCount ? index : 0;
}

// The contents of a file, or nothing when there is none.
using ConfigFile = std::optional<std::vector<Byte>>;

struct ConfigRecord {
    explicit ConfigRecord(bool isPortable);

    bool IsPortable;
    std::string_view MainFileName;
    std::string_view CompanionFileName;

    // Counted from 0, and as a file gave them: possibly out of range.
    int ComPort = 0;
    int LptPort = 0;
    MemoryLayout Layout;
    bool HasServiceConfig = false; // the companion file exists, which permits the ROM editor

    // Per alignment value; the main file keeps the first ten of each. A holds the upper end of the value's range.
    std::array<Word, 18> AlignLimitA{};
    std::array<Word, 18> AlignLimitB{};

    // Kept and written back.
    Word SpareWord1 = 0;
    std::array<Byte, 8> SpareBytes{};
    Word SpareWord2 = 8;

    // What is missing keeps its default. Returns a warning for each value that had to be replaced.
    [[nodiscard]] std::vector<std::string> Read(const ConfigFile& main, const ConfigFile& companion);

    // The files' new contents. Whatever an existing file has behind our fields stays.
    [[nodiscard]] std::vector<Byte> WriteMain(const ConfigFile& existing) const;
    [[nodiscard]] std::vector<Byte> WriteCompanion(std::vector<Byte> existing) const;
};

} // namespace tl58
