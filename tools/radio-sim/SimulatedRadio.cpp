/*
 * Plays the radio's side of the cable one byte at a time. Receive first waits for a waking byte,
 * then gathers packets, checks their sum and lets Execute act on Memory; a byte that opens no
 * packet goes to SingleByte, which steps through a stream. PowerOn puts the radio back to sleep,
 * so a waking byte must follow it.
 */
#include "SimulatedRadio.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tl58 {
namespace {

using Octets = SimulatedRadio::Octets;

const Octets kAck{0x06};
const Octets kNak{0x15};

// The sum is kept modulo 256: F0 02 10 gets 02, from 0x102.
Octets WithSum(Octets bytes) {
    bytes.push_back(static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0)));
    return bytes;
}

// Block 0 of a stream is the EEPROM, high bytes first.
std::size_t StreamAddress(int block, int index) {
    return block == 0 ? index ^ 1 : 128 * block + index;
}

} // namespace

Octets SimulatedRadio::PowerOn() {
    Awake = false;
    m_justOn = true;
    m_streaming = -1;
    Idle();
    return {'P'};
}

Octets SimulatedRadio::Receive(std::uint8_t byte) {
    if (!Awake) {
        // The waking byte gets no answer, and other bytes are swallowed.
        Awake = m_justOn && (StreamBlocks > 0 ? byte == 0x20 || byte == 0x30 : byte == 0x40);
        return {};
    }
    const bool opensPacket =
        (byte >= 0xF0 && byte <= 0xF3) || (StreamBlocks > 0 && (byte == 0x21 || byte == 0x25 || byte == 0x38));
    if (m_packet.empty() && !opensPacket)
        return SingleByte(byte);

    m_packet.push_back(byte);
    // The length counts what follows it, sum included: F0 02 10 02 is whole at 2 + 2 bytes.
    if (m_packet.size() < 2 || m_packet.size() < 2U + m_packet[1])
        return {};
    const Octets packet = std::exchange(m_packet, {});
    return packet == WithSum({packet.begin(), packet.end() - 1}) ? Execute(packet) : kNak;
}

Octets SimulatedRadio::Execute(const Octets& packet) {
    const int command = packet[0], length = packet[1], number = packet.size() > 2 ? packet[2] : 0;
    const auto log = [&](const char* letter) { Log.push_back(letter + std::to_string(number)); };
    // Page 0 starts at 256, behind the 128 words.
    const std::size_t word = 2 * number, page = 128 * (number + 2);

    if (((command == 0xF0 && length == 2) || (command == 0xF1 && length == 4)) && number < 128) {
        log(command == 0xF0 ? "R" : "W");
        if (command == 0xF1) {
            Memory.at(word + 1) = packet[3];
            Memory.at(word) = packet[4];
        }
        // Read back from Memory after a write, high byte first, though Memory holds the low byte
        // first.
        return WithSum({packet[0], 3, Memory.at(word + 1), Memory.at(word)});
    }
    // Placed after the word commands, so a word of the same number still works.
    if (number == BadPage)
        return kNak;
    if (command == 0xF2 && length == 2 && page + 128 <= Memory.size()) {
        log("r");
        // 0x81 is 128 bytes and the sum; the reply carries no page number.
        Octets reply{0xF2, 0x81};
        std::copy_n(&Memory[page], 128, std::back_inserter(reply));
        return WithSum(reply);
    }
    if (command == 0xF3 && length == 0x82 && page + 128 <= Memory.size()) {
        log("w");
        std::copy_n(&packet[3], 128, &Memory[page]);
        return kAck;
    }
    if ((command == 0x21 || command == 0x25) && length == 0x82 && number < StreamBlocks) {
        for (int i = 0; i < 128; ++i)
            Memory.at(StreamAddress(number, i)) = packet[3 + i];
        return kAck;
    }
    return command == 0x38 ? PowerOn() : kNak;
}

Octets SimulatedRadio::SingleByte(std::uint8_t byte) {
    if (StreamBlocks == 0)
        return {};
    // An ACK moves on to the next block, while a NAK leaves m_streaming alone and so repeats the
    // current one. With 57 blocks, the ACK of block 56 ends the stream without an answer.
    if ((byte == 0x70 && m_streaming < 0) || (byte == kAck[0] && m_streaming >= 0))
        ++m_streaming;
    else if (byte != kNak[0])
        return {};
    if (m_streaming == StreamBlocks)
        m_streaming = -1;
    return m_streaming < 0 ? Octets{} : StreamBlock();
}

Octets SimulatedRadio::StreamBlock() const {
    Octets block{0x21, 0x82, static_cast<std::uint8_t>(m_streaming)};
    for (int i = 0; i < 128; ++i)
        block.push_back(Memory.at(StreamAddress(m_streaming, i)));
    return WithSum(block);
}

} // namespace tl58
