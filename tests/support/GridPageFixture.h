// A grid page on its own, on a scripted desktop.
#pragma once

#include "support/FullRadio.h"
#include "support/GridDriver.h"

namespace tl58 {

template <typename ShownPage>
struct GridPageFixture : testing::Test {
    void Show(const RadioData& data) {
        Page.reset();
        Work.Replace(data, {});
        Grid.emplace(Page.emplace(Work));
    }
    const CChannelGroupModel& Model() const { return Work.Data().ChannelGroupModel; }

    ScriptedDesktop Desk;
    Workspace Work{Desk};
    std::optional<ShownPage> Page;
    std::optional<GridDriver> Grid;
};

} // namespace tl58
