// A full radio over a real serial device, against the floor: the bytes on the wire at 9600 baud, plus the pauses.

#include "platform/Files.h"
#include "platform/QtSerialPort.h"
#include "support/FullRadio.h"
#include "support/RadioSimProcess.h"
#include "support/SimulatedCable.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tl58 {
namespace {

// Runs the same transfer twice: first over the simulated cable, to count its bytes and pauses,
// then against the simulator process through a real port, to time it.
void Transfer(benchmark::State& state, Direction direction) {
    RadioData data = MakeFullRadio(kVariants[0]);
    SimulatedCable ideal;
    ideal.Radio.Memory = EncodeDataFile(data);
    Technician user(ideal);
    const auto transfer = [&](RadioLink& link) {
        return direction == Direction::Read ? ReadFromRadio(link, {}, data)
                                            : SendToRadio(link, {}, data, user.ProductionSerial);
    };

    const QTemporaryDir folder;
    // The file is written before the rehearsal, so the simulator process starts from the full
    // radio whatever the rehearsal does to the simulated memory.
    if (!ReplaceFile(folder.filePath("full.TLM"), ideal.Radio.Memory) || user.Transfer(transfer) != Outcome::Done)
        return state.SkipWithError("the rehearsal failed");
    // Only what no program can avoid: the time of the bytes that went over the wire in the
    // rehearsal, and the pauses it made.
    const std::chrono::duration<double> floor = ideal.Wire.size() * SimulatedCable::kByteTime + ideal.Paused;

    const RadioSimProcess radio(folder.filePath("full.TLM"));
    QtSerialPort port;
    SystemClock clock;
    for ([[maybe_unused]] auto iteration : state) {
        RadioLink link({port, clock}, 0, user);
        const auto start = std::chrono::steady_clock::now();
        if (transfer(link) != Outcome::Done)
            return state.SkipWithError("the transfer failed");
        // With a floor of 20 s, a transfer of 25 s gives 1.25. Opening the link falls outside the
        // clock only as far as the constructor does it.
        state.counters["times_the_floor"] = (std::chrono::steady_clock::now() - start) / floor;
    }
}

// A single iteration, because a transfer takes seconds and the counter holds just the latest one.
BENCHMARK_CAPTURE(Transfer, Read, Direction::Read)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Transfer, Send, Direction::Send)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tl58
