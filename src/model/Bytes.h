// Bytes, bit fields and 16-bit words as the radio keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tl58 {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Bytes = std::span<Byte>;
using ConstBytes = std::span<const Byte>;

// A run of bits, both ends included; bit 0 is the least significant.
struct Bits {
    int High;
    int Low;

    constexpr int Mask() const { return ((2 << (High - Low)) - 1) << Low; }
    constexpr int Get(int field) const { return (field & Mask()) >> Low; }
    // The value moved to these bits; what does not fit is dropped.
    constexpr int Place(int value) const { return (value << Low) & Mask(); }
    template <typename T>
    constexpr void Set(T& field, int value) const {
        field = static_cast<T>((field & ~Mask()) | Place(value));
    }
};

constexpr Bits Bit(int number) {
    return {number, number};
}

constexpr Bits kLowNibble{3, 0};
constexpr Bits kHighNibble{7, 4};
constexpr Bits kLowByte{7, 0};
constexpr Bits kHighByte{15, 8};

// Records keep their words high byte first.
constexpr Word ReadBigEndian(ConstBytes bytes, std::size_t at) {
    return static_cast<Word>(bytes[at] << 8 | bytes[at + 1]);
}

constexpr void WriteBigEndian(Bytes bytes, std::size_t at, int value) {
    bytes[at] = static_cast<Byte>(value >> 8);
    bytes[at + 1] = static_cast<Byte>(value);
}

// The EEPROM and the configuration files keep theirs low byte first.
constexpr Word ReadLittleEndian(ConstBytes bytes, std::size_t at) {
    return static_cast<Word>(bytes[at] | bytes[at + 1] << 8);
}

constexpr void WriteLittleEndian(Bytes bytes, std::size_t at, int value) {
    bytes[at] = static_cast<Byte>(value);
    bytes[at + 1] = static_cast<Byte>(value >> 8);
}

// Copies all of `source` to the start of `target`.
constexpr void CopyBytes(ConstBytes source, Bytes target) {
    for (std::size_t i = 0; i < source.size(); ++i)
        target[i] = source[i];
}

// The 4-bit digits of a code, high nibble first.
constexpr int ReadNibble(ConstBytes bytes, std::size_t index) {
    return (index % 2 == 0 ? kHighNibble : kLowNibble).Get(bytes[index / 2]);
}

constexpr void WriteNibble(Bytes bytes, std::size_t index, int value) {
    (index % 2 == 0 ? kHighNibble : kLowNibble).Set(bytes[index / 2], value);
}

} // namespace tl58
