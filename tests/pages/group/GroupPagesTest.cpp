/*
 * Drives the grid pages for LTR and conventional groups and checks the group records they save.
 * Column 0 holds the Default values and the columns after it the groups of the zone, so in zone 2
 * of a full radio column 1 is group 16. A test loads a radio with Use, adjusts it through Model,
 * builds a page with Show and then works through Grid. Use comes before Show, so that the page is
 * built on the new data.
 */
#include "pages/group/GroupPages.h"

#include "support/FullRadio.h"
#include "support/GridDriver.h"
#include "support/Hex.h"
#include "support/SavedFile.h"

namespace tl58 {
namespace {

constexpr auto kRxType = "Sub Audible Signaling (Rx)", kTxType = "Sub Audible Signaling (Tx)";
constexpr auto kRxCode = "Decode CTCSS/DCS setting", kTxCode = "Encode CTCSS/DCS setting";
constexpr auto kFunction = "Signaling Function", kNumber = "Signaling No.";

// In a full radio zone 2 is LTR with the groups 16-23, and zone 1 conventional with the groups 8-15.
struct GroupPages : testing::Test {
    void Use(int variant) { Work.Replace(MakeFullRadio(kVariants[variant]), {}); }
    // The zone is stored before the page is built on the workspace. The old page is destroyed
    // before the new one is made, so the two never exist together, and Grid is replaced last
    // because its driver is tied to one page.
    template <typename Page>
    void Show(int zone) {
        Work.Memory().Zone = zone;
        Shown.reset();
        Shown = std::make_unique<Page>(Work);
        Grid.emplace(*Shown);
    }
    CChannelGroupModel& Model() { return Work.Adjust().ChannelGroupModel; }
    // Group 16 is at 0xC80 + 0x100 = 0xD80. The record may give just the first of the 16 bytes.
    testing::AssertionResult Saves(int group, const std::string& record) {
        return Holds(SavedFile(Work.Data()), 0xC80 + 16 * group, record);
    }

    ScriptedDesktop Desk;
    Workspace Work{Desk};
    std::unique_ptr<GridPage> Shown;
    std::optional<GridDriver> Grid;
};

TEST_F(GroupPages, ChoicesKeepToTheirBitsAndTabbingChangesNothing) {
    const auto walk = [this](const std::set<std::string>& except) {
        Grid->TabRound(Work);
        for (const int column : {0, 2})
            Grid->ExpectChoicesKeepToTheirBits(Work, column, except);
    };
    for (const int variant : {0, 2}) {
        Use(variant);
        Model().Groups[17].RxId = 99;
        Show<CLtrGroupBasicPage>(2);
        walk({});
        Show<CLtrGroupAdvancedPage>(2);
        walk({});
        Show<CConvGroupBasicPage>(1);
        // These rows are left out because a pick can reach beyond its own bits: the nameless row
        // clears the zone's revert group, and a signaling type also sets codes.
        walk({"", kRxType, kTxType, kRxCode, kTxCode, "RF Channel #"});
        Show<CConvGroupAdvancedPage>(1);
        walk({"RF Channel #"});
    }
}

TEST_F(GroupPages, EachFeatureReachesItsOwnBits) {
    // Each record shows the feature's bits against 87 00 00 00 for LTR group 16 or 87 00 09 00 for
    // conventional group 8. Low-Mid power turns 87 into 85 and Low into 84; encryption adds 08 on
    // the mobile but 10 on the portable.
    const struct {
        int Variant;
        bool Ltr;
        const char *Row, *Choice, *Record;
    } cases[] = {
        {0, true, "Call Alert [Horn]", "Enable", "87 00 00 08"},
        {0, true, "ANI", "Enable", "87 80 00 00"},
        {0, true, "Talk Around (by User)", "Enable", "87 00 00 20"},
        {0, true, "Talk Around (Fixed)", "Enable", "87 00 00 10"},
        {0, true, "2nd Tx Power", "Low-Mid", "85 00 00 00"},
        {0, true, "Flat AF", "Flat", "87 00 40 00"},
        {0, true, kFunction, "Signaling", "87 50 00 00"},
        {0, true, "Encryption", "Key ON", "8F 00 00 00"},
        {2, true, "RX save", "Enable", "87 00 80 00"},
        {2, true, "TX save", "Enable", "87 00 40 00"},
        {2, true, "Paging Function", "Signaling", "87 10 00 80"},
        {2, true, "Encryption", "Enable", "97 00 00 00"},
        {0, false, "ANI Monitor", "Enable", "87 20 09 00"},
        {0, false, "PROX", "Enable", "87 00 09 00 08 08 80 08"},
        {2, false, "Paging Function", "Paging", "87 10 09 00"},
        {2, false, "2nd Tx Power", "Low", "84 00 09 00"},
    };
    for (const auto& test : cases) {
        Use(test.Variant);
        Work.Adjust().ChannelGroupModel.TypeWord = 0x0B00; // on a portable, a checksum that happens to be a type code
        test.Ltr ? Show<CLtrGroupAdvancedPage>(2) : Show<CConvGroupAdvancedPage>(1);
        Grid->Pick(test.Row, 1, test.Choice);
        EXPECT_TRUE(Saves(test.Ltr ? 16 : 8, test.Record)) << test.Row;
    }
}

TEST_F(GroupPages, ATypedTxIdIsCheckedAndCopiedWithinItsOwnGroup) {
    Use(0);
    Show<CLtrGroupBasicPage>(2);
    Grid->Type("TX ID", 1, "251");
    EXPECT_EQ(Desk.Messages, QStringList{"The code you set up is wrong.\nYou can set up between 1 to 250."});
    // The refused 251 leaves 25 in the cell and 0x19 in the record. The pick in column 3 then sets
    // the inhibit bit in group 18, 87 to A7, and not in group 16.
    EXPECT_EQ(Grid->Text("TX ID", 1), "25");
    Grid->Pick("TX Inhibit", 3, "TX Disable");
    EXPECT_TRUE(Saves(16, "87 00 00 00 19 19"));
    EXPECT_TRUE(Saves(18, "A7 00 00 00 13 13"));

    Grid->Type("RX ID", 1, "");
    GridDriver::Key(Qt::Key_Delete);
    Grid->Enter("Tag", 1, "a b");
    GridDriver::Key(Qt::Key_Tab);
    // An emptied RX ID is saved as FF. The tag is stored in capitals with its inner space kept,
    // and padded with spaces to eight bytes.
    EXPECT_TRUE(Saves(16, "87 00 00 00 19 FF 13 FF 41 20 42 20 20 20 20 20"));
}

TEST_F(GroupPages, SwitchingAGroupClearsTheRevertGroupAndGivesAMobileChannelOne) {
    for (const int variant : {0, 2}) {
        Use(variant);
        Model().ZoneSettings[1][kRevertGroupByte] = 3;
        Show<CConvGroupBasicPage>(1);
        Grid->Pick("", 2, "Disable");
        EXPECT_EQ(Model().ZoneSettings[1][kRevertGroupByte], 0xFF);
        EXPECT_EQ(Grid->Text("RF Channel #", 2) + Grid->Text("Tx Frequency", 2), "None");
        EXPECT_FALSE(Grid->Enabled("Tag", 2));
        EXPECT_TRUE(Grid->Enabled("Compander", 2)) << "its channel is narrow";
        EXPECT_FALSE(Grid->Enabled("Compander", 1));
        Grid->Pick("", 2, "Enable");
        // Switched on again, the mobile's group starts on channel 1, while the portable's shows
        // channel 10.
        EXPECT_EQ(Grid->Text("RF Channel #", 2), variant == 0 ? "  1" : " 10");
    }
}

TEST_F(GroupPages, SubAudibleTypesStartOnTheirFirstToneOrCode) {
    Show<CConvGroupBasicPage>(0);
    EXPECT_EQ(Grid->Text(kRxCode, 1), "  Off");
    EXPECT_FALSE(Grid->Enabled(kRxCode, 1));
    // The steps build on each other. In the record byte 2 holds both types, byte 4 the encode code
    // and byte 5 the decode code. The first pick puts both directions on CTCSS with code 0.
    // Picking CTCSS for Tx once more takes its code from 0x27 back to 0 but leaves the decode code
    // 0x69 alone, and NONE stores FF.
    const struct {
        const char *Row, *Choice, *Record;
    } steps[] = {
        {kRxType, "CTCSS", "87 00 09 00 00 00"},      {kTxCode, "159.8", "87 00 09 00 27 00"},
        {kRxType, "DCS Invert", "87 00 19 00 27 00"}, {kRxCode, "754", "87 00 19 00 27 69"},
        {kTxType, "CTCSS", "87 00 19 00 00 69"},      {kRxType, "NONE", "87 00 01 00 00 FF"},
        {kTxType, "NONE", "87 00 00 00 FF FF"},       {"Busy Lock Out setting", "Incorrect", "87 00 00 00 FF FF 30 00"},
    };
    for (const auto& step : steps) {
        Grid->Pick(step.Row, 1, step.Choice);
        EXPECT_TRUE(Saves(0, step.Record)) << step.Choice;
    }
}

TEST_F(GroupPages, ScanMemoryShowsWhatARadioHeldAndSetsBothFlags) {
    Use(0);
    Model().Groups[16].GroupFlags = 0x03;
    Model().Groups[17].GroupFlags = 0x11;
    Show<CLtrGroupBasicPage>(2);
    EXPECT_EQ(Grid->Text("Scan Memory", 0) + Grid->Text("Scan Memory", 1) + Grid->Text("Scan Memory", 2),
              "DisableUserDealer");
    Grid->Pick("Scan Memory", 0, "Enable");
    // Enable clears bits, one per group: groups 16 to 23 fill the third byte, so a pick in the
    // Default column reaches the whole zone, here and in the second table at 0x266.
    EXPECT_TRUE(Holds(SavedFile(Work.Data()), 0x96, "FF FF 00 FF"));
    EXPECT_TRUE(Holds(SavedFile(Work.Data()), 0x266, "FF FF 00 FF"));
    Show<CConvGroupBasicPage>(1);
    EXPECT_EQ(Grid->Text("Scan Memory", 0), "Enable") << "the pages share their Default values";
}

TEST_F(GroupPages, EachModelKeepsItsOwnDefaultValuesThroughLoads) {
    // A failed ASSERT leaves this lambda, not the test. Variants 0 and 1 share their Default
    // values, while variant 2 has its own, which the pick made under variant 0 must not reach.
    const auto load = [this](int variant) {
        RadioData data = Work.Data();
        ASSERT_FALSE(DecodeDataFile(MakeDefaultFile(kVariants[variant]), data, MakeDefaultFile));
        Work.Replace(data, {});
        Show<CConvGroupBasicPage>(0);
    };
    load(0);
    Grid->Pick("Monitor", 0, "Disable");
    load(2);
    EXPECT_EQ(Grid->Text("Monitor", 0) + Grid->Text("Time Out Timer", 0), "EnableEnable");
    load(1);
    EXPECT_EQ(Grid->Text("Monitor", 0), "Disable");
}

TEST_F(GroupPages, TheMobilesSignalingFunctionGovernsAniNumberAndEncryption) {
    Use(0);
    Work.Adjust().CommonSection.OptionBoard = 0x64;
    Show<CConvGroupAdvancedPage>(1);
    EXPECT_EQ(Grid->Text(kNumber, 1), "Disable");
    Grid->Pick("ANI", 1, "Enable");
    Grid->Pick(kFunction, 1, "Paging");
    Grid->Pick(kNumber, 1, "Loc. 0");
    Grid->Pick(kFunction, 1, "Paging");
    // 0x99 is 0x80 for ANI, 0x10 for Paging and 9 for Loc. 0; picking Paging a second time must
    // not reset the number.
    EXPECT_TRUE(Saves(8, "87 99"));

    Grid->Pick(kFunction, 2, "Option");
    Grid->Pick(kNumber, 2, "DTMF");
    EXPECT_FALSE(Grid->Enabled("ANI", 2) || Grid->Enabled("Encryption", 2));
    Grid->Pick("Encryption", 3, "ALL ON");
    // Option and encryption exclude each other: group 9 has Option and its Encryption cell is
    // disabled, and here encryption is on and Option is no longer offered.
    EXPECT_EQ(Grid->Choices(kFunction, 3), (QStringList{"Disable", "Paging", "Signaling"}));

    // Neither the Default nor the value that a group already has changes a group's number.
    Model().Groups[11].OptionBytes[1] = 0x40;
    Grid->Pick(kFunction, 4, "Option");
    EXPECT_TRUE(Saves(11, "87 40"));
    Grid->Pick(kFunction, 0, "Option");
    // Option replaces Paging and clears ANI, so 99 becomes 49 with the number 9 intact. Picking a
    // different function in the group's own column does reset the number: below, 43 becomes 50.
    EXPECT_TRUE(Saves(8, "87 49"));
    EXPECT_TRUE(Saves(9, "87 43"));
    EXPECT_TRUE(Saves(11, "87 40"));
    Grid->Pick(kFunction, 2, "Signaling");
    EXPECT_TRUE(Saves(9, "87 50"));

    Model().TypeWord = 0;
    Show<CConvGroupAdvancedPage>(1);
    EXPECT_EQ(Grid->Choices(kFunction, 4), (QStringList{"Disable", "Paging", "Signaling"}));
    Grid->Pick(kFunction, 4, "Signaling");
    EXPECT_TRUE(Saves(11, "87 50 09 80"));
}

TEST_F(GroupPages, AZoneWithoutGroupsEditsNone) {
    Use(0);
    for (const int zone : {3, 31}) {
        // Hands the zone's groups to zone 30, so the zone is empty while the total stays the same.
        Model().ZoneGroupCount[30] += std::exchange(Model().ZoneGroupCount[zone], 0);
        const auto before = Model().Groups;
        Show<CConvGroupAdvancedPage>(zone);
        Grid->Pick("ANI", 0, "Enable");
        EXPECT_TRUE(Grid->TabRound(Work).filter("/1").isEmpty());
        // After zone 3 was emptied, the group at its starting place, index 24, belongs to a later
        // zone: its tag may show, but nothing may edit it. No group follows zone 31, so there the
        // text is empty.
        EXPECT_EQ(Grid->Text("Tag", 1), zone == 3 ? "GROUP025" : "");
        EXPECT_TRUE(Model().Groups == before);
    }
}

} // namespace
} // namespace tl58
