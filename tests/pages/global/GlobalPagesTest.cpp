/*
 * Operates the two global pages as a user would and checks the bytes that end up in the file. A
 * test prepares the data through Common or Work.Adjust, opens the page, picks or types through the
 * FormDriver, and reads the result with Saved, by file address and number of bytes. When data
 * changes behind an open page, FillControls or another Open brings it to the controls.
 */
#include "pages/global/GlobalPages.h"

#include "support/FormPageFixture.h"
#include "support/FullRadio.h"

namespace tl58 {
namespace {

using Global1PageTest = FormPageFixture<CGlobal1Page>;
using Global2PageTest = FormPageFixture<CGlobal2Page>;

// Both Scan Beep lists edit the same bit, so a pick in one has to refresh the other. Disabling the
// horn sets its bit: 0x3C has bit 5 on.
TEST_F(Global1PageTest, ScanBeepIsOneSettingAndTheHornIsInverted) {
    const FormDriver user = Open();
    user.Pick("Scan Function/Scan Beep", "Disable");
    EXPECT_EQ(user.Text("Audible Sounds/Scan Beep"), "Disable");
    user.Pick("Microphone Hook Function/Off Hook Horn", "Disable");
    EXPECT_EQ(Saved(0xB9), FileBytes{0x3C});
}

// The type word counts as well as the kind of radio: with 0x0C00 a mobile has the portable's rows
// open and its own disabled.
TEST_F(Global1PageTest, AMobileOfAnotherTypeGetsTheHandheldRows) {
    Work.Adjust().ChannelGroupModel.TypeWord = 0x0C00;
    const FormDriver user = Open();
    EXPECT_TRUE(user.IsEnabled("Handheld/Rotary Switch mode"));
    EXPECT_TRUE(user.IsEnabled("Power saving/RX save mode"));
    EXPECT_FALSE(user.IsEnabled("Display/Back Light"));
    EXPECT_FALSE(user.IsEnabled("Microphone Hook Function/Off Hook Scan"));
}

TEST_F(Global1PageTest, OnlyAManufacturerPicksTheOptionBoard) {
    const char* cell = "Option Board/Option Board";
    EXPECT_FALSE(Open().IsEnabled(cell));
    Work.ManufacturerMode = true;
    // The low three bits hold the choice: 0 for None, 3 for KDX-81, 4 for PLW-300. PLW-300 also
    // needs 3 in the top three bits, so 0x84 reads as None but 0x7C as PLW-300. A pick rewrites
    // both fields and keeps bits 4 and 3, which turns 0x9F into 0x1B. Picking the item already
    // shown writes too: 0xE3 becomes 0x03.
    const struct {
        Byte Before;
        const char* Shown;
        const char* Picked;
        Byte After;
    } cases[] = {{0x9F, "None", "KDX-81", 0x1B},
                 {0x84, "None", "PLW-300", 0x64},
                 {0x7C, "PLW-300", "None", 0x18},
                 {0xE3, "KDX-81", "KDX-81", 0x03}};
    for (const auto& each : cases) {
        Common().OptionBoard = each.Before;
        const FormDriver user = Open();
        EXPECT_EQ(user.Text(cell), each.Shown);
        user.Pick(cell, each.Picked);
        EXPECT_EQ(Saved(0xF7), FileBytes{each.After});
    }
}

TEST_F(Global1PageTest, LedTimesAreRoundedAndOneTooLongIsDropped) {
    const FormDriver user = Open();
    // The byte counts steps of 10 msec, rounded half up: 5 gives 1 and 4 gives 0. The limit is
    // applied before rounding, so 2551 is dropped although it would round to 255, and the earlier
    // 123 stays.
    const struct {
        const char* Typed;
        Byte Stored;
        const char* Shown;
    } cases[] = {{"2550", 255, "2550msec"}, {"4", 0, "0msec"},         {"5", 1, "10msec"},
                 {"1234", 123, "1230msec"}, {"2551", 123, "1230msec"}, {"-1230", 123, "1230msec"}};
    for (const auto& each : cases) {
        user.Type("Display/User LED On time", each.Typed);
        EXPECT_EQ(Saved(0x2F3), FileBytes{each.Stored}) << each.Typed;
        EXPECT_EQ(user.Text("Display/User LED On time"), each.Shown);
    }
    user.Type("Display/User LED Off time", "70");
    EXPECT_EQ(Saved(0x2F3, 2), (FileBytes{123, 7}));
    EXPECT_EQ(Desk.Messages, QStringList());
}

TEST_F(Global1PageTest, APasswordIsMaskedPaddedAndTurnsCloneOff) {
    Common().OptionsCD = 0x31;
    const FormDriver user = Open();
    // Letters become capitals, the blank is dropped, and spaces fill the eight bytes. Erasing both
    // characters has to leave zeros, not spaces.
    user.Type("Password/", "a 7");
    EXPECT_FALSE(user.Text("Password/").contains('7'));
    EXPECT_EQ(Saved(kPasswordAddress, 8), (FileBytes{'A', '7', ' ', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(Saved(0xCD), FileBytes{0x30});
    user.Type("Password/", "\b\b");
    EXPECT_EQ(Saved(kPasswordAddress, 8), FileBytes(8, 0));
}

// Opening the page is enough to clear bit 0, Clone, and this correction must not pass for an edit
// by the user.
TEST_F(Global1PageTest, DataThatCameWithAPasswordLosesCloneWithoutCountingAsModified) {
    Common().OptionsCD = 0x31;
    Common().RadioPassword = MakeRadioText("X");
    Open();
    EXPECT_EQ(Saved(0xCD), FileBytes{0x30});
    EXPECT_FALSE(Work.DataModified());
}

TEST_F(Global2PageTest, APasswordLocksCloneExceptOnAMobileOfAnotherType) {
    Common().RadioPassword = MakeRadioText("X");
    const FormDriver user = Open();
    EXPECT_FALSE(user.IsEnabled("Radio Advanced Setting/Clone"));
    Work.Adjust().ChannelGroupModel.TypeWord = 0x0C00; // as the ROM editor can, with the page on show
    Page->FillControls();
    EXPECT_TRUE(user.IsEnabled("Radio Advanced Setting/Clone"));
    EXPECT_FALSE(user.IsEnabled("Special Zone/Group/Data>"));
}

// A cell name ending in > is the second control of its row. Zone 3 has index 2 and begins at group
// index 16, so Grp 18, index 17, is saved as 1, with the group byte ahead of the zone byte.
// Picking the same zone again keeps the group; another zone resets it to None, 0xFF.
TEST_F(Global2PageTest, EachPairSavesItsZoneAndTheGroupCountedWithinIt) {
    const struct {
        int Variant;
        const char* Zone;
        const char* Group;
        int Address;
    } pairs[] = {{0, "Emergency/Zone/Group", "Emergency/Zone/Group>", 0xEA},
                 {0, "Special Zone/Group/Home", "Special Zone/Group/Home>", 0x8C},
                 {0, "Special Zone/Group/Short cut #1", "Special Zone/Group/Short cut #1>", 0xD6},
                 {0, "Special Zone/Group/Short cut #4", "Special Zone/Group/Short cut #4>", 0xDC},
                 {0, "Special Zone/Group/Data", "Special Zone/Group/Data>", 0xD2},
                 {2, "Home/Zone", "Home/Group", 0x8C},
                 {2, "Short cut #2/Zone", "Short cut #2/Group", 0xD8},
                 {2, "Short cut #3/Zone", "Short cut #3/Group", 0xDA}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.Zone);
        Work.Replace(MakeFullRadio(kVariants[pair.Variant]), {});
        Work.Adjust().KeySection.KeyCodes.fill(kNoKey);
        const FormDriver user = Open();
        user.Pick(pair.Zone, "Zone  3");
        user.Pick(pair.Group, "Grp 18");
        user.Pick(pair.Zone, "Zone  3");
        EXPECT_EQ(Saved(pair.Address, 2), (FileBytes{1, 2}));
        user.Pick(pair.Zone, "Zone 32");
        EXPECT_EQ(user.Text(pair.Group), "None");
        EXPECT_EQ(user.Items(pair.Group).back(), "Grp 250");
        EXPECT_EQ(Saved(pair.Address, 2), (FileBytes{0xFF, 31}));
        user.Pick(pair.Zone, "None");
        EXPECT_EQ(Saved(pair.Address, 2), (FileBytes{0xFF, 0xFF}));
    }
}

// Zone index 1 is switched off and 200 is past the last zone, so both zone cells are blank, yet
// Home's group 9 still reads Grp 10. In the Data zone bit 5 is not part of the number: 0x25 counts
// as 5, shown as Zone 6.
TEST_F(Global2PageTest, AZoneThatIsOffOrDoesNotExistShowsNothing) {
    Work.Replace(MakeFullRadio(kVariants[2]), {});
    kZoneOn.Set(Work.Adjust().ChannelGroupModel.ZoneFlags[1], 0);
    Common().Home = {1, 9};
    Common().Emergency = {200, 3};
    Common().Data.Zone = 0x25;
    const FormDriver user = Open();
    EXPECT_EQ(user.Text("Home/Zone"), "");
    EXPECT_EQ(user.Text("Home/Group"), "Grp 10");
    EXPECT_EQ(user.Text("Emergency/Zone/Group"), "");
    EXPECT_EQ(user.Items("Emergency/Zone/Group>"), QStringList{"None"});
    EXPECT_EQ(user.Text("Data/Zone"), "Zone  6");
    EXPECT_FALSE(user.IsEnabled("Data/Zone"));
}

// The e, the F and the blank are dropped and d becomes D. The bytes are filled by halves: the
// count 4, then 1, E for *, D, and F for #, with zeros behind.
TEST_F(Global2PageTest, TheEmergencyCodeTakesDtmfDigitsOnly) {
    Open().Type("Emergency/Code", "1e*F d#");
    EXPECT_EQ(Saved(0x286, 8), (FileBytes{0x41, 0xED, 0xF0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Open().Text("Emergency/Code"), "1*D#           ");
}

} // namespace
} // namespace tl58
