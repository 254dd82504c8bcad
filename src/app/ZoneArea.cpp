/*
 * Chooses the Zone tab's page from the sub-page named in the workspace's memory. When a page emits
 * SubPageRequested, the tab control makes its page anew and comes back through here, so the memory
 * must name the new sub-page before the signal goes out.
 */
#include "app/ZoneArea.h"

#include "app/MainDialog.h"
#include "pages/group/GroupPages.h"
#include "pages/ltradvanced/ZoneColumnPages.h"
#include "pages/repeater/RepeaterListPage.h"
#include "pages/zone/ZonePage.h"

namespace tl58 {
namespace {

ZoneAreaPage* Create(Workspace& workspace) {
    switch (workspace.Memory().SubPage) {
    // The zone list leaves the switch for the return below it, which also serves a value outside
    // the enumeration.
    case ZoneSubPage::ZoneList: break;
    case ZoneSubPage::LtrAdvanced: return new CLtrAdvancedPage(workspace);
    case ZoneSubPage::Interconnect: return new CInterconnectPage(workspace);
    case ZoneSubPage::Repeaters: return new CRepeaterListPage(workspace);
    case ZoneSubPage::LtrGroupBasic: return new CLtrGroupBasicPage(workspace);
    case ZoneSubPage::LtrGroupAdvanced: return new CLtrGroupAdvancedPage(workspace);
    case ZoneSubPage::ConvGroupBasic: return new CConvGroupBasicPage(workspace);
    case ZoneSubPage::ConvGroupAdvanced: return new CConvGroupAdvancedPage(workspace);
    }
    return new CZonePage(workspace);
}

} // namespace

CScrollPage* CreateZoneSubPage(CMainDialog& window) {
    ZoneAreaPage* page = Create(window.Work());
    QObject::connect(page, &ZoneAreaPage::SubPageRequested, &window, [&window] {
        window.Tabs().ShowTabPage();
        // The cast holds because the signal comes from a page of the Zone tab, so the rebuilt page
        // is made here too.
        static_cast<ZoneAreaPage*>(window.Tabs().Page())->FocusFirstCell();
    });
    return page;
}

} // namespace tl58
