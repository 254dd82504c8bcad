/*
 * Moves the key functions between the image and the fields through address tables, and answers
 * which functions are in use. Auxiliary codes are not functions themselves: a table of 16
 * translates them first.
 */
#include "model/KeySection.h"

#include <algorithm>

namespace tl58 {
namespace {

// Keys lie in swapped pairs: key 0 at 0xBD and key 1 at 0xBC.
constexpr std::array<int, kKeyCount> kKeyAddresses{0xBD, 0xBC, 0xBF, 0xBE, 0xC1, 0xC0, 0xC3,
                                                   0xC2, 0xC5, 0xC4, 0xC7, 0xC6, 0xC9};

struct AuxPlace {
    int Address;
    Bits Nibble;
};
constexpr std::array<AuxPlace, 3> kAuxPlaces{{{0xCB, kHighNibble}, {0xCB, kLowNibble}, {0xCA, kHighNibble}}};

// The function that each auxiliary code takes.
constexpr std::array<Byte, 16> kAuxKeyFunctions{kNoKey, 3, 4, 5, 6, 7, 8, 0x1E, 0x1F, 0x12, 0x40, 0x41, 0x42, 1, 1, 1};

constexpr int kOptionsAddress = 0xD0;
constexpr Bits kOptionBits{2, 0};

} // namespace

void CKeySection::SetDefaults(bool isPortable) {
    // Assigning the whole struct also resets AuxKeyCodes to zeros and KeyOptions to 0b001.
    if (isPortable)
        *this = {.KeyCodes = {1, 2, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0}};
    else
        *this = {.KeyCodes = {1, 0, 0, 0, 0x0C, 0x0D, 0x40, 0, 0, 0, 0x43, 0x44, 0}};
}

void CKeySection::LoadFromImage(const RadioImage& image) {
    for (int key = 0; key < kKeyCount; ++key)
        KeyCodes[key] = image[kKeyAddresses[key]];
    for (std::size_t i = 0; i < kAuxPlaces.size(); ++i)
        AuxKeyCodes[i] = static_cast<Byte>(kAuxPlaces[i].Nibble.Get(image[kAuxPlaces[i].Address]));
    KeyOptions = static_cast<Byte>(kOptionBits.Get(image[kOptionsAddress]));
}

void CKeySection::StoreToImage(RadioImage& image) const {
    for (int key = 0; key < kKeyCount; ++key)
        image[kKeyAddresses[key]] = KeyCodes[key];
    for (std::size_t i = 0; i < kAuxPlaces.size(); ++i)
        kAuxPlaces[i].Nibble.Set(image[kAuxPlaces[i].Address], AuxKeyCodes[i]);
    // HomeModeD0 is read from bits 3 and 4 of this byte, so the byte must not be written whole.
    kOptionBits.Set(image[kOptionsAddress], KeyOptions);
}

bool CKeySection::Carries(int code) const {
    return std::ranges::find(KeyCodes, code) != KeyCodes.end();
}

bool CKeySection::FunctionAssigned(int code) const {
    const auto takes = [code](Byte auxCode) { return kAuxKeyFunctions[auxCode] == code; };
    // Unused keys hold kNoKey, which would otherwise count as assigned. Auxiliary codes are 4 bits
    // wide when loaded, so they stay inside the table; code 2, for instance, takes function 4.
    return code != kNoKey && (Carries(code) || std::ranges::any_of(AuxKeyCodes, takes));
}

} // namespace tl58
