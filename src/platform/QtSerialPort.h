// The real cable: a serial device, and the system's clock.
#pragma once

#include "link/protocol/Cable.h"

#include <QSerialPort>

namespace tl58 {

class QtSerialPort final : public SerialPort {
public:
    Refusal Open(int index) override;
    bool IsOpen() const override { return m_port.isOpen(); }
    void Close() override;
    void ResetLines() override;
    bool Write(ConstBytes bytes) override;
    Reply Read(Byte& byte, std::chrono::milliseconds timeout) override;

private:
    void SetLines(bool high);

    QSerialPort m_port;
};

// What a user who may not write the device can do about it, if joining its group would help; otherwise nothing.
[[nodiscard]] QString PermissionAdvice(const QString& device);

class SystemClock final : public Clock {
public:
    void Sleep(std::chrono::microseconds duration) override;
};

} // namespace tl58
