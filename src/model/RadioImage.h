// The radio's memory as one block of bytes, and the header bytes that identify a radio.
#pragma once

#include "model/Bytes.h"

#include <array>

namespace tl58 {

constexpr int kBlockSize = 128;
constexpr int kEepromWordsPerBlock = 64;
constexpr int kFirstFlashBlock = 2; // blocks 0 and 1 are the EEPROM; block b holds flash page b - 2
constexpr int kFirstGroupBlock = 25;
constexpr int kFirstChannelBlock = 57;
constexpr Byte kBlankByte = 0xFF;

constexpr int kTypeCodeAddress = 0x03; // mobile only: on the portable this is half of the header checksum
constexpr int kHardwareCodeAddress = 0x20;
constexpr int kPasswordAddress = 0x22;
constexpr int kFamilyCodeAddress = 0xF9;
constexpr int kLastChannelBlockAddress = 0xFC;
constexpr int kLastGroupBlockAddress = 0xFD;

// The last EEPROM word holds this once a send is complete, and 0xFFFF while one is under way.
constexpr int kEndMarkerWord = 127;
constexpr Word kEndMarker = 0x5AA5;

constexpr Byte kMobileTypeCode = 0x0B;

constexpr bool IsMobileTypeCode(int code) {
    return code == kMobileTypeCode || code == 0x27;
}

// Memory in blocks of 128 bytes, blank until written.
template <int Blocks>
struct BlockMemory : std::array<Byte, Blocks * kBlockSize> {
    constexpr BlockMemory() : std::array<Byte, Blocks * kBlockSize>{} { this->fill(kBlankByte); }

    Bytes At(std::size_t address, std::size_t size) { return Bytes(*this).subspan(address, size); }
    ConstBytes At(std::size_t address, std::size_t size) const { return ConstBytes(*this).subspan(address, size); }
    Bytes Block(int block) { return At(block * kBlockSize, kBlockSize); }
    ConstBytes Block(int block) const { return At(block * kBlockSize, kBlockSize); }

    void Read(std::size_t address, Bytes target) const { CopyBytes(At(address, target.size()), target); }
    void Write(std::size_t address, ConstBytes source) { CopyBytes(source, At(address, source.size())); }
    // Both ends included.
    void Fill(std::size_t first, std::size_t last, Byte value) {
        for (Byte& byte : At(first, last + 1 - first))
            byte = value;
    }
};

struct RadioImage : BlockMemory<257> {
    Word EepromWord(int word) const { return ReadLittleEndian(*this, 2 * word); }
    void SetEepromWord(int word, Word value) { WriteLittleEndian(*this, 2 * word, value); }
};

// The radio's factory data: alignment table and serial number. The portable uses the first block only.
using AdjustmentBuffer = BlockMemory<3>;

} // namespace tl58
