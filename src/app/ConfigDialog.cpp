/*
 * Lets the user pick a COM port and shows the device behind the current choice. The list works
 * with indexes from 0, shown as COM 1 upwards, and the workspace hears of the choice only when the
 * dialog is accepted.
 */
#include "app/ConfigDialog.h"

#include "controls/ComboBoxes.h"
#include "controls/DialogButtons.h"
#include "platform/ComPorts.h"
#include "platform/Help.h"
#include "workspace/Workspace.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>

namespace tl58 {

CConfigDialog::CConfigDialog(Workspace& workspace, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Configuration");
    SetHelpTopic(*this, "configuration");
    EnableContextHelp(workspace.Desk(), *this);

    auto* ports = new CEnterComboBox;
    auto* device = new QLabel;
    device->setTextFormat(Qt::PlainText);
    // Connected before the list is filled: the first item added moves the index from -1 to 0, and
    // that signal fills the label. Choosing index 0 afterwards would send none.
    connect(ports, &QComboBox::currentIndexChanged, device,
            [device](int index) { device->setText(ComDeviceName(index)); });
    for (int index = 0; index < kComPortCount; ++index)
        ports->addItem(QString("COM %1").arg(index + 1));
    ports->setMaxVisibleItems(kComPortCount);
    ports->setCurrentIndex(UsableComPort(workspace.MobileConfig.ComPort));
    connect(this, &QDialog::accepted, this, [&workspace, ports] { workspace.SaveComPort(ports->currentIndex()); });

    auto* layout = new QFormLayout(this);
    layout->addRow("Select COM Port", ports);
    layout->addRow("Device", device);
    layout->addRow(OkCancelButtons(*this));
}

// Enter closes the dialog only from one of its buttons, which take the key themselves.
void CConfigDialog::keyPressEvent(QKeyEvent* event) {
    // Swallowed here, because QDialog would answer Enter in the list by pressing the default
    // button. Other keys, such as Escape, keep their usual effect.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}

} // namespace tl58
