#include "service/AdjustmentRecoverDialog.h"

#include "controls/CodeEdits.h"
#include "controls/flat/FlatButtons.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "service/AdjustmentRecover.h"
#include "workspace/DataFiles.h"
#include "workspace/Workspace.h"

#include <QFormLayout>

#include <algorithm>

namespace tl58 {
namespace {

// The first two are the mobile variants, by their index.
constexpr const char* kSources[] = {"UHF default data", "VHF default data", "Another data file..."};
constexpr int kAnotherFile = 2;

} // namespace

CAdjustmentRecoverDialog::CAdjustmentRecoverDialog(Workspace& workspace, Cable cable, QWidget* parent)
    : TransferDialog(workspace, cable, "Adjustment Recover", parent), m_serialNumber(new CTagEdit(workspace.Desk())) {
    SetHelpTopic(*this, "adjustment-recover");

    auto* form = new QFormLayout;
    Options().addLayout(form);
    for (int index = 0; index < std::ssize(kSources); ++index) {
        m_sources.push_back(new CFlatRadioButton(kSources[index]));
        form->addRow(index == 0 ? "Rebuild from" : "", m_sources.back());
    }
    m_sources[workspace.Data().CommonSection.IsUhf() ? 0 : 1]->setChecked(true);
    m_serialNumber->SetFormat(kSerialNumberLength);
    form->addRow("New serial No.", m_serialNumber);
}

bool CAdjustmentRecoverDialog::Prepare() {
    const std::string serialNumber = FromQt(m_serialNumber->text());
    if (CompleteSerialNumber(serialNumber) != serialNumber || serialNumber.empty()) {
        ShowMessage("The serial number must be a digit, a letter (B to N, Q to S) and six digits.", {});
        m_serialNumber->setFocus();
        return false;
    }
    if (!ReadSource())
        return false;
    m_radio.IdentitySection.SerialNumber = serialNumber;
    return true;
}

int CAdjustmentRecoverDialog::CheckedSource() const {
    return static_cast<int>(std::ranges::find_if(m_sources, &CFlatRadioButton::isChecked) - m_sources.begin());
}

bool CAdjustmentRecoverDialog::ReadSource() {
    Desktop& desktop = Work().Desk();
    if (const int source = CheckedSource(); source != kAnotherFile) {
        ReadDefaultFile(desktop, kVariants[source], m_radio);
        return true;
    }
    const auto path = ChooseDataFileToOpen(desktop);
    if (!path || !ReadDataFile(desktop, *path, m_radio))
        return false;
    if (!m_radio.HasMobileTypeCode())
        ShowMessage(kHardwareMismatch, {});
    return m_radio.HasMobileTypeCode();
}

Outcome CAdjustmentRecoverDialog::Transfer(RadioLink& link) {
    return RecoverAdjustment(link, m_radio, [this] {
        return Work().Desk().Confirm("The radio's factory data and all its settings will be overwritten.\nContinue?");
    });
}

void CAdjustmentRecoverDialog::OnDone() {
    ShowStatus("Download is completed", {});
    Work().Replace(m_radio, {});
}

} // namespace tl58
