// A 5-Tone table on the screen, edited in place.
#pragma once

#include "fivetone/CellTable.h"

#include <QTableWidget>

namespace tl58 {

class Workspace;

// Enter, a double click or typing opens a cell's editor. Enter, a double click or the space bar steps a stepped cell.
// A cell that cannot be changed is made current only by a click, and refuses what is typed; the keys pass it by.
class CellTableView : public QTableWidget {
public:
    CellTableView(Workspace& workspace, CellTable table);

    void FillCells();
    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The table is shown whole, so the scroll area around it brings the current cell into view.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;

    CellKind KindOf(const QModelIndex& index) const;
    bool IsFixed(const QModelIndex& index) const { return KindOf(index) == CellKind::Fixed; }
    void Activate(const QModelIndex& index);
    void Change(const QModelIndex& index, const QString& typed);

    Workspace& m_workspace;
    CellTable m_table;
    bool m_refused = false; // what the editor that is closing held
};

} // namespace tl58
