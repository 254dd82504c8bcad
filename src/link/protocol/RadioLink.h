// The packet layer: the four commands that read and write EEPROM words and flash pages, and their repetition.
#pragma once

#include "link/protocol/ByteLink.h"

namespace tl58 {

// How a request is repeated. A wrong reply counts towards the limit; silence is retried until Esc.
struct Retry {
    int Limit;
    const char* Error;
    std::chrono::milliseconds Pause;
};

constexpr Retry kWordWrite{10, kDownloadError, 30ms};
constexpr Retry kPageWrite{20, kDownloadError, 30ms};

enum class Verify { Yes, No };

// Made anew for each transfer. Flash pages go by the number of their image block.
class RadioLink : public ByteLink {
public:
    using ByteLink::ByteLink;

    // One attempt each.
    [[nodiscard]] Reply ReadEepromWord(int word, Word& value);
    [[nodiscard]] Reply WriteEepromWord(int word, Word value, Verify verify);
    [[nodiscard]] Reply ReadFlashPage(int block, Bytes page);
    [[nodiscard]] Reply WriteFlashPage(int block, ConstBytes page);

    // Repeated until they succeed or end the transfer.
    Word ReadWord(int word, const Retry& retry);
    void WriteWord(int word, Word value, Verify verify = Verify::Yes);
    void ReadPage(int block, Bytes page, const Retry& retry);
    void WritePage(int block, ConstBytes page);

    // For a radio that does not answer a first request.
    void AwaitRadioReady(Direction direction);

    // All the requests of a transfer share one count.
    void CountFailure(const Retry& retry);
    void ForgetFailures() { m_failures = 0; }

private:
    Reply Exchange(Byte command, ConstBytes request, const std::function<Reply()>& receive);
    bool SendPacket(Byte command, ConstBytes data);
    Reply ReceivePacket(Byte command, Bytes data);
    void DiscardInput();
    void Repeat(const Retry& retry, const std::function<Reply()>& request);

    int m_failures = 0;
    int m_requestsToClearFor = 0;
};

} // namespace tl58
