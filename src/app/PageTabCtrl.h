// The tab strip and the one page under it. A page exists only while its tab is selected.
#pragma once

#include "app/PageTable.h"

#include <QTimer>
#include <QWidget>

#include <vector>

class QTabBar;

namespace tl58 {

class CPageTabCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CPageTabCtrl(CMainDialog& window);

    // The tabs of that model, with the first selected.
    void BuildTabs(bool isPortable);
    // Both do nothing for a tab that the model lacks, and while the tabs are locked.
    void SelectTab(int index);
    void SelectTab(std::string_view name);
    // Makes the page of the selected tab anew.
    void ShowTabPage();
    // For half a second, so that a key still held after a model change or a read changes nothing in the new data.
    void Lock();

    std::string_view SelectedTab() const;
    CScrollPage* Page() const { return m_page; }

private:
    CMainDialog& m_window;
    QTabBar* m_strip;
    QWidget* m_frame;
    CScrollPage* m_page = nullptr;
    std::vector<const PageEntry*> m_entries;
    QTimer m_unlock;
};

} // namespace tl58
