// Radio > Alignment: the entry dialog, which reads the radio, and the panel, on which its values are changed.
#pragma once

#include "link/dialogs/TransferDialog.h"
#include "service/Alignment.h"

class QSlider;

namespace tl58 {

// Both dialogs in turn. The data being edited is not touched.
void RunAlignment(Workspace& workspace, Cable cable, QWidget* parent);

class CAlignEntryDialog : public TransferDialog {
public:
    CAlignEntryDialog(Workspace& workspace, Cable cable, AlignedRadio& radio, QWidget* parent);

protected:
    Outcome Transfer(RadioLink& link) override;
    void OnDone() override;

private:
    AlignedRadio& m_radio;
};

class CAlignmentPanel : public QDialog {
public:
    CAlignmentPanel(Workspace& workspace, Cable cable, const AlignedRadio& radio, QWidget* parent);

private:
    QLayout* BuildChooser();
    QLayout* BuildGauges();
    void Select(int index);
    void ShowValue();
    void OnWrite();

    Workspace& m_workspace;
    Cable m_cable;
    const AlignedRadio& m_radio;
    std::vector<Byte> m_values;
    int m_index = 0;
    QSlider* m_slider;
    QProgressBar* m_oldBar;
    QProgressBar* m_newBar;
    QLabel* m_oldText;
    QLabel* m_newText;
};

} // namespace tl58
