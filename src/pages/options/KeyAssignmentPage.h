// The Key Assignment tab: a button for each key action, which shows its function and opens the list of the others.
#pragma once

#include "controls/ScrollPage.h"
#include "model/CodeTable.h"
#include "model/KeySection.h"

namespace tl58 {

class CNotifyButton;
class CPopupListBox;
class Workspace;

class CKeyAssignmentPage : public CScrollPage {
public:
    explicit CKeyAssignmentPage(Workspace& workspace);

    void FillControls() override;

private:
    void OpenList(int key);
    void CloseList();
    void StoreListChoice();

    Workspace& m_workspace;
    std::array<CNotifyButton*, kKeyCount> m_buttons{};
    CPopupListBox* m_list;
    int m_key = 0; // the one that the list is open for
    CodeTable m_offered;
};

} // namespace tl58
