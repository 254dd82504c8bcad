// The programming cable as the link sees it: a serial port, and a clock to pause by.
#pragma once

#include "model/Bytes.h"
#include "model/Refusal.h"

#include <chrono>

namespace tl58 {

enum class Reply { Ok, Failed, TimedOut };

// 9600 baud, 8 data bits, no parity, 2 stop bits. A closed port fails every read and write.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // `index` is 0 for COM 1. A refusal names the device and the reason.
    [[nodiscard]] virtual Refusal Open(int index) = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    // Drops DTR and RTS, empties both buffers and raises the two lines again.
    virtual void ResetLines() = 0;

    [[nodiscard]] virtual bool Write(ConstBytes bytes) = 0;
    [[nodiscard]] virtual Reply Read(Byte& byte, std::chrono::milliseconds timeout) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(std::chrono::microseconds duration) = 0;
};

struct Cable {
    SerialPort& Port;
    Clock& Time;
};

} // namespace tl58
