// The one grid: a page that shows a description's rows for a window of items, and stores every change at once.
#pragma once

#include "controls/ScrollPage.h"
#include "controls/grid/GridDescription.h"

#include <deque>

class QGridLayout;

namespace tl58 {

class CLinkLabel;
class CNotifyButton;
class CPopupListBox;
class FieldEdit;
class Workspace;

// Columns are counted from 1, through all blocks.
constexpr int kDefaultColumn = 0;

class GridPage : public CScrollPage {
    Q_OBJECT

public:
    ~GridPage() override;

    void FillControls() override;
    void FocusFirstCell();

    const GridDescription& Description() const { return m_grid; }
    int FirstShownItem() const { return *m_grid.Columns.Position; }

protected:
    // The constructor of the page goes on to call Build.
    GridPage(Workspace& workspace, const QString& helpTopic);
    void Build(GridDescription description);

    Workspace& Work() const { return m_workspace; }

    bool focusNextPrevChild(bool next) override;
    QRect KeptInView(const QWidget& focus, bool arriving) const override;

private:
    struct Cell {
        const GridRow& Row;
        int Column;
        QWidget* Widget = nullptr;
        int Item = kDefaultItem;        // as of the last fill
        QWidget* Title = nullptr;       // of its line
        QWidget* ColumnTitle = nullptr; // above it
    };

    // GridPageLayout.cpp
    void AddHeader(QGridLayout& layout);
    void AddBlock(QGridLayout& layout, int block);
    void AddCaption(QGridLayout& layout, const GridRow& row, int line);
    void AddColumn(QGridLayout& layout, int column, int titleLine);
    void AddButtons(QGridLayout& layout, int titleLine);
    void AddArrows(QGridLayout& layout);
    QWidget* AddCell(const GridRow& row, int column);
    QWidget* MakeEdit(Cell& cell, const GridEdit& format);
    void WireButton(CNotifyButton& button, const std::function<void()>& action);

    // GridPage.cpp
    void FillCell(Cell& cell);
    bool IsOwnItem(int item) const;
    bool IsEnabled(const Cell& cell) const;
    bool IsFirstOnLine(const Cell& cell) const;
    int CodeOf(const Cell& cell) const;
    QString TextOf(const Cell& cell) const;
    int& RememberedDefault(const GridRow& row) const;
    int LastPosition() const;
    void MoveColumns(int step);
    void MoveFocus(const QWidget* from, bool forward);

    void OpenCellPopup(Cell& cell);
    void ClosePopup();
    void StoreListChoice(bool bySelection);
    void StoreCode(const Cell& cell, int code);
    void OnKey(Cell& cell, FieldEdit& edit);
    void FinishEdit();
    void Conclude(const Cell& cell);
    void Tell(const std::string& message);

    Workspace& m_workspace;
    GridDescription m_grid;
    int m_position = 0;       // for a description that keeps none
    std::deque<Cell> m_cells; // in tab order
    std::vector<QWidget*> m_tabOrder;
    std::vector<CLinkLabel*> m_titles;

    CPopupListBox* m_list = nullptr; // made when it is first needed
    Cell* m_open = nullptr;          // the cell whose list is shown
    CodeTable m_offered;

    Cell* m_typed = nullptr; // the edit that has been typed in and not yet left
    bool m_prompted = false; // it became that through a choice in the cell above it
    bool m_telling = false;  // a message has the focus for now
};

} // namespace tl58
