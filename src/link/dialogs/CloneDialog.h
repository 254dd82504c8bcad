// The dialog of Read from Radio and Send to Radio.
#pragma once

#include "link/dialogs/TransferDialog.h"

class QCheckBox;
class QLineEdit;

namespace tl58 {

class CCloneDialog : public TransferDialog {
public:
    enum class Caller { MainWindow, RomEditor };

    CCloneDialog(Workspace& workspace, Cable cable, Direction direction, QWidget* parent,
                 Caller caller = Caller::MainWindow);

protected:
    Outcome Transfer(RadioLink& link) override;
    void OnDone() override;

private:
    void OfferOnlyOneBlock();

    Direction m_direction;
    Caller m_caller;
    QPushButton* m_nextRadio;
    QCheckBox* m_onlyOneBlock = nullptr;
    QLineEdit* m_block = nullptr;
};

} // namespace tl58
