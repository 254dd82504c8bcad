/*
 * Checks serial access from the bottom up: which device a port number names, what advice a refused
 * device earns, and whether a radio link can carry pages over a real QtSerialPort. The last test
 * talks to a simulated radio in a process of its own, so bytes pass through a terminal device.
 */
#include "platform/ComPorts.h"
#include "platform/QtSerialPort.h"
#include "support/RadioSimProcess.h"
#include "support/ScriptedDesktop.h"
#include "support/SimulatedCable.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace tl58 {
namespace {

TEST(SerialPortTest, ComNumbersNameTheUsualDevices) {
    // The index is one less than the COM number, so index 8 below is TL58_COM9. USB devices start
    // at index 4, hence 11 gives ttyUSB7.
    for (const auto& [index, device] :
         {std::pair{3, "/dev/ttyS3"}, {4, "/dev/ttyUSB0"}, {11, "/dev/ttyUSB7"}, {15, "/dev/ttyACM3"}})
        EXPECT_EQ(ComDeviceName(index), device);
    qputenv("TL58_COM9", "/dev/no-such-cable");
    EXPECT_THAT(QtSerialPort().Open(8).value_or(""), testing::StartsWith("/dev/no-such-cable: No such file"));
}

TEST(SerialPortTest, AdvisesJoiningTheGroupOnlyWhereTheGroupMayReadAndWrite) {
    QTemporaryFile device;
    ASSERT_TRUE(device.open());
    const QString group = QFileInfo(device).group();
    using P = QFile::Permission;
    // Reading alone is not enough: the advice appears only once the group may write as well.
    for (const auto& [permissions, helps] : {std::pair{QFile::Permissions{}, false},
                                             {P::ReadOwner | P::WriteOwner, false},
                                             {P::ReadOwner | P::WriteOwner | P::ReadGroup, false},
                                             {P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup, true}}) {
        ASSERT_TRUE(device.setPermissions(permissions));
        EXPECT_EQ(PermissionAdvice(device.fileName()),
                  helps ? QString(" (join the group \"%1\" and log in again)").arg(group) : QString());
    }
}

TEST(SerialPortTest, TalksToARadioOnAPseudoTerminal) {
    const RadioSimProcess radio(QCoreApplication::applicationDirPath() + "/Data/DEFAULTV.TLM");
    QtSerialPort port;
    SystemClock clock;
    SimulatedCable unused;
    Technician user(unused);
    RadioLink link({port, clock}, 0, user);

    std::array<Byte, kBlockSize> sent{}, received{};
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<Byte>(i); // among them the characters that a terminal would act on
    Byte byte = 0;
    const Outcome outcome = link.Run([&] {
        EXPECT_EQ(link.ReadWord(16, kWordWrite), 0x0001);
        link.WritePage(9, sent);
        link.ReadPage(9, received, kPageRead);
        // A timeout here shows that the exchanges above left no stray byte behind to be taken for
        // a later reply.
        EXPECT_EQ(port.Read(byte, 20ms), Reply::TimedOut);
    });
    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(received, sent);

    link.ReleasePort();
    // Once released, the port must report failure, not a timeout as if a silent radio were
    // connected.
    EXPECT_FALSE(port.Write(sent));
    EXPECT_EQ(port.Read(byte, 20ms), Reply::Failed);
}

} // namespace
} // namespace tl58
