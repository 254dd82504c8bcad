// The Zone tab, in which the zone list and its sub-pages take turns.
#pragma once

namespace tl58 {

class CMainDialog;
class CScrollPage;

// The page that the workspace's memory names. When that asks for another, the window shows it.
[[nodiscard]] CScrollPage* CreateZoneSubPage(CMainDialog& window);

} // namespace tl58
