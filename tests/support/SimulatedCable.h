// A simulated radio on a cable that can be made to fail, with a clock that does not sleep.
#pragma once

#include "link/protocol/ReadFromRadio.h"
#include "link/protocol/SendToRadio.h"
#include "model/DefaultData.h"

#include <SimulatedRadio.h>

#include <algorithm>
#include <deque>
#include <map>

namespace tl58 {

enum class Fault {
    Drop,
    Damage,
    Delay,   // by longer than the link waits, and then some
    Refuse,  // the port does not take the byte
    Silence, // the radio is dead from here on
};

class SimulatedCable final : public SerialPort, public Clock {
public:
    using Duration = std::chrono::nanoseconds;
    static constexpr Duration kByteTime{11 * 1'000'000'000LL / 9600};

    explicit SimulatedCable(const Variant& variant = kVariants[0]) { Radio.Memory = MakeDefaultFile(variant); }

    SimulatedRadio Radio;
    // Every byte on the wire, in either direction, and where each of the radio's answers begins.
    std::vector<Byte> Wire;
    std::vector<std::size_t> AnswerStarts;
    std::map<std::size_t, Fault> Faults; // by the position on the wire
    Duration Now{};
    Duration Paused{};
    Refusal CannotOpen;
    int LineResets = 0;
    // Whether a quiet line, or one whose DTR and RTS drop, makes the radio forget a packet that is not whole.
    bool RadioForgetsHalfPackets = true;

    Cable Ends() { return {*this, *this}; }
    void PowerCycle() { Answer(Radio.PowerOn()); }
    std::size_t Writes() const {
        return std::ranges::count_if(Radio.Log,
                                     [](const std::string& entry) { return entry[0] == 'W' || entry[0] == 'w'; });
    }

    Refusal Open(int /*index*/) override {
        m_open = !CannotOpen;
        return CannotOpen;
    }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }
    void ResetLines() override {
        ++LineResets;
        m_input.clear();
        m_wireFree = Now;
        m_dead = false;
        if (RadioForgetsHalfPackets)
            Radio.Idle();
    }

    bool Write(ConstBytes bytes) override {
        for (const Byte byte : bytes) {
            if (Now > m_wireFree + 200ms && RadioForgetsHalfPackets)
                Radio.Idle();
            const auto fault = Carry(byte);
            if (!m_open || fault == Fault::Refuse)
                return false;
            m_input.emplace_back(m_wireFree, byte);
            if (fault != Fault::Drop && !m_dead)
                Answer(Radio.Receive(fault == Fault::Damage ? byte ^ 0x10 : byte));
        }
        return true;
    }

    Reply Read(Byte& byte, std::chrono::milliseconds timeout) override {
        if (!m_open)
            return Reply::Failed;
        if (m_input.empty() || m_input.front().first > Now + timeout) {
            Now += timeout;
            return Reply::TimedOut;
        }
        Now = std::max(Now, m_input.front().first);
        byte = m_input.front().second;
        m_input.pop_front();
        return Reply::Ok;
    }

    void Sleep(std::chrono::microseconds duration) override {
        Now += duration;
        Paused += duration;
    }

private:
    std::optional<Fault> Carry(Byte byte) {
        const auto found = Faults.find(Wire.size());
        const auto fault = found == Faults.end() ? std::nullopt : std::optional(found->second);
        Wire.push_back(byte);
        m_wireFree = std::max(m_wireFree, Now) + kByteTime + (fault == Fault::Delay ? 700ms : 0ms);
        m_dead = m_dead || fault == Fault::Silence;
        return fault;
    }

    void Answer(const SimulatedRadio::Octets& answer) {
        if (!answer.empty())
            AnswerStarts.push_back(Wire.size());
        for (const Byte byte : answer)
            if (const auto fault = Carry(byte); fault != Fault::Drop && !m_dead)
                m_input.emplace_back(m_wireFree, fault == Fault::Damage ? byte ^ 0x10 : byte);
    }

    std::deque<std::pair<Duration, Byte>> m_input; // with the time at which each byte arrives
    Duration m_wireFree{};
    bool m_open = false;
    bool m_dead = false;
};

// Sits at the bench: switches the radio off and on when asked to, and presses Esc when out of patience.
struct Technician final : TransferObserver {
    explicit Technician(SimulatedCable& cable) : Bench(cable) {}

    SimulatedCable& Bench;
    TransferSettings Settings;
    std::string ProductionSerial;
    std::optional<std::string> Password;
    std::optional<std::string> SerialDigits;
    SimulatedCable::Duration Patience = 10min;
    std::size_t EscapeAtByte = SIZE_MAX;

    std::vector<std::string> Messages;
    int Prompts = 0; // to switch the radio off and on
    std::optional<SimulatedCable::Duration> EscapeSeen;
    std::string Status;
    std::string Counter;
    Progress Bar{};
    std::string ProposedDigits;

    Outcome Read(RadioData& data) {
        return Transfer([&](RadioLink& link) { return ReadFromRadio(link, Settings, data); });
    }
    Outcome Send(RadioData& data) {
        return Transfer([&](RadioLink& link) { return SendToRadio(link, Settings, data, ProductionSerial); });
    }
    Outcome Transfer(const std::function<Outcome(RadioLink&)>& transfer) {
        m_deadline = Bench.Now + Patience;
        EscapeSeen.reset();
        Bench.ResetLines();
        RadioLink link(Bench.Ends(), 0, *this);
        return transfer(link);
    }

    void ShowStatus(const std::string& line1, const std::string& line2) override {
        Status = line1 + (line2.empty() ? "" : "/" + line2);
        if (line1 == "Switch radio OFF, then") {
            ++Prompts;
            Bench.PowerCycle();
        }
    }
    void ShowProgress(const Progress& progress) override {
        Counter = progress.Counter;
        Bar = progress;
    }
    void ShowMessage(const std::string& text, const std::string& /*caption*/) override { Messages.push_back(text); }
    void Beep() override {}
    bool PollEscape() override {
        const bool pressed = Bench.Now > m_deadline || Bench.Wire.size() >= EscapeAtByte;
        if (pressed && !EscapeSeen)
            EscapeSeen = Bench.Now;
        return pressed;
    }
    std::optional<std::string> AskRadioPassword() override { return Password; }
    std::optional<std::string> AskSerialNumber(const std::string& proposedDigits) override {
        ProposedDigits = proposedDigits;
        return SerialDigits;
    }

private:
    SimulatedCable::Duration m_deadline = Patience;
};

// A radio of the small memory layout, which streams its blocks itself, with memory unlike any default data.
constexpr int kStreamBlocks = 57;
inline void UseStreamingRadio(SimulatedCable& bench, TransferSettings& settings) {
    settings.MobileLayout = *FindLayout(0x1DC00);
    settings.MobileLayout.EepromEnd = 63;
    bench.Radio.StreamBlocks = kStreamBlocks;
    for (std::size_t i = 0; i < bench.Radio.Memory.size(); ++i)
        bench.Radio.Memory[i] = static_cast<Byte>(i * 7 + i / 128);
}

// What a new radio of that variant gives back after it has been sent the data; nothing if either transfer fails.
inline std::optional<RadioData> SendAndReadBack(RadioData data) {
    SimulatedCable cable(kVariants[data.ModelIndex()]);
    Technician technician(cable);
    RadioData read;
    if (technician.Send(data) != Outcome::Done || technician.Read(read) != Outcome::Done)
        return std::nullopt;
    return read;
}

} // namespace tl58
