/*
 * Translates one model's settings to and from the two configuration files, which hold
 * little-endian words at fixed offsets. The constructor lays down defaults, Read lays over them
 * whatever the files supply, main file first, and the two write functions put the fields back over
 * the old bytes. Both files open with the ports, so the companion's values win when both are read.
 */
#include "model/ConfigRecord.h"

#include <algorithm>

namespace tl58 {
namespace {

// Both files open with the two ports.
constexpr std::size_t kComPort = 0;
constexpr std::size_t kLptPort = 2;
constexpr std::size_t kPortsEnd = 4;

constexpr std::size_t kSpareWord1 = 4;
constexpr std::size_t kSpareBytes = 6;
constexpr std::size_t kSpareWord2 = 14;
constexpr std::size_t kLimitsA = 16;
constexpr std::size_t kLimitsB = 36; // a newly created file ends here
constexpr std::size_t kMainSize = 56;
constexpr std::size_t kStoredLimits = 10;

constexpr std::size_t kEepromEnd = 4;
constexpr std::size_t kFlashStart = 6;
constexpr std::size_t kCompanionSize = 10;

// A field is taken only when both its bytes are there; otherwise it keeps its value. The word is
// sign-extended, so FF FF gives -1 in an int, while a Word field gets the same 16 bits back.
template <typename T>
void ReadIfWhole(ConstBytes file, std::size_t at, T& field) {
    if (at + 2 <= file.size())
        field = static_cast<T>(static_cast<std::int16_t>(ReadLittleEndian(file, at)));
}

void ReadMain(ConfigRecord& config, ConstBytes file) {
    // Set before the reads, so that a limit in the file replaces it.
    if (config.IsPortable)
        config.AlignLimitA[4] = 51;
    ReadIfWhole(file, kComPort, config.ComPort);
    ReadIfWhole(file, kLptPort, config.LptPort);
    ReadIfWhole(file, kSpareWord1, config.SpareWord1);
    if (file.size() >= kSpareWord2)
        CopyBytes(file.subspan(kSpareBytes, config.SpareBytes.size()), config.SpareBytes);
    ReadIfWhole(file, kSpareWord2, config.SpareWord2);
    for (std::size_t i = 0; i < kStoredLimits; ++i) {
        ReadIfWhole(file, kLimitsA + 2 * i, config.AlignLimitA[i]);
        ReadIfWhole(file, kLimitsB + 2 * i, config.AlignLimitB[i]);
    }
}

std::vector<std::string> ReadCompanion(ConfigRecord& config, ConstBytes file) {
    // Starting from the present layout lets a file too short for these fields pass through the
    // same checks.
    int eepromEnd = config.Layout.EepromEnd;
    std::uint32_t flashStart = config.Layout.FlashStart;
    ReadIfWhole(file, kComPort, config.ComPort);
    ReadIfWhole(file, kLptPort, config.LptPort);
    ReadIfWhole(file, kEepromEnd, eepromEnd);
    if (file.size() >= kCompanionSize)
        flashStart = ReadLittleEndian(file, kFlashStart) | std::uint32_t{ReadLittleEndian(file, kFlashStart + 2)} << 16;

    std::vector<std::string> warnings;
    if (eepromEnd != 63 && eepromEnd != 127) {
        warnings.emplace_back("Bad EEPROM end address\ndefault data are used");
        eepromEnd = 127;
    }
    // The mobile start address is refused for a portable before any lookup.
    const auto layout = config.IsPortable && flashStart == kMobileFlashStart ? std::nullopt : FindLayout(flashStart);
    if (!layout)
        warnings.emplace_back("Bad flash ROM start address\ndefault data are used");
    config.Layout = layout.value_or(StandardLayout(true));
    config.Layout.EepromEnd = eepromEnd;
    return warnings;
}

std::vector<Byte> WithPorts(std::vector<Byte> file, std::size_t size, const ConfigRecord& config) {
    // Grows a short file with zeros but never cuts a long one, which keeps the bytes behind the
    // fields.
    file.resize(std::max(file.size(), size));
    WriteLittleEndian(file, kComPort, config.ComPort);
    WriteLittleEndian(file, kLptPort, config.LptPort);
    return file;
}

} // namespace

ConfigRecord::ConfigRecord(bool isPortable)
    : IsPortable(isPortable), MainFileName(isPortable ? "RZ36.CFG" : "TL58.CFG"),
      CompanionFileName(isPortable ? "KW417.CFG" : "KW492.CFG"),
      Layout(StandardLayout(isPortable)), AlignLimitB{0,   0, 0, 0, 0, 0,   0,   255, 255,
                                                      255, 0, 0, 0, 0, 255, 255, 188, 188} {
    AlignLimitA.fill(255);
}

std::vector<std::string> ConfigRecord::Read(const ConfigFile& main, const ConfigFile& companion) {
    if (main)
        ReadMain(*this, *main);
    HasServiceConfig = companion.has_value();
    auto warnings = companion ? ReadCompanion(*this, *companion) : std::vector<std::string>{};
    // A file that is present but too short discards both ports, even those the other file gave, so
    // this has to follow both reads.
    if ((main && main->size() < kPortsEnd) || (companion && companion->size() < kCompanionSize))
        ComPort = LptPort = 0;
    return warnings;
}

std::vector<Byte> ConfigRecord::WriteMain(const ConfigFile& existing) const {
    // A new file is built at 56 bytes so that the B limits can be written, the last of them at 54,
    // then cut back to 36, which drops them again.
    std::vector<Byte> file = WithPorts(existing.value_or(std::vector<Byte>{}), kMainSize, *this);
    WriteLittleEndian(file, kSpareWord1, SpareWord1);
    CopyBytes(SpareBytes, Bytes(file).subspan(kSpareBytes));
    WriteLittleEndian(file, kSpareWord2, SpareWord2);
    for (std::size_t i = 0; i < kStoredLimits; ++i) {
        WriteLittleEndian(file, kLimitsA + 2 * i, AlignLimitA[i]);
        WriteLittleEndian(file, kLimitsB + 2 * i, AlignLimitB[i]);
    }
    if (!existing)
        file.resize(kLimitsB);
    return file;
}

std::vector<Byte> ConfigRecord::WriteCompanion(std::vector<Byte> existing) const {
    std::vector<Byte> file = WithPorts(std::move(existing), kCompanionSize, *this);
    WriteLittleEndian(file, kEepromEnd, Layout.EepromEnd);
    // The address goes out as low word, then high word: 0x00FA0000 becomes 0x0000 at 6 and 0x00FA
    // at 8.
    WriteLittleEndian(file, kFlashStart, static_cast<Word>(Layout.FlashStart));
    WriteLittleEndian(file, kFlashStart + 2, static_cast<Word>(Layout.FlashStart >> 16));
    return file;
}

} // namespace tl58
