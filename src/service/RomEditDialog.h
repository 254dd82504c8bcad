// The ROM editor: the image in hexadecimal, one block at a time, in a window beside the main one.
#pragma once

#include "link/protocol/Cable.h"

#include <QDialog>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;

namespace tl58 {

class CHexCodeEdit;
class Workspace;

// The editor and the pages work on the same data: each typed byte is decoded for the pages at once, and what the
// pages have changed is encoded whenever the editor is turned to.
class CRomEditDialog : public QDialog {
    Q_OBJECT

public:
    CRomEditDialog(Workspace& workspace, Cable cable, std::function<bool()> askSaveChanges, QWidget* parent);

    void ShowBlock(int block);

signals:
    void Activated();

protected:
    bool event(QEvent* event) override;

private:
    QLayout* BuildHeader();
    QLayout* BuildCells();
    QLayout* BuildButtons();

    // False when they cannot be encoded.
    bool TakeOverPageEdits();
    void HoldWidths(int lastBlock);
    void FillControls();
    void StoreByte(int index);
    int LastBlock() const;
    void Transfer(bool send);
    void OnLoad();
    void OnSave();

    Workspace& m_workspace;
    Cable m_cable;
    std::function<bool()> m_askSaveChanges;
    int m_block = 0;
    int m_widthsFor = -1; // the last block of the layout that the labels have room for
    QLabel* m_title;
    QLabel* m_problem;
    std::vector<QLabel*> m_addresses;
    std::vector<CHexCodeEdit*> m_cells;
    std::vector<QWidget*> m_needImage; // of no use while the image lacks the pages' edits
};

} // namespace tl58
