// The byte layer: the port, single bytes and pauses, and the ways in which a transfer ends.
#pragma once

#include "link/protocol/Cable.h"
#include "link/protocol/TransferObserver.h"

#include <functional>

namespace tl58 {

using namespace std::chrono_literals;

constexpr Byte kAck = 0x06;
constexpr Byte kNak = 0x15;
constexpr Byte kRadioReady = 'P'; // sent by a radio that has just been switched on

constexpr auto kByteTimeout = 300ms;

inline constexpr char kPleaseWait[] = "Please wait";
inline constexpr char kUploadError[] = " Upload Error!";
inline constexpr char kDownloadError[] = " Download Error!";

enum class Direction { Read, Send };

// A transfer is one straight function, given to Run. Esc in any wait, Fail and Refuse leave it at once.
class ByteLink {
public:
    ByteLink(Cable cable, int comPort, TransferObserver& observer);

    // Opens the port, unless it is open already.
    [[nodiscard]] Outcome Run(const std::function<void()>& transfer);
    // Closes the port, opens it and closes it again, pulsing DTR and RTS each time: this releases the radio.
    void ReleasePort();

    TransferObserver& User() const { return m_observer; }
    void ShowBlock(Direction direction, int block, int total, int first = 0);

    // With a beep and the text on the status lines, or in a message box.
    [[noreturn]] void Fail(const std::string& line1, const std::string& line2 = {});
    [[noreturn]] void Refuse(const std::string& message);
    [[noreturn]] void FailForLead();
    // When the user has been told already, or has cancelled.
    [[noreturn]] static void End(Outcome outcome);

    // Esc waits while one lives: a radio that is left with half a request fails the next one. A request is whole once
    // it has been sent, and its reply taken or timed out.
    class [[nodiscard]] WholeRequest {
    public:
        explicit WholeRequest(ByteLink& link) : m_link(link) { ++m_link.m_openRequests; }
        ~WholeRequest() { --m_link.m_openRequests; }
        WholeRequest(const WholeRequest&) = delete;
        WholeRequest& operator=(const WholeRequest&) = delete;

    private:
        ByteLink& m_link;
    };

    // Ends the transfer on Esc, unless a request is under way.
    void PollEscape();
    void Pause(std::chrono::milliseconds duration);
    // The two seconds that the radio needs after a complete transfer. Esc only cuts them short.
    void FinalPause();

    bool WriteByte(Byte byte);
    bool WriteBytes(ConstBytes bytes) { return m_cable.Port.Write(bytes); }
    Reply ReadByte(Byte& byte, std::chrono::milliseconds timeout = kByteTimeout);
    // The cable echoes every byte that is sent. The echo only has to be got out of the way.
    void SkipEcho(std::size_t count, std::chrono::milliseconds timeout);
    // Without a time limit, so Esc ends it even within a request.
    Reply WaitByte(Byte& byte);
    // Asks the user to switch the radio off and on, and waits until it says that it is ready.
    void AwaitPowerOn(Direction direction);

private:
    bool OpenCommPort();

    Cable m_cable;
    int m_comPort;
    TransferObserver& m_observer;
    int m_openRequests = 0;
};

} // namespace tl58
