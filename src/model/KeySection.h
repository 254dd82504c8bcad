// The functions of the radio's programmable keys.
#pragma once

#include "model/RadioImage.h"

namespace tl58 {

constexpr int kKeyCount = 13;

// Function codes run from 1 to 0x1F, and from 0x40 to the model's last one.
constexpr Byte kNoKey = 0x00;
constexpr Byte kScanKey = 0x03;
constexpr Byte kPhoneKey = 0x10;
constexpr Byte kEmergencyKey = 0x11;
constexpr Byte kHomeKey = 0x13;
constexpr Byte kShortCut1Key = 0x1A; // short cuts 2 to 4 follow
constexpr Byte kLastLowKey = 0x1F;
constexpr Byte kFirstHighKey = 0x40;

struct CKeySection {
    std::array<Byte, kKeyCount> KeyCodes{};
    // No page edits these; they go back to the radio as they came.
    std::array<Byte, 3> AuxKeyCodes{};
    Byte KeyOptions = 0b001;

    void SetDefaults(bool isPortable);
    void LoadFromImage(const RadioImage& image);
    void StoreToImage(RadioImage& image) const;

    // Whether one of the 13 keys has that function.
    bool Carries(int code) const;
    // Whether the function is taken, by a key or by an auxiliary code.
    bool FunctionAssigned(int code) const;
};

} // namespace tl58
