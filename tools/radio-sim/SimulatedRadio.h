// A radio as its programming cable sees it. It shares no code with the link, so that no mistake cancels itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tl58 {

class SimulatedRadio {
public:
    using Octets = std::vector<std::uint8_t>;

    // The bytes of a data file, which lie as in the radio: 128 EEPROM words, low byte first, then the flash pages.
    Octets Memory;
    // The commands carried out: "R16" and "W16" for a word, "r2" and "w2" for a page.
    std::vector<std::string> Log;
    // Whether it listens. One that does not must be switched on, and answered.
    bool Awake = true;
    // This flash page can be neither read nor written: the radio answers NAK.
    int BadPage = -1;
    // Above 0, it is of the kind that streams so many blocks, the first of them its EEPROM.
    int StreamBlocks = 0;

    // Takes a byte and gives the answer, if one is due. The echo is the cable's business.
    Octets Receive(std::uint8_t byte);
    Octets PowerOn();
    // The line has been quiet: a packet that is not whole by now is forgotten.
    void Idle() { m_packet.clear(); }
    // It has had the first bytes of a packet, and takes the next ones for the rest of it.
    bool AwaitsRestOfPacket() const { return !m_packet.empty(); }

    std::uint16_t Word(int word) const {
        return static_cast<std::uint16_t>(Memory.at(2 * word) + 256 * Memory.at(2 * word + 1));
    }

private:
    Octets Execute(const Octets& packet);
    Octets SingleByte(std::uint8_t byte);
    Octets StreamBlock() const;

    Octets m_packet;
    bool m_justOn = false;
    int m_streaming = -1; // the block that awaits its ACK
};

} // namespace tl58
