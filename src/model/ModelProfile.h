// Where the mobile and the portable radio differ only in addresses and sizes.
#pragma once

#include "model/Bytes.h"

#include <array>
#include <string_view>

namespace tl58 {

struct ModelProfile {
    std::string_view FileSuffix;
    Byte LastKeyCode;
    int IdentityAddress; // of the image's copy of the adjustment buffer
    int IdentitySize;
    std::array<int, 4> SerialNumberOffsets; // within the identity data
    int AlignEepromAddress;
    int AlignEepromSize;
    int AlignRowCount;
    int AlignRowSize;
    int FiveToneCommonAddress;
    int EncodeListAddress;
    int EncodeListStride;
    int DecodeListAddress;
    int ToneTableAddress;
    bool HasFullToneTable; // times for every tone set, and decoder windows for the user tones
};

inline constexpr ModelProfile kMobileProfile{
    .FileSuffix = "TLM",
    .LastKeyCode = 0x4E,
    .IdentityAddress = 0x7F00,
    .IdentitySize = 384,
    .SerialNumberOffsets = {0x17C, 0x17D, 0x17E, 0x17F},
    .AlignEepromAddress = 0x0E,
    .AlignEepromSize = 16,
    .AlignRowCount = 16,
    .AlignRowSize = 14,
    .FiveToneCommonAddress = 0x5C80,
    .EncodeListAddress = 0x5C90,
    .EncodeListStride = 18,
    .DecodeListAddress = 0x5D20,
    .ToneTableAddress = 0x5D88,
    .HasFullToneTable = true,
};

inline constexpr ModelProfile kPortableProfile{
    .FileSuffix = "TLP",
    .LastKeyCode = 0x49,
    .IdentityAddress = 0x5380,
    .IdentitySize = 128,
    .SerialNumberOffsets = {0x79, 0x7C, 0x7D, 0x7E},
    .AlignEepromAddress = 0x0C,
    .AlignEepromSize = 14,
    .AlignRowCount = 8,
    .AlignRowSize = 11,
    .FiveToneCommonAddress = 0x5400,
    .EncodeListAddress = 0x5410,
    .EncodeListStride = 13,
    .DecodeListAddress = 0x5478,
    .ToneTableAddress = 0x54E0,
    .HasFullToneTable = false,
};

constexpr const ModelProfile& ProfileOf(bool isPortable) {
    return isPortable ? kPortableProfile : kMobileProfile;
}

} // namespace tl58
