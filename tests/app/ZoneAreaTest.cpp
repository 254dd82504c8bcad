/*
 * Drives the Zone tab of a started main window and checks which sub-page a grid button opens, for
 * which zone, and what the workspace remembers of it. The fixture must start the window and load a
 * radio before it selects the tab, and the steps then go through a grid driver made for the page
 * now shown.
 */
#include "pages/zone/ZonePage.h"
#include "platform/Help.h"
#include "support/FullRadio.h"
#include "support/GridDriver.h"
#include "support/MainWindowFixture.h"

namespace tl58 {
namespace {

struct ZoneArea : MainWindowFixture {
    ZoneArea() {
        Start();
        Work.Replace(MakeFullRadio(kVariants[0]), {});
        Window->Tabs().SelectTab("Zone");
    }
    // Made anew for each call, since a click may replace the tab's page; the cast throws if that
    // page is not a grid.
    GridDriver Grid() { return GridDriver(dynamic_cast<GridPage&>(*Window->Tabs().Page())); }
};

TEST_F(ZoneArea, ButtonsAskForTheSubPageOfTheirZone) {
    const std::tuple<const char*, int, ZoneSubPage> buttons[] = {{"Groups", 2, ZoneSubPage::LtrGroupBasic},
                                                                 {"Groups", 3, ZoneSubPage::ConvGroupBasic},
                                                                 {"Repeaters", 4, ZoneSubPage::Repeaters}};
    Grid().Press("Right");
    for (const auto& [button, column, subPage] : buttons) {
        const CScrollPage* zoneList = Window->Tabs().Page();
        Grid().Click(button, column);
        EXPECT_NE(Window->Tabs().Page(), zoneList);
        EXPECT_TRUE(Window->Tabs().Page()->isAncestorOf(QApplication::focusWidget()));
        Window->Tabs().SelectTab(0);
        Window->Tabs().SelectTab("Zone");
        EXPECT_EQ(Work.Memory().SubPage, subPage);
        EXPECT_EQ(Work.Memory().Zone, column);

        // Loading another radio brings the zone list back, which the next round needs for its
        // click.
        Work.Replace(MakeFullRadio(kVariants[1]), {});
        Window->Tabs().SelectTab("Zone");
        ASSERT_NE(dynamic_cast<CZonePage*>(Window->Tabs().Page()), nullptr);
    }
}

TEST_F(ZoneArea, TheZoneColumnPagesHandTheirFirstZoneOn) {
    const auto topic = [this] { return HelpTopicOf(Window->Tabs().Page()); };
    Grid().Press("Right", 2);
    Grid().Click("LTR Advanced features");
    EXPECT_EQ(topic(), "ltr-advanced");
    Grid().Press("Right");
    Grid().Click("Interconnect Setting");
    EXPECT_EQ(topic(), "interconnect");
    Grid().Press("Right");
    Grid().Press("Close");
    Grid().Click("Repeaters", 1);
    EXPECT_EQ(topic(), "repeaters");
    Grid().Press("Right");
    Grid().Press("Close");
    EXPECT_EQ(topic(), "zone");
    // Zone 1 moved on by 2, 1 and 1; the Right pressed on the repeaters page does not count.
    EXPECT_EQ(Grid().Text("title", 1), "Zone  5");
}

TEST_F(ZoneArea, ATypedCountIsStoredWhenTheTabIsLeft) {
    Grid().Type("Number of Groups", 1, "3");
    Window->Tabs().SelectTab(0);
    EXPECT_EQ(Work.Data().ChannelGroupModel.ZoneGroupCount[0], 3);
}

} // namespace
} // namespace tl58
