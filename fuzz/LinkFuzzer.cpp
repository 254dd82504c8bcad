// Whatever a radio holds and whatever happens to its replies, a transfer ends and changes the data only when it is
// done; what is read from a radio that was identified, and then saved, loads again.

#include "support/SimulatedCable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <tuple>

namespace tl58 {
namespace {

// Lets the radio's bytes through, but for the mishaps that the input spreads among them.
class HostilePort final : public SerialPort {
public:
    // The first gap is planned in the body, after both references are bound, because planning
    // already consumes input.
    HostilePort(SerialPort& cable, FuzzedDataProvider& input) : m_cable(cable), m_input(input) { PlanMishap(); }

    Refusal Open(int index) override { return m_cable.Open(index); }
    bool IsOpen() const override { return m_cable.IsOpen(); }
    void Close() override { m_cable.Close(); }
    void ResetLines() override { m_cable.ResetLines(); }

    // When a mishap is due the write fails before a single byte reaches the cable.
    bool Write(ConstBytes bytes) override { return !IsDue() && m_cable.Write(bytes); }

    Reply Read(Byte& byte, std::chrono::milliseconds timeout) override {
        if (!IsDue())
            return m_cable.Read(byte, timeout);
        // With 0 lost, the noise byte is inserted among the real ones; with 1 it replaces a byte;
        // with more, bytes go missing as well. The reply is picked separately, so noise may arrive
        // as a good byte or beside a failure.
        for (int lost = m_input.ConsumeIntegralInRange(0, 3); lost > 0; --lost)
            std::ignore = m_cable.Read(byte, timeout);
        byte = m_input.ConsumeIntegral<Byte>();
        return m_input.PickValueInArray({Reply::Ok, Reply::Failed, Reply::TimedOut});
    }

private:
    // Short gaps make bursts of noise; long ones reach the end of a transfer.
    void PlanMishap() { m_gap = m_input.ConsumeIntegralInRange(0, m_input.PickValueInArray({0, 0xFF, 0x3FFF})); }

    // Reads and writes share one count. A gap of 2 lets two calls pass and makes the third one
    // due, which plans the next gap. Once the input is used up nothing more goes wrong, so the
    // rest of the transfer runs undisturbed.
    bool IsDue() {
        if (m_input.remaining_bytes() == 0 || m_gap-- > 0)
            return false;
        PlanMishap();
        return true;
    }

    SerialPort& m_cable;
    FuzzedDataProvider& m_input;
    int m_gap = 0;
};

TransferSettings TakeSettings(FuzzedDataProvider& input) {
    TransferSettings settings;
    // The result is dereferenced unchecked, so each of these starts must be one that FindLayout
    // knows.
    settings.MobileLayout =
        *FindLayout(input.PickValueInArray<std::uint32_t>({kMobileFlashStart, kPortableFlashStart, 0x1B400, 0x1DC00}));
    settings.MobileLayout.EepromEnd = input.ConsumeBool() ? 63 : 127;
    settings.ManufacturerMode = input.ConsumeBool();
    settings.ServiceMode = input.ConsumeBool();
    settings.RomEditTransfer = input.ConsumeBool();
    // A single block is asked for only in a ROM edit transfer; the text is arbitrary and may be
    // empty or no number at all.
    if (settings.RomEditTransfer && input.ConsumeBool())
        settings.OnlyOneBlock = input.ConsumeRandomLengthString(9);
    return settings;
}

// Damage that arrives in packets with the right sum.
void DamageMemory(std::vector<Byte>& memory, FuzzedDataProvider& input) {
    for (int runs = input.ConsumeIntegralInRange(0, 31); runs > 0; --runs) {
        // About half of the runs start in the first 256 bytes, which a free choice over the whole
        // memory would seldom hit. The memory must be at least that long.
        const std::size_t last = input.ConsumeBool() ? memory.size() - 1 : 0xFF;
        const Bytes rest = Bytes(memory).subspan(input.ConsumeIntegralInRange<std::size_t>(0, last));
        // The length is cut to what is left: a run of 32 that starts at the last byte changes just
        // that byte.
        input.ConsumeData(rest.data(), std::min(rest.size(), input.ConsumeIntegralInRange<std::size_t>(1, 32)));
    }
}

// Runs one transfer and judges it by its outcome: the data must be untouched if it was not done,
// and loadable if it was read from an identified radio. The defaults are static because building
// them for every input would slow the fuzzer.
bool IsSound(FuzzedDataProvider& input) {
    static const std::array kDefaults{MakeDefaultData(kVariants[0]), MakeDefaultData(kVariants[1]),
                                      MakeDefaultData(kVariants[2]), MakeDefaultData(kVariants[3])};
    const bool sends = input.ConsumeBool();
    const TransferSettings settings = TakeSettings(input);
    const RadioData& before = kDefaults[input.ConsumeIntegralInRange(0, 3)];

    // The radio's model is picked apart from that of the data, so the two may disagree.
    SimulatedCable bench(kVariants[input.ConsumeIntegralInRange(0, 3)]);
    bench.Radio.Awake = !input.ConsumeBool();
    bench.Radio.StreamBlocks = settings.MobileLayout.IsSmallMemory ? settings.MobileLayout.BlockCount() : 0;
    DamageMemory(bench.Radio.Memory, input);

    Technician user(bench);
    user.Password = "A";
    user.SerialDigits = "9999";
    HostilePort port(bench, input);
    RadioData data = before;
    // The technician supplies the answers, but the link offered here is set aside for one that
    // runs through the hostile port and keeps the bench as its clock.
    const Outcome outcome = user.Transfer([&](RadioLink& /*overSoundCable*/) {
        RadioLink link({port, bench}, 0, user);
        return sends ? SendToRadio(link, settings, data, user.ProductionSerial) : ReadFromRadio(link, settings, data);
    });
    if (outcome != Outcome::Done)
        return data.IsPortable == before.IsPortable && EncodeDataFile(data) == EncodeDataFile(before);
    // A send makes no further promise, and data that cannot be packed into an image cannot be
    // saved either, so there is nothing left to load.
    if (sends || PackImage(data, settings.Layout(data.IsPortable)))
        return true;
    const bool identified = !settings.ManufacturerMode && !settings.MobileLayout.IsSmallMemory;
    // The file is decoded in either case, so a crash shows up even where a refusal is allowed,
    // which is in manufacturer mode and with a small memory.
    return !DecodeDataFile(EncodeDataFile(data), data, MakeDefaultFile) || !identified;
}

} // namespace
} // namespace tl58

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    if (!tl58::IsSound(input))
        std::abort();
    return 0;
}
