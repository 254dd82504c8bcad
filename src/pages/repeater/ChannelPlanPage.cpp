/*
 * Sets up the channel grid: the default split above it, and below it two blocks of seven channels
 * that move on by seven, so one block stays in view. The position is kept in the workspace's
 * memory and not in the page. The rows are chosen once, by whether the radio is portable when the
 * page is built.
 */
#include "pages/repeater/ChannelPlanPage.h"

#include "pages/repeater/ChannelPlanRows.h"
#include "workspace/Workspace.h"

namespace tl58 {

CChannelPlanPage::CChannelPlanPage(Workspace& workspace) : GridPage(workspace, "channels") {
    constexpr int kPerBlock = 7;
    const GridColumns columns{.PerBlock = kPerBlock,
                              .Blocks = 2,
                              .Count = kChannelCount,
                              .Step = kPerBlock,
                              .Position = &workspace.Memory().FirstChannel,
                              .Title = "Ch #%d"};
    Build({.Setting = DefaultSplitRow(),
           .SettingUnit = "MHz",
           .Columns = columns,
           .IsOn = IsChannelProgrammed,
           .Rows = ChannelPlanRows(workspace.Data().IsPortable)});
}

} // namespace tl58
