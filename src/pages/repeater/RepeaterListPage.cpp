/*
 * Sets up the grid of one zone's repeater slots in two blocks of eight, with a header for the zone
 * and a way back to the zones. A slot counts as on when its repeater word leads to a channel. The
 * zone is read once, and the rows and the test keep that number, so they stay with this zone for
 * as long as the page lives.
 */
#include "pages/repeater/RepeaterListPage.h"

#include "pages/repeater/RepeaterRows.h"
#include "workspace/Workspace.h"

namespace tl58 {

CRepeaterListPage::CRepeaterListPage(Workspace& workspace) : ZoneAreaPage(workspace, "repeaters") {
    const int zone = Zone();
    const GridColumns columns{.PerBlock = 8,
                              .Blocks = 2,
                              .Count = kRepeaterSlots,
                              .Position = &workspace.Memory().FirstRepeater,
                              .Title = "RPT#%d",
                              .Caption = "Repeater #"};
    Build({.Header = ZoneHeader(),
           .Close = BackToZones(),
           .Columns = columns,
           .IsOn = [zone](const RadioData& radio, int slot) { return RepeaterChannel(radio, zone, slot) != nullptr; },
           .Rows = RepeaterRows(zone)});
}

} // namespace tl58
