/*
 * Enters a whole system on the grid pages as a user would, sends it to the radio, reads it back
 * and compares the texts that the pages then show. The helpers share one window and leave it on a
 * certain page, so their order counts: channels first, then the LTR zone, then the conventional
 * one, whose growth renumbers the LTR groups. Some texts expected at the end therefore differ from
 * those entered.
 */
#include "support/GridDriver.h"
#include "support/MainWindowFixture.h"

namespace tl58 {
namespace {

constexpr int kConventionalZone = 1, kLtrZone = 2; // their columns

class ProgrammingTest : public MainWindowFixture, public testing::WithParamInterface<int> {
protected:
    // Made anew for the page shown at the moment; the cast throws if that is no grid page.
    GridDriver Grid() { return GridDriver(dynamic_cast<GridPage&>(*Window->Tabs().Page())); }
    GridDriver Tab(std::string_view name) {
        WaitForTabs();
        Window->Tabs().SelectTab(name);
        return Grid();
    }
    GridDriver Open(const QString& button, int column = kDefaultColumn) {
        Grid().Click(button, column);
        return Grid();
    }
    // The texts of a column, from the top.
    QString Column(int column, const QStringList& rows) {
        QStringList texts;
        for (const QString& row : rows)
            texts << Grid().Text(row, column).trimmed();
        return texts.join('|');
    }
    // By place in the list, counted from 0. Channel 2 is entry 2, so one entry must stand before
    // channel 1.
    void PickChannel(const QString& row, int column, int channel) {
        Grid().Pick(row, column, Grid().Choices(row, column).at(channel));
    }

    void EnterChannels() {
        const GridDriver plan = Tab("RF Ch. List");
        plan.Enter("Default Split", 0, "5");
        for (const auto& [channel, frequency] : {std::pair{2, "460.025"}, {3, "461.5"}}) {
            plan.Pick("", channel, "Enable");
            plan.Enter("Mobile Rx", channel, frequency);
        }
    }

    void MakeLtrZone() {
        const GridDriver zones = Tab("Zone");
        zones.Pick("", kLtrZone, "Enable");
        zones.Enter("Number of Groups", kLtrZone, "2");
        zones.Pick("Zone format", kLtrZone, "LTR");
        zones.Enter("Alias", kLtrZone, "depot");
        Open("Repeaters", kLtrZone);
        PickChannel("Channel #", 4, 2);
        Grid().Press("Close");
        Grid().Pick("Home Channel Number", kLtrZone, " 4");

        const GridDriver groups = Open("Groups", kLtrZone);
        groups.Pick("", 2, "Enable");
        groups.Enter("Tag", 2, "vans");
        groups.Enter("TX ID", 2, "42");
        Open("Advanced Features").Pick("2nd Tx Power", 0, "High");
        Grid().Press("Close");
        // Groups are numbered through the zones: after the conventional zone's one group, the
        // second here is 3. Once that zone has two, the same group reads "Grp  4".
        Grid().Pick("Revert Group", kLtrZone, "Grp  3");
    }

    // It grows, so the LTR zone's groups move up by one.
    void MakeConventionalZone() {
        // Counts on the Zone tab still being shown, as MakeLtrZone() leaves it.
        Grid().Enter("Number of Groups", kConventionalZone, "2");
        const GridDriver groups = Open("Groups", kConventionalZone);
        groups.Pick("", 2, "Enable");
        PickChannel("RF Channel #", 2, 3);
        groups.Pick("Sub Audible Signaling (Rx)", 2, "CTCSS");
        groups.Pick("Decode CTCSS/DCS setting", 2, "159.8");
        groups.Pick("Sub Audible Signaling (Tx)", 2, "DCS");
        groups.Pick("Encode CTCSS/DCS setting", 2, "754");
        groups.Press("Close");
    }
};

TEST_P(ProgrammingTest, ASystemEnteredOnThePagesComesBackFromTheRadio) {
    Start();
    Work.ChangeModel(kVariants[GetParam()]);
    EnterChannels();
    MakeLtrZone();
    MakeConventionalZone();

    Work.Replace(SendAndReadBack(Work.Data()).value(), {});

    Tab("Zone");
    EXPECT_EQ(Column(kLtrZone, {"", "Number of Groups", "Zone format", "Alias", "Home Channel Number", "Revert Group"}),
              "Enable|2|LTR|DEPOT|4|Grp  4");
    Open("Repeaters", kLtrZone);
    EXPECT_EQ(Column(4, {"Channel #", "Dispatch", "Interconnect"}), "2|Enable|Enable");
    Grid().Press("Close");
    Open("Groups", kLtrZone);
    // RX ID was not entered and takes the 42 of TX ID.
    EXPECT_EQ(Column(2, {"title", "", "Tag", "TX ID", "RX ID"}), "GRP.   4|Enable|VANS|42|42");
    // Picked in column 0, it must have reached group 2.
    EXPECT_EQ(Open("Advanced Features").Text("2nd Tx Power", 2), "High");
    Grid().Press("Close");
    // Channel 3 receives on 461.5, and the split of 5 puts its transmit frequency at 466.5.
    Open("Groups", kConventionalZone);
    EXPECT_EQ(Column(2, {"Tx Frequency", "Rx Frequency", "Decode CTCSS/DCS setting", "Encode CTCSS/DCS setting"}),
              "466.50000|461.50000|159.8|754");
    EXPECT_EQ(Desk.Messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(MobileAndPortable, ProgrammingTest, testing::Values(0, 2));

} // namespace
} // namespace tl58
