#include "service/RomEditDialog.h"

#include "controls/Buttons.h"
#include "controls/CodeEdits.h"
#include "link/dialogs/CloneDialog.h"
#include "platform/Font.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "service/ServiceButton.h"
#include "workspace/DataFiles.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QLabel>
#include <fmt/printf.h>

namespace tl58 {
namespace {

constexpr int kBytesPerLine = 16;

// Where the adjustment buffer holds this image byte, if it does.
std::optional<int> IdentityOffset(const RadioData& radio, int address) {
    const int offset = address - radio.Profile().IdentityAddress;
    return offset >= 0 && offset < radio.Profile().IdentitySize ? std::optional(offset) : std::nullopt;
}

Byte ByteAt(const RadioData& radio, int address) {
    const auto offset = IdentityOffset(radio, address);
    return offset ? radio.AdjustmentBuffer[*offset] : radio.RadioImage[address];
}

bool IsEditable(const MemoryLayout& layout, int address) {
    return address / 2 <= layout.EditableEepromEnd || address / kBlockSize > layout.LastEepromBlock();
}

QString BlockHeading(int block, int lastBlock) {
    return ToQt(fmt::sprintf("Block %02XH of %02XH", block, lastBlock));
}

QString LineAddress(int address) {
    return ToQt(fmt::sprintf("%04X ", address));
}

// The width of the widest of `count` texts, measured as the label measures its own.
template <typename Text>
int WidestText(const QLabel& label, int count, Text text) {
    constexpr QRect kRoom(0, 0, 2000, 2000);
    int widest = 0;
    for (int index = 0; index < count; ++index)
        widest = std::max(widest, label.fontMetrics().boundingRect(kRoom, Qt::AlignLeft, text(index)).width());
    return widest + label.contentsMargins().left() + label.contentsMargins().right();
}

} // namespace

CRomEditDialog::CRomEditDialog(Workspace& workspace, Cable cable, std::function<bool()> askSaveChanges, QWidget* parent)
    : QDialog(parent), m_workspace(workspace), m_cable(cable), m_askSaveChanges(std::move(askSaveChanges)),
      m_title(new QLabel), m_problem(new QLabel) {
    setWindowTitle("ROM Editor");
    setAttribute(Qt::WA_DeleteOnClose);
    SetHelpTopic(*this, "rom-editor");
    EnableContextHelp(workspace.Desk(), *this);

    m_problem->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildHeader());
    layout->addLayout(BuildCells());
    layout->addWidget(m_problem);
    layout->addLayout(BuildButtons());

    // Once the main window's focused field has been left, and has stored what was typed into it.
    connect(this, &CRomEditDialog::Activated, this, &CRomEditDialog::TakeOverPageEdits, Qt::QueuedConnection);
    connect(&workspace, &Workspace::DataReplaced, this, &CRomEditDialog::FillControls);
    connect(&workspace, &Workspace::DataUpdated, this, &CRomEditDialog::FillControls);
    TakeOverPageEdits();
}

QLayout* CRomEditDialog::BuildHeader() {
    auto* header = new QHBoxLayout;
    m_title->setFont(Bold(font()));
    header->addWidget(m_title, 1);
    for (const int step : {-1, 1}) {
        auto* arrow = new CRepeatButton(step < 0 ? Qt::LeftArrow : Qt::RightArrow);
        arrow->Bind(m_block, step, 0, kMobileEndBlock - 1); // ShowBlock keeps to the data's own blocks
        const auto move = [this, step] {
            m_workspace.Desk().Beep();
            ShowBlock(m_block + step);
        };
        connect(arrow, &CRepeatButton::RepeatStep, this, &CRomEditDialog::ShowBlock);
        connect(arrow, &CRepeatButton::clicked, this, move);
        connect(arrow, &CRepeatButton::ButtonEnter, this, move);
        header->addWidget(arrow);
    }
    return header;
}

QLayout* CRomEditDialog::BuildCells() {
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int column = 0; column < kBytesPerLine; ++column)
        grid->addWidget(new QLabel(ToQt(fmt::sprintf("+%X", column))), 0, column + 1, Qt::AlignCenter);
    for (int index = 0; index < kBlockSize; ++index) {
        const int line = index / kBytesPerLine + 1;
        if (index % kBytesPerLine == 0)
            grid->addWidget(m_addresses.emplace_back(new QLabel), line, 0);
        auto* cell = m_cells.emplace_back(new CHexCodeEdit(m_workspace.Desk()));
        cell->SetFormat(2);
        connect(cell, &CHexCodeEdit::HexEntry, this, [this, index] { StoreByte(index); });
        connect(cell, &CHexCodeEdit::Left, this, [this, cell] {
            cell->setModified(false);
            TakeOverPageEdits();
        });
        grid->addWidget(cell, line, index % kBytesPerLine + 1);
    }
    return grid;
}

QLayout* CRomEditDialog::BuildButtons() {
    auto* buttons = new QHBoxLayout;
    AddServiceButton(*buttons, "Read", [this] { Transfer(false); });
    m_needImage.push_back(AddServiceButton(*buttons, "Send", [this] { Transfer(true); }));
    AddServiceButton(*buttons, "Load File", [this] { OnLoad(); });
    m_needImage.push_back(AddServiceButton(*buttons, "Save File", [this] { OnSave(); }));
    buttons->addStretch();
    AddServiceButton(*buttons, "Close", [this] { close(); });
    return buttons;
}

bool CRomEditDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        emit Activated();
    return handled;
}

// Also before every use of the image: the mouse wheel changes a page without making its window the active one.
bool CRomEditDialog::TakeOverPageEdits() {
    if (m_workspace.ImageIsStale()) {
        RadioData next = m_workspace.Data();
        if (const Refusal refusal = PackImage(next, m_workspace.Config(next.IsPortable).Layout))
            m_problem->setText("Mend this on the pages before you edit here: " + ToQt(*refusal));
        else
            m_workspace.Update(next);
    }
    FillControls();
    return !m_workspace.ImageIsStale();
}

// A standard layout's reads bring the adjustment blocks above its block count too; the small one's memory ends there.
int CRomEditDialog::LastBlock() const {
    const bool isPortable = m_workspace.Data().IsPortable;
    const MemoryLayout& layout = m_workspace.Config(isPortable).Layout;
    return (layout.IsSmallMemory ? layout.BlockCount() : isPortable ? kPortableEndBlock : kMobileEndBlock) - 1;
}

void CRomEditDialog::ShowBlock(int block) {
    m_block = block;
    TakeOverPageEdits();
}

// The heading and the addresses as wide as the widest of the layout's, so that nothing moves as its blocks step.
void CRomEditDialog::HoldWidths(int lastBlock) {
    m_widthsFor = lastBlock;
    m_title->setMinimumWidth(
        WidestText(*m_title, lastBlock + 1, [lastBlock](int block) { return BlockHeading(block, lastBlock); }));
    const int addresses = WidestText(*m_addresses.front(), (lastBlock + 1) * kBlockSize / kBytesPerLine,
                                     [](int line) { return LineAddress(line * kBytesPerLine); });
    for (QLabel* address : m_addresses)
        address->setMinimumWidth(addresses);
}

void CRomEditDialog::FillControls() {
    const RadioData& radio = m_workspace.Data();
    const bool usable = !m_workspace.ImageIsStale();
    const int lastBlock = LastBlock();
    if (lastBlock != m_widthsFor)
        HoldWidths(lastBlock);
    m_block = std::clamp(m_block, 0, lastBlock);
    m_title->setText(BlockHeading(m_block, lastBlock));
    m_problem->setVisible(!usable);
    for (QWidget* button : m_needImage)
        button->setEnabled(usable);
    for (int index = 0; index < kBlockSize; ++index) {
        const int address = m_block * kBlockSize + index;
        if (index % kBytesPerLine == 0)
            m_addresses[index / kBytesPerLine]->setText(LineAddress(address));
        CHexCodeEdit& cell = *m_cells[index];
        cell.setEnabled(usable && IsEditable(m_workspace.Config(radio.IsPortable).Layout, address));
        const QString text = ToQt(fmt::sprintf("%02X", ByteAt(radio, address)));
        if (!cell.WasTyped() && cell.text() != text)
            cell.setText(text);
    }
}

void CRomEditDialog::StoreByte(int index) {
    bool isNumber = false;
    const auto value = static_cast<Byte>(m_cells[index]->text().toInt(&isNumber, 16));
    if (!isNumber || !TakeOverPageEdits())
        return;
    const int address = m_block * kBlockSize + index;
    RadioData next = m_workspace.Edit();
    next.RadioImage[address] = value;
    if (const auto offset = IdentityOffset(next, address))
        next.AdjustmentBuffer[*offset] = value;
    UnpackImage(next);
    UnpackImageExtra(next, AlignmentTable::Load);
    m_workspace.Update(next);
}

void CRomEditDialog::Transfer(bool send) {
    if (send && !TakeOverPageEdits())
        return;
    CCloneDialog(m_workspace, m_cable, send ? Direction::Send : Direction::Read, this, CCloneDialog::Caller::RomEditor)
        .exec();
}

void CRomEditDialog::OnLoad() {
    if (!m_askSaveChanges())
        return;
    if (const auto path = ChooseDataFileToOpen(m_workspace.Desk()))
        m_workspace.LoadDataFile(*path);
}

void CRomEditDialog::OnSave() {
    if (!TakeOverPageEdits())
        return;
    if (const auto path = ChooseDataFileToSave(m_workspace.Desk(), m_workspace.Data().Profile()))
        m_workspace.SaveRawImage(*path, m_workspace.Data());
}

} // namespace tl58
