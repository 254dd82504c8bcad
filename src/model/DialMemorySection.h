// The DTMF data: options, the two ANI codes, the dial memories with their tags, and the paging codes.
#pragma once

#include "model/RadioImage.h"
#include "model/RadioText.h"

namespace tl58 {

// The number of digits in the first nibble, then up to 15 digits.
using CountedDigits = std::array<Byte, 8>;

constexpr int kDialMemoryCount = 10;
constexpr int kDialMemoryZero = 9; // memories #1 to #9 come first
constexpr int kPagingCodeCount = 10;
constexpr Bits kPagingOn = Bit(13); // bits 11-0 hold the code's three digits

struct CDialMemorySection {
    Byte DtmfOptions = 0xAD;
    Byte PagingOptions = 0x42;
    CountedDigits AniCode{};
    CountedDigits AniCodePttOff{};
    std::array<CountedDigits, kDialMemoryCount> DialDigits{};
    std::array<RadioText, kDialMemoryCount> DialTags{};
    std::array<Word, kPagingCodeCount> PagingCodes{};

    void SetDefaults();
    void LoadFromImage(const RadioImage& image);
    void StoreToImage(RadioImage& image);

    bool HasPagingOn() const;
};

} // namespace tl58
