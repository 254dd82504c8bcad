/*
 * Builds two grids with a column for each zone from rows made elsewhere. They differ in the zones
 * that count as on: the LTR page also requires that a zone is not conventional, while the
 * interconnect page accepts both kinds and leaves it to single rows to hide themselves.
 */
#include "pages/ltradvanced/ZoneColumnPages.h"

#include "pages/ltradvanced/ZoneColumnRows.h"
#include "pages/zone/ZoneRows.h"
#include "workspace/Workspace.h"

namespace tl58 {

CLtrAdvancedPage::CLtrAdvancedPage(Workspace& workspace) : ZoneAreaPage(workspace, "ltr-advanced") {
    std::vector<GridRow> rows = LtrAdvancedRows(workspace.ManufacturerMode);
    // Has to be added before the rows are moved into the grid.
    rows.push_back(ButtonTo("Interconnect Setting", ZoneSubPage::Interconnect));
    Build({.Close = BackToZones(),
           .Title = "LTR advanced Features",
           .Columns = ZoneColumns(),
           .IsOn = [](const RadioData& radio,
                      int zone) { return IsZoneOn(radio, zone) && IsNotConventional(radio, zone); },
           .Rows = std::move(rows)});
}

CInterconnectPage::CInterconnectPage(Workspace& workspace) : ZoneAreaPage(workspace, "interconnect") {
    Build({.Close = BackToZones(),
           .Title = "Interconnect setting",
           .Columns = ZoneColumns(),
           .IsOn = IsZoneOn,
           .Rows = InterconnectRows(workspace.Data().IsPortable)});
}

} // namespace tl58
