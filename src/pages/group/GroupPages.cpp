/*
 * Builds the four group pages, each from a list of rows made elsewhere and a frame that they
 * share. A page's constructor picks the format text, the rows and the button that leads to its
 * counterpart, and BuildGroups completes the grid from these and builds it.
 */
#include "pages/group/GroupPages.h"

#include "pages/convgroup/ConvGroupRows.h"
#include "pages/group/GroupRows.h"
#include "pages/ltrgroup/LtrGroupRows.h"
#include "workspace/Workspace.h"

namespace tl58 {

void GroupPage::BuildGroups(std::string format, std::vector<GridRow> rows, GridRow switchButton) {
    GridDescription grid{.Header = ZoneHeader(),
                         .Close = BackToZones(),
                         .Columns = GroupColumns(),
                         .IsOn = IsGroupOn,
                         .Rows = std::move(rows)};
    // The format follows the zone's own header entries, and the button comes after the last row.
    grid.Header.push_back({"Zone format", std::move(format)});
    grid.Rows.push_back(std::move(switchButton));
    Build(std::move(grid));
}

CLtrGroupBasicPage::CLtrGroupBasicPage(Workspace& workspace) : GroupPage(workspace, "ltr-groups") {
    // This page also takes a zone that is not LTR, so the format is read from the zone instead of
    // being fixed.
    BuildGroups(workspace.Data().ChannelGroupModel.IsLtr(Zone()) ? "LTR" : "Conv", LtrGroupBasicRows(),
                ButtonTo("Advanced Features", ZoneSubPage::LtrGroupAdvanced));
}

CLtrGroupAdvancedPage::CLtrGroupAdvancedPage(Workspace& workspace) : GroupPage(workspace, "ltr-groups") {
    // Which rows there are depends on the radio data at the moment the page is constructed.
    BuildGroups("LTR", LtrGroupAdvancedRows(workspace.Data()), ButtonTo("Basic Features", ZoneSubPage::LtrGroupBasic));
}

CConvGroupBasicPage::CConvGroupBasicPage(Workspace& workspace) : GroupPage(workspace, "conventional-groups") {
    BuildGroups("Conventional", ConvGroupBasicRows(workspace.Data().IsPortable),
                ButtonTo("Advanced Features", ZoneSubPage::ConvGroupAdvanced));
}

CConvGroupAdvancedPage::CConvGroupAdvancedPage(Workspace& workspace) : GroupPage(workspace, "conventional-groups") {
    BuildGroups("Conventional", ConvGroupAdvancedRows(workspace.Data()),
                ButtonTo("Basic Features", ZoneSubPage::ConvGroupBasic));
}

} // namespace tl58
