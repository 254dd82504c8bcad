/*
 * Turns a port index into a device name: the environment's choice comes first, then the name usual
 * on the platform.
 */
#include "platform/ComPorts.h"

#include <QOperatingSystemVersion>

namespace tl58 {

QString ComDeviceName(int index) {
    QString name = QString("COM%1").arg(index + 1);
    if (QString chosen = qEnvironmentVariable(qPrintable("TL58_" + name)); !chosen.isEmpty())
        return chosen;
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        return name;
    if (index < 4)
        return QString("/dev/ttyS%1").arg(index);
    // Index 4 gives ttyUSB0, 11 gives ttyUSB7 and 12 gives ttyACM0.
    return index < 12 ? QString("/dev/ttyUSB%1").arg(index - 4) : QString("/dev/ttyACM%1").arg(index - 12);
}

} // namespace tl58
