// radio-sim FILE: serves a simulated radio with the memory of a data file on a pseudo-terminal, at the speed of the
// real cable, and prints the device to use. What is written to the radio lasts until it ends; the file never changes.

#include "SimulatedRadio.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMemorySize = 32896;
constexpr std::chrono::nanoseconds kByteTime{11 * 1'000'000'000LL / 9600};
constexpr int kIdleTime = 200; // ms

// Returns the master side, or -1. The other side is kept open too, so that the master never sees a hang-up.
int OpenTerminal() {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return -1;
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    termios settings{};
    if (slave < 0 || tcgetattr(slave, &settings) != 0)
        return -1;
    cfmakeraw(&settings);
    return tcsetattr(slave, TCSANOW, &settings) == 0 ? master : -1;
}

void Serve(int terminal, tl58::SimulatedRadio& radio) {
    auto wireFree = SteadyClock::now();
    for (pollfd waiting{terminal, POLLIN, 0};;) {
        if (poll(&waiting, 1, 0) == 0) {
            while (poll(&waiting, 1, kIdleTime) == 0)
                radio.Idle();
            wireFree = SteadyClock::now();
        }
        std::uint8_t byte = 0;
        if (read(terminal, &byte, 1) != 1)
            return;
        auto answer = radio.Receive(byte);
        answer.insert(answer.begin(), byte);
        for (const std::uint8_t out : answer) {
            std::this_thread::sleep_until(wireFree += kByteTime);
            if (write(terminal, &out, 1) != 1)
                return;
        }
        radio.Log.clear();
    }
}

} // namespace

int main(int argc, char** argv) {
    tl58::SimulatedRadio radio;
    std::ifstream file(argc == 2 ? argv[1] : "", std::ios::binary);
    radio.Memory.resize(kMemorySize);
    if (!file.read(reinterpret_cast<char*>(radio.Memory.data()), kMemorySize)) {
        std::cerr << "usage: radio-sim FILE, with a whole *.TLM or *.TLP data file\n";
        return 2;
    }
    const int terminal = OpenTerminal();
    if (terminal >= 0) {
        std::cout << ptsname(terminal) << std::endl;
        Serve(terminal, radio);
    }
    std::perror("radio-sim");
    return 1;
}
