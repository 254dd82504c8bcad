// The memory layouts that a radio may have, and the header checksum that goes with each.
#pragma once

#include "model/RadioImage.h"

#include <optional>

namespace tl58 {

constexpr std::uint32_t kMobileFlashStart = 0x38000;
constexpr std::uint32_t kPortableFlashStart = 0x1A500;

struct MemoryLayout {
    std::uint32_t FlashStart;
    int FlashBlocks;
    int FirstDataBlock;
    int LastChannelBlock;
    int LastHeaderBlock;
    int ChecksumFirstWord;
    int ChecksumLastWord;
    int IdentityBlock;
    int EditableEepromEnd;
    int EepromWriteEnd;
    bool IsSmallMemory; // such a radio is transferred as a block stream
    int EepromEnd = 127;

    int LastEepromBlock() const { return EepromEnd / kEepromWordsPerBlock; }
    int BlockCount() const { return LastEepromBlock() + 1 + FlashBlocks; }
    int ChecksumWord() const { return ChecksumFirstWord - 1; }
};

[[nodiscard]] std::optional<MemoryLayout> FindLayout(std::uint32_t flashStart);
[[nodiscard]] MemoryLayout StandardLayout(bool isPortable);

// Puts the sum of the layout's checksummed words into the word below them.
void UpdateHeaderChecksum(RadioImage& image, const MemoryLayout& layout);

} // namespace tl58
