// The four radios that the program knows: two models, each in two bands.
#pragma once

#include "model/Bytes.h"
#include "model/Frequency.h"

#include <array>
#include <string_view>

namespace tl58 {

constexpr Byte kMobileUhfHardware = 0x61;
constexpr Byte kMobileVhfHardware = 0x01;
constexpr Byte kPortableUhfHardware = 0xB9;
constexpr Byte kPortableVhfHardware = 0x3C;

constexpr Byte kVhfBandCode = 0x00;
constexpr Byte kUhfBandCode = 0x60;

struct Variant {
    std::string_view Name;
    std::string_view DefaultFileName;
    bool IsPortable;
    Byte HardwareCode;
    Byte BandCode;
    Frequency BandStart;
};

// In the order of the MODEL list.
inline constexpr std::array<Variant, 4> kVariants{{
    {"QM-5600-KS8J-70(UHF)", "DEFAULTU.TLM", false, kMobileUhfHardware, kUhfBandCode, FromMHz(450)},
    {"QM-5600-KR3J-70(VHF)", "DEFAULTV.TLM", false, kMobileVhfHardware, kVhfBandCode, FromMHz(134)},
    {"QM-817B(UHF)", "DEFAULTU.TLP", true, kPortableUhfHardware, kUhfBandCode, FromMHz(450)},
    {"QM-814B(VHF)", "DEFAULTV.TLP", true, kPortableVhfHardware, kVhfBandCode, FromMHz(146)},
}};

constexpr const Variant& VariantOf(bool isPortable, bool isUhf) {
    return kVariants[(isPortable ? 2 : 0) + (isUhf ? 0 : 1)];
}

// Null for a code that none of the radios has.
constexpr const Variant* FindVariant(int hardwareCode) {
    for (const Variant& variant : kVariants)
        if (variant.HardwareCode == hardwareCode)
            return &variant;
    return nullptr;
}

constexpr Byte kFamilyMask = 0x70; // the bits of the family code that a radio is judged by

constexpr bool IsMobileFamily(int familyCode) {
    return kHighNibble.Get(familyCode) == 0 || kHighNibble.Get(familyCode) == 2;
}

constexpr bool IsPortableFamily(int familyCode) {
    return kHighNibble.Get(familyCode) == 1 || kHighNibble.Get(familyCode) == 3;
}

// The index in kVariants of the radio to name for these codes; 0 when they fit none.
constexpr int ModelIndex(int hardwareCode, int familyCode) {
    const Variant* variant = FindVariant(hardwareCode);
    if (variant == nullptr)
        return 0;
    const int band = variant->BandCode == kUhfBandCode ? 0 : 1;
    if (IsMobileFamily(familyCode))
        return band;
    return variant->IsPortable && IsPortableFamily(familyCode) ? 2 + band : 0;
}

} // namespace tl58
