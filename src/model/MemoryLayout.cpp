#include "model/MemoryLayout.h"

namespace tl58 {
namespace {

// clang-format off
constexpr MemoryLayout kLayouts[] = {
    // flash start        flash   first  last     last    checksum  identity  EEPROM ends      small
    //                    blocks  data   channel  header  words     block     editable, write  memory
    {kMobileFlashStart,   254,    9,     184,     8,      3, 16,    254,      119, 127,        false},
    {kPortableFlashStart, 166,    9,     166,     8,      2, 14,    167,      119, 127,        false},
    {0x1B400,             136,    8,     135,     7,      2, 12,    137,       97, 127,        false},
    {0x1DC00,              56,    6,      55,     6,      2, 11,     56,       60,  63,        true},
};
// clang-format on

} // namespace

std::optional<MemoryLayout> FindLayout(std::uint32_t flashStart) {
    for (const MemoryLayout& layout : kLayouts)
        if (layout.FlashStart == flashStart)
            return layout;
    return std::nullopt;
}

MemoryLayout StandardLayout(bool isPortable) {
    return kLayouts[isPortable ? 1 : 0];
}

void UpdateHeaderChecksum(RadioImage& image, const MemoryLayout& layout) {
    Word sum = 0;
    for (int word = layout.ChecksumFirstWord; word <= layout.ChecksumLastWord; ++word)
        sum += image.EepromWord(word);
    image.SetEepromWord(layout.ChecksumWord(), sum);
}

} // namespace tl58
