/*
 * Builds the grid of all zones and sends the user on to the pages for one of them. The setting
 * rows come from ZoneRows.cpp, with headings and buttons put in between. A button in a zone's
 * column first records that zone in the workspace's memory, then asks for the page.
 */
#include "pages/zone/ZonePage.h"

#include "pages/zone/SystemDataCopyDialog.h"
#include "pages/zone/ZoneRows.h"
#include "pages/zone/ZoneRules.h"
#include "workspace/Workspace.h"

namespace tl58 {

CZonePage::CZonePage(Workspace& workspace) : ZoneAreaPage(workspace, "zone") {
    GridDescription grid{.Columns = ZoneColumns(), .IsOn = IsZoneOn, .Rows = ZoneRows(workspace.Data().IsPortable)};
    const auto add = [&grid](const std::vector<GridRow>& rows) {
        grid.Rows.insert(grid.Rows.end(), rows.begin(), rows.end());
    };
    add({ButtonTo("Interconnect Setting", ZoneSubPage::Interconnect), {"LTR Information", GridHeading{}}});
    add(LtrInformationRows());
    add({ButtonTo("LTR Advanced features", ZoneSubPage::LtrAdvanced)});
    add(ZoneButtons());
    Build(std::move(grid));
}

std::vector<GridRow> CZonePage::ZoneButtons() {
    const auto repeaters = [this](int zone) { OpenFor(zone, ZoneSubPage::Repeaters); };
    const auto groups = [this](int zone) {
        // Asked at the click, so that a format changed since the page was built still leads to the
        // matching group page.
        const bool isLtr = Work().Data().ChannelGroupModel.IsLtr(zone);
        OpenFor(zone, isLtr ? ZoneSubPage::LtrGroupBasic : ZoneSubPage::ConvGroupBasic);
    };
    const auto copy = [this](int zone) { OnSysCopy(zone); };
    const auto never = [](const RadioData&, int) { return false; };
    return {{.Caption = "Repeaters", .Control = GridButton{repeaters, true}, .Enabled = IsNotConventional},
            {.Caption = "Groups", .Control = GridButton{groups, true}},
            {.Caption = "Sys Copy", .Control = GridButton{copy, true}, .Visible = never}};
}

void CZonePage::OpenFor(int zone, ZoneSubPage page) {
    // Set before Open(), whose signal may bring up the next page at once; that page reads its zone
    // from here.
    Work().Memory().Zone = zone;
    Open(page);
}

void CZonePage::OnSysCopy(int source) {
    CSystemDataCopyDialog dialog(source, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A name that is not in the list ends this without a change. After a copy the controls are
    // filled again, as they would still show the old settings.
    if (const auto destination = dialog.DestZone()) {
        CopyZoneSettings(Work().Edit(), *destination, source);
        FillControls();
    }
}

} // namespace tl58
