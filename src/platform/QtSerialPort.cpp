/*
 * Drives a serial device through QSerialPort with blocking calls, and supplies the pauses between
 * them. Open sets the line format and raises the two control lines; Write returns once its bytes
 * have left the port's buffer, and Read waits for a single byte. Reading and writing on a closed
 * port fail at once.
 */
#include "platform/QtSerialPort.h"

#include "platform/ComPorts.h"

#include <QFileInfo>

#include <thread>

namespace tl58 {

using namespace std::chrono_literals;

Refusal QtSerialPort::Open(int index) {
    const QString device = ComDeviceName(index);
    m_port.setPortName(device);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::TwoStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (m_port.open(QIODevice::ReadWrite)) {
        // The lines can only be set on an open port, hence after open().
        SetLines(true);
        return std::nullopt;
    }

    QString reason = device + ": " + m_port.errorString();
    // A device in use by another program can give the same error, so the advice is added only if
    // the user really cannot write to it.
    if (m_port.error() == QSerialPort::PermissionError && !QFileInfo(device).isWritable())
        reason += PermissionAdvice(device);
    return reason.toStdString();
}

QString PermissionAdvice(const QString& device) {
    const QFileInfo file(device);
    constexpr auto kReadWrite = QFile::ReadGroup | QFile::WriteGroup;
    // Joining the group helps only if the group may both read and write: mode 0660 gives advice,
    // 0640 gives none. Where files have no group, as on Windows, the name is empty.
    if (file.group().isEmpty() || (file.permissions() & kReadWrite) != kReadWrite)
        return {};
    return QString(" (join the group \"%1\" and log in again)").arg(file.group());
}

void QtSerialPort::Close() {
    if (IsOpen())
        m_port.close();
}

// Not every device has these lines; one without them works all the same.
void QtSerialPort::SetLines(bool high) {
    m_port.setDataTerminalReady(high);
    m_port.setRequestToSend(high);
}

void QtSerialPort::ResetLines() {
    SetLines(false);
    // Discards what is still waiting in both directions while the lines are low.
    m_port.clear();
    SetLines(true);
}

bool QtSerialPort::Write(ConstBytes bytes) {
    constexpr int kWriteTimeout = 5000; // ms
    if (!IsOpen() || m_port.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) != std::ssize(bytes))
        return false;
    // write() only queues the bytes. The timeout applies to each wait, so a long block may take
    // longer in total.
    while (m_port.bytesToWrite() > 0)
        if (!m_port.waitForBytesWritten(kWriteTimeout))
            return false;
    return true;
}

Reply QtSerialPort::Read(Byte& byte, std::chrono::milliseconds timeout) {
    if (!IsOpen())
        return Reply::Failed;
    // error() keeps the last error until it is cleared, and an old one would be mistaken for the
    // result of this wait.
    m_port.clearError();
    if (m_port.bytesAvailable() == 0 && !m_port.waitForReadyRead(static_cast<int>(timeout.count())))
        return m_port.error() == QSerialPort::TimeoutError ? Reply::TimedOut : Reply::Failed;
    return m_port.getChar(reinterpret_cast<char*>(&byte)) ? Reply::Ok : Reply::Failed;
}

// Some systems cannot sleep for less than several milliseconds, so the shortest pauses are waited out.
void SystemClock::Sleep(std::chrono::microseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    // A pause of 5 ms sleeps; one of 250 µs goes straight to the loop below.
    if (duration >= 1ms)
        std::this_thread::sleep_until(end);
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

} // namespace tl58
