#include "link/dialogs/CloneDialog.h"

#include "link/protocol/ReadFromRadio.h"
#include "link/protocol/SendToRadio.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fmt/printf.h>

namespace tl58 {

CCloneDialog::CCloneDialog(Workspace& workspace, Cable cable, Direction direction, QWidget* parent, Caller caller)
    : TransferDialog(workspace, cable,
                     direction == Direction::Read ? "R e a d   f r o m   R a d i o" : "S e n d    t o    R a d i o",
                     parent),
      m_direction(direction), m_caller(caller), m_nextRadio(AddButton("Next Radio")) {
    SetHelpTopic(*this, direction == Direction::Read ? "read" : "send");
    connect(m_nextRadio, &QPushButton::clicked, this, [this] {
        Reset();
        m_nextRadio->hide();
    });
    if (direction == Direction::Send && caller == Caller::RomEditor)
        OfferOnlyOneBlock();
}

void CCloneDialog::OfferOnlyOneBlock() {
    m_onlyOneBlock = new QCheckBox("only one block");
    m_block = new QLineEdit;
    m_block->setMaxLength(9);
    auto* range = new QLabel(ToQt(fmt::sprintf("H(0-%.2xH)", Work().MobileConfig.Layout.BlockCount() - 1)));
    Options().addWidget(m_onlyOneBlock);
    for (QWidget* control : std::initializer_list<QWidget*>{m_block, range}) {
        Options().addWidget(control);
        control->hide();
        connect(m_onlyOneBlock, &QCheckBox::toggled, control, &QWidget::setVisible);
    }
    connect(m_onlyOneBlock, &QCheckBox::toggled, this, [this](bool ticked) {
        Beep();
        if (ticked)
            m_block->setFocus();
    });
}

Outcome CCloneDialog::Transfer(RadioLink& link) {
    TransferSettings settings = Settings();
    settings.RomEditTransfer = m_caller == Caller::RomEditor;
    if (m_onlyOneBlock != nullptr && m_onlyOneBlock->isChecked())
        settings.OnlyOneBlock = FromQt(m_block->text());

    RadioData radio = Work().Data();
    const bool reads = m_direction == Direction::Read;
    const Outcome outcome =
        reads ? ReadFromRadio(link, settings, radio) : SendToRadio(link, settings, radio, Work().ProductionSerial);
    if (outcome == Outcome::Done && reads)
        Work().Replace(radio, {});
    else if (outcome == Outcome::Done)
        Work().Update(radio);
    return outcome;
}

void CCloneDialog::OnDone() {
    ShowStatus(m_direction == Direction::Read ? "Upload is completed" : "Download is completed", {});
    if (m_direction == Direction::Send && Work().ServiceMode) {
        m_nextRadio->show();
        m_nextRadio->setFocus();
    }
}

} // namespace tl58
