// The 5-Tone tab: the tone grid, and the buttons that open the Common/System settings and the two code lists.
#pragma once

#include "controls/ScrollPage.h"

namespace tl58 {

class CellTableView;
class Workspace;
struct CellTable;

class CFiveTonePage : public CScrollPage {
public:
    explicit CFiveTonePage(Workspace& workspace);

    void FillControls() override;

private:
    void RunListDialog(const CellTable& list);
    void RunDialog(const QString& title, const QString& helpTopic, QWidget* contents, const QString& hint);

    Workspace& m_workspace;
    CellTableView* m_tones;
};

} // namespace tl58
