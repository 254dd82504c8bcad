/*
 * Lets the user pick or type the name of another zone as the target of a copy. The constructor
 * lists the zones other than the source, and DestZone() turns the text in the box back into a
 * zone; the copying is left to the caller.
 */
#include "pages/zone/SystemDataCopyDialog.h"

#include "controls/DialogButtons.h"
#include "model/ChannelGroupModel.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <fmt/printf.h>

namespace tl58 {
namespace {

QString SystemText(int zone) {
    return ToQt(fmt::sprintf("System%2d", zone + 1));
}

} // namespace

CSystemDataCopyDialog::CSystemDataCopyDialog(int sourceZone, QWidget* parent)
    : QDialog(parent), m_destination(new QComboBox) {
    setWindowTitle("System Data Copy");
    m_destination->setEditable(true);
    m_destination->setInsertPolicy(QComboBox::NoInsert);
    for (int zone = 0; zone < kZoneCount; ++zone)
        if (zone != sourceZone)
            m_destination->addItem(SystemText(zone), zone);

    auto* layout = new QFormLayout(this);
    layout->addRow("Source", new QLabel(SystemText(sourceZone)));
    layout->addRow("Destination", m_destination);
    layout->addRow(OkCancelButtons(*this));
}

std::optional<int> CSystemDataCopyDialog::DestZone() const {
    // The zone comes from the item's data, as the gap at the source shifts the positions: with
    // source 2, item 2 is zone 3.
    const int item = m_destination->findText(m_destination->currentText());
    return item < 0 ? std::nullopt : std::optional(m_destination->itemData(item).toInt());
}

} // namespace tl58
