/*
 * Runs a transfer over the serial port and supplies it with timed reads, writes and pauses. End
 * throws an exception that carries the outcome and Run turns it into a return value, so a transfer
 * can stop at any depth without passing errors up. Long waits are cut into slices of 50 ms, with a
 * look at Esc before each. An open WholeRequest keeps PollEscape from ending the transfer, but not
 * WaitByte.
 */
#include "link/protocol/ByteLink.h"

#include "model/ConfigRecord.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>

namespace tl58 {
namespace {

constexpr auto kPollInterval = 50ms;
constexpr auto kAfterByte = 200us;

// Never leaves ByteLink::Run.
struct TransferEnded {
    Outcome How;
};

} // namespace

ByteLink::ByteLink(Cable cable, int comPort, TransferObserver& observer)
    : m_cable(cable), m_comPort(comPort), m_observer(observer) {}

Outcome ByteLink::Run(const std::function<void()>& transfer) {
    // The port stays open when Run returns, so a second Run can use it; ReleasePort closes it.
    if (!m_cable.Port.IsOpen() && !OpenCommPort()) {
        m_observer.ShowMessage("Problem with COM port", {});
        return Outcome::Refused;
    }
    try {
        transfer();
        return Outcome::Done;
    } catch (const TransferEnded& ended) {
        return ended.How;
    }
}

bool ByteLink::OpenCommPort() {
    const Refusal refusal = m_cable.Port.Open(UsableComPort(m_comPort));
    if (refusal)
        m_observer.ShowMessage("Open err\n" + *refusal, "err");
    return !refusal;
}

void ByteLink::ReleasePort() {
    const auto release = [this] {
        if (m_cable.Port.IsOpen()) {
            m_cable.Port.ResetLines();
            m_cable.Port.Close();
        }
    };
    release();
    m_cable.Time.Sleep(100ms);
    // If the port cannot be opened again, the user is told and the last release does nothing.
    OpenCommPort();
    m_cable.Time.Sleep(100ms);
    release();
}

void ByteLink::ShowBlock(Direction direction, int block, int total, int first) {
    const char* verb = direction == Direction::Read ? "Receive" : "Send";
    m_observer.ShowProgress({fmt::sprintf("%s block %i / %i", verb, block, total), block, first, total});
}

void ByteLink::Fail(const std::string& line1, const std::string& line2) {
    m_observer.Beep();
    m_observer.ShowStatus(line1, line2);
    End(Outcome::Failed);
}

void ByteLink::Refuse(const std::string& message) {
    m_observer.Beep();
    m_observer.ShowMessage(message, {});
    End(Outcome::Refused);
}

void ByteLink::FailForLead() {
    // m_comPort counts from 0, so 0 is shown as COM1.
    Fail("Check that lead is", fmt::sprintf("connected to COM%d", m_comPort + 1));
}

void ByteLink::End(Outcome outcome) {
    throw TransferEnded{outcome};
}

void ByteLink::PollEscape() {
    // The observer is asked first, so it is still polled while a request is open.
    if (m_observer.PollEscape() && m_openRequests == 0)
        End(Outcome::Cancelled);
}

void ByteLink::Pause(std::chrono::milliseconds duration) {
    // 120 ms become sleeps of 50, 50 and 20 ms. A duration of zero neither polls nor sleeps.
    for (; duration > 0ms; duration -= kPollInterval) {
        PollEscape();
        m_cable.Time.Sleep(std::min(duration, kPollInterval));
    }
}

void ByteLink::FinalPause() {
    // Asks the observer directly: PollEscape would turn a completed transfer into a cancelled one.
    for (auto left = 2000ms; left > 0ms && !m_observer.PollEscape(); left -= kPollInterval)
        m_cable.Time.Sleep(kPollInterval);
    m_observer.Beep();
}

bool ByteLink::WriteByte(Byte byte) {
    const bool written = WriteBytes(std::array{byte});
    m_cable.Time.Sleep(kAfterByte);
    return written;
}

Reply ByteLink::ReadByte(Byte& byte, std::chrono::milliseconds timeout) {
    Reply reply = Reply::TimedOut;
    // The default 300 ms give up to six reads. A failed read ends the wait at once, and a timeout
    // of zero returns TimedOut without reading.
    for (; timeout > 0ms && reply == Reply::TimedOut; timeout -= kPollInterval) {
        PollEscape();
        reply = m_cable.Port.Read(byte, std::min(timeout, kPollInterval));
    }
    return reply;
}

void ByteLink::SkipEcho(std::size_t count, std::chrono::milliseconds timeout) {
    // `count` is an upper limit: the first timeout or failure ends the skipping. The timeout
    // applies to each byte, and the values are not compared.
    for (Byte echo = 0; count > 0 && ReadByte(echo, timeout) == Reply::Ok;)
        --count;
}

Reply ByteLink::WaitByte(Byte& byte) {
    for (;;) {
        if (m_observer.PollEscape())
            End(Outcome::Cancelled);
        const Reply reply = ReadByte(byte);
        if (reply == Reply::Failed)
            Pause(kPollInterval); // a port that has gone fails at once
        if (reply != Reply::TimedOut)
            return reply;
    }
}

void ByteLink::AwaitPowerOn(Direction direction) {
    m_observer.ShowStatus("Switch radio OFF, then",
                          direction == Direction::Read ? "back ON to start uploading" : "back ON to start downloading");
    // Other bytes and failed reads are passed over, so only the ready byte or Esc ends this wait.
    for (Byte byte = 0; WaitByte(byte) != Reply::Ok || byte != kRadioReady;) {
    }
}

} // namespace tl58
