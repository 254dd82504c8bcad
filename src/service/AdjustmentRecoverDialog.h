// The dialog of Adjustment Recover: which file to rebuild the radio from, and its new serial number.
#pragma once

#include "link/dialogs/TransferDialog.h"
#include "model/RadioData.h"

#include <vector>

namespace tl58 {

class CFlatRadioButton;
class CTagEdit;

class CAdjustmentRecoverDialog : public TransferDialog {
public:
    CAdjustmentRecoverDialog(Workspace& workspace, Cable cable, QWidget* parent);

protected:
    bool Prepare() override;
    Outcome Transfer(RadioLink& link) override;
    void OnDone() override;

private:
    [[nodiscard]] bool ReadSource();
    [[nodiscard]] int CheckedSource() const;

    // The buttons keep one of them checked themselves.
    std::vector<CFlatRadioButton*> m_sources;
    CTagEdit* m_serialNumber;
    RadioData m_radio;
};

} // namespace tl58
