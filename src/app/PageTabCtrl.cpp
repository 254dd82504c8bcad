/*
 * Keeps the tab strip and the single live page in step. BuildTabs filters the page table into
 * m_entries in the strip's order, so the strip's current index also picks the entry whose Create
 * makes the page. A change of tab reaches ShowTabPage through currentChanged. BuildTabs has to run
 * before a page is shown or the selected tab is asked for, because m_entries is empty until then.
 */
#include "app/PageTabCtrl.h"

#include "app/MainDialog.h"
#include "controls/ScrollPage.h"
#include "platform/Help.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QTabBar>

#include <algorithm>

namespace tl58 {

CPageTabCtrl::CPageTabCtrl(CMainDialog& window)
    : QWidget(&window), m_window(window), m_strip(new QTabBar), m_frame(new QWidget) {
    m_strip->setExpanding(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_frame, 1);
    (new QVBoxLayout(m_frame))->setContentsMargins({});
    connect(m_strip, &QTabBar::currentChanged, this, &CPageTabCtrl::ShowTabPage);

    m_unlock.setSingleShot(true);
    m_unlock.setInterval(500);
    m_unlock.callOnTimeout(this, [this] {
        setEnabled(true);
        m_strip->setFocus();
    });
}

void CPageTabCtrl::BuildTabs(bool isPortable) {
    // Removing and adding tabs moves the current index, and each move would otherwise run
    // ShowTabPage against a list that is not yet filled. The one call at the end replaces them.
    const QSignalBlocker quiet(m_strip);
    while (m_strip->count() > 0)
        m_strip->removeTab(0);
    m_entries.clear();
    for (const PageEntry& entry : PageTable()) {
        if (entry.MobileOnly && isPortable)
            continue;
        m_entries.push_back(&entry);
        m_strip->addTab(ToQt(entry.Tab));
    }
    ShowTabPage();
}

void CPageTabCtrl::SelectTab(int index) {
    if (isEnabled())
        m_strip->setCurrentIndex(index);
}

void CPageTabCtrl::SelectTab(std::string_view name) {
    // A name that is not found gives the index just past the last tab, such as 7 for a portable's
    // seven tabs, which QTabBar ignores.
    SelectTab(static_cast<int>(std::ranges::find(m_entries, name, &PageEntry::Tab) - m_entries.begin()));
}

void CPageTabCtrl::ShowTabPage() {
    // Must come before the old page is hidden, while the field being typed in still has the focus.
    m_window.CommitTyping();
    if (m_page != nullptr) {
        // It may be the page itself that asked to be replaced, from one of its handlers.
        m_page->hide();
        m_page->deleteLater();
    }
    m_page = m_entries[m_strip->currentIndex()]->Create(m_window);
    m_frame->layout()->addWidget(m_page);
    m_page->show();
    SetHelpTopic(*m_strip, HelpTopicOf(m_page));
    if (m_window.focusWidget() == nullptr)
        m_strip->setFocus();
}

void CPageTabCtrl::Lock() {
    // Disabling moves the focus away, so typing is committed first. A second call restarts the
    // half second.
    m_window.CommitTyping();
    setEnabled(false);
    m_unlock.start();
}

std::string_view CPageTabCtrl::SelectedTab() const {
    return m_entries[m_strip->currentIndex()]->Tab;
}

} // namespace tl58
