// The one table of pages, from which come the tabs, their F-keys and the entries of the Menu popup.
#pragma once

#include <span>
#include <string_view>

namespace tl58 {

class CMainDialog;
class CScrollPage;

struct PageEntry {
    std::string_view Tab;
    std::string_view MenuText;
    CScrollPage* (*Create)(CMainDialog& window);
    bool MobileOnly = false;
};

[[nodiscard]] std::span<const PageEntry> PageTable();

} // namespace tl58
