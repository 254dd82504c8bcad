/*
 * Holds what the pages of the Zone tab share: they hand each other the chosen zone and the next
 * page through the workspace's memory, and describe header and columns from its data.
 */
#include "pages/zone/ZoneAreaPage.h"

#include "workspace/Workspace.h"

#include <fmt/format.h>

namespace tl58 {

void ZoneAreaPage::Open(ZoneSubPage page) {
    // Stored before the signal goes out, since its receiver looks here for the page to show.
    Work().Memory().SubPage = page;
    emit SubPageRequested();
}

GridRow ZoneAreaPage::ButtonTo(std::string caption, ZoneSubPage page) {
    return {std::move(caption), GridButton{[this, page](int) { Open(page); }}};
}

std::function<void()> ZoneAreaPage::BackToZones() {
    return [this] { Open(ZoneSubPage::ZoneList); };
}

GridColumns ZoneAreaPage::ZoneColumns() const {
    return {.PerBlock = 5, .Count = kZoneCount, .Position = &Work().Memory().FirstZone, .Title = "Zone %2d"};
}

int ZoneAreaPage::Zone() const {
    return Work().Memory().Zone;
}

std::vector<GridFact> ZoneAreaPage::ZoneHeader() const {
    return {{"Zone # ", fmt::to_string(Zone() + 1)},
            {"Alias", ToString(Work().Data().ChannelGroupModel.ZoneNames[Zone()])}};
}

GridColumns ZoneAreaPage::GroupColumns() const {
    const CChannelGroupModel& model = Work().Data().ChannelGroupModel;
    // Groups of all zones lie in one array, so the columns start at the zone's first record, not
    // at 0.
    return {.PerBlock = 6,
            .First = model.FirstGroup(Zone()),
            .Count = model.ZoneGroupCount[Zone()],
            .Existing = kGroupCount,
            .Title = "GRP. %3d",
            .Caption = "Group #"};
}

} // namespace tl58
