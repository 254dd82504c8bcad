/*
 * Checks what is verified before a radio may be written. PackImage runs the same checks as
 * CheckBeforeWrite and returns the first text that applies, leaving the image alone, or nullopt
 * after packing. The tests cover the order of the checks, the limits of single values and the
 * differences between mobile and portable.
 */
#include "model/WriteChecks.h"

#include "support/FullRadio.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

constexpr char kNoHomeZone[] = "Home System has not been programmed";
constexpr char kNoTone[] = "Please set up the CTCSS/DCS information or disable the Horn alert function.";

// A portable with every fault at once: each step expects the first that is left, and then repairs it.
TEST(WriteChecks, EachStopsWithItsOwnTextInTurn) {
    RadioData data = MakeFullRadio(kVariants[2]);
    CCommonSection& common = data.CommonSection;
    CChannelGroupModel& model = data.ChannelGroupModel;
    auto &ltr = model.ZoneSettings[2], &conventional = model.ZoneSettings[3];
    CGroup &ltrGroup = model.Groups[16], &conventionalGroup = model.Groups[24];
    // Assigns the keys whose functions need further settings; each one brings a check into play
    // further down.
    data.KeySection.KeyCodes = {0x13, 0x1D, 0x1C, 0x1B, 0x1A, 0x11, 0x10, 0x03};
    common.OptionsD0 = 0x20;
    model.Groups[0].GroupFlags = 0;
    ltr[0] = conventional[0] = 0x80;
    ltr[2] = ltr[4] = 0;
    data.DialMemorySection.PagingCodes[2] = 0x2123;
    ltrGroup.ChannelWord = 0xA000;
    conventionalGroup.OptionBytes = {0x87, 0x00, 0x00, 0x08};

    // A refused PackImage must not have written anything, so every step compares the image with
    // this copy.
    const RadioImage before = data.RadioImage;
    const auto expect = [&](const std::string& text) {
        EXPECT_EQ(PackImage(data), text);
        EXPECT_TRUE(data.RadioImage == before) << text;
    };
    expect(kNoHomeZone);
    // Still refused, because group 0 was switched off above. Group 1 gets past this check, and the
    // next complaint is about group 0 itself.
    common.Home = {0, 0};
    expect("Please assign the Home System/Group at the Common 2 menu or delete the Home key assignment\r\n"
           "and disable the Home Group Scan at the Common 1 menu.");
    common.Home = {0, 1};
    expect("Please set up the System 1/Group 1.");
    model.Groups[0].GroupFlags = 1;
    for (int i = 0; i < 4; ++i) {
        expect("Short cut # " + std::to_string(i + 1) + " has not been programmed");
        // Accepted since group 0 was switched on a few lines earlier.
        common.ShortCut[i] = {0, 0};
    }
    expect("Emergency System has not been programmed");
    common.Emergency.Zone = 1;
    expect("Emergency Group has not been programmed");
    // Zones own eight groups each here, so group 8 is the first one of zone 1.
    common.Emergency.Group = 8;
    expect("Please set up the Interconnect ID or disable the Phone Interconnect function.");
    ltr[3] = 7;
    expect("Home Channel of SYS # 3 has not been programmed");
    ltr[2] = 20;
    expect("LTR Block decode Start ID must be less than Block decode End ID on System 3 ");
    // Turns the range off: FF is accepted when both of its ends have it.
    ltr[4] = 0xFF;
    expect("Please set up the Connect Dial or disable the Phone Interconnect function.");
    conventional[2] = 0x10;
    expect("Paging function does not arrow the Scanning function to achieve \r\nreliable paging operation.\r\n"
           "Delete assignment of Scan Key or disable Paging function setting.");
    // Keeps the digits 123 and clears bit 0x2000, after which the code no longer counts as paging.
    data.DialMemorySection.PagingCodes[2] = 0x0123;
    expect("Please set up the Individual Dial memory #0 or disable the Phone Interconnect function.");
    data.DialMemorySection.DialDigits[9][0] = 0x31;
    expect(kNoTone);
    ltrGroup.OptionBytes[2] = 0x0A;
    expect("DCS code not been programmed for the PROX function on System 3");
    ltrGroup.OptionBytes[2] = 0x1A;
    // The LTR group is now in order. The same text appears again for the conventional group.
    expect(kNoTone);
    conventionalGroup.OptionBytes[2] = 0x08;
    EXPECT_EQ(PackImage(data), std::nullopt);
}

// Either setting alone calls for a home zone, without a Home key. Zone 200 does not exist and is
// treated like none.
TEST(WriteChecks, HomeIsAlsoNeededToScanItOrRevertToIt) {
    RadioData scans, reverts;
    scans.CommonSection.OptionsB6 |= 0x20;
    reverts.CommonSection.OptionsD0 = 0x08;
    reverts.CommonSection.Home = {200, 0};
    EXPECT_EQ(CheckBeforeWrite(scans), kNoHomeZone);
    EXPECT_EQ(CheckBeforeWrite(reverts), kNoHomeZone);
}

// IDs run from 1 to 250 and both ends may be equal, but an FF on one side only is refused. The
// home channel must be 1 to 20 with its repeater programmed; bit 7 is not part of the number, so
// 0x81 passes as 1.
TEST(WriteChecks, LtrZoneThatIsOnNeedsAHomeChannelAndSoundIdRanges) {
    const struct {
        int Offset;
        Byte First, Second;
        bool Passes;
    } cases[] = {
        {4, 5, 5, true},     {4, 1, 250, true}, {4, 5, 4, false},  {4, 0xFF, 5, false},
        {4, 5, 0xFF, false}, {4, 0, 7, false},  {6, 5, 5, true},   {6, 1, 251, false},
        {2, 0x81, 1, true},  {2, 2, 1, false},  {2, 21, 1, false}, {2, 0x7F, 1, false},
    };
    for (const auto& test : cases) {
        RadioData data;
        CChannelGroupModel& model = data.ChannelGroupModel;
        model.SetZoneDefaults(0, kLtrFormat, false);
        // Gives the zone its first repeater only, which is why home channel 2 is refused although
        // it is within range.
        model.RepeaterWords[0][0] = 0;
        model.ZoneSettings[0][test.Offset] = test.First;
        model.ZoneSettings[0][test.Offset + 1] = test.Second;
        const Refusal refusal = PackImage(data);
        EXPECT_EQ(!refusal, test.Passes) << +test.First << ", " << +test.Second << " at " << test.Offset;
        EXPECT_TRUE(!refusal || refusal->starts_with(test.Offset == 2 ? "Home Channel of SYS # 1" : "LTR Block"));
        // Once the zone is switched off, the same bad values no longer matter.
        model.ZoneFlags[0] = 0;
        EXPECT_EQ(PackImage(data), std::nullopt);
    }
}

TEST(WriteChecks, OnlyRadiosWithTheInterconnectNeedADialMemory) {
    RadioData mobile = MakeDefaultData(kVariants[0]), portable = MakeDefaultData(kVariants[2]);
    mobile.KeySection.KeyCodes[12] = portable.KeySection.KeyCodes[12] = 0x10;
    // True means refused here: the result holds a text when a check fails.
    EXPECT_TRUE(CheckBeforeWrite(mobile));
    mobile.ChannelGroupModel.TypeWord = 0x0A00;
    portable.ChannelGroupModel.TypeWord = 0x0B00;
    portable.CommonSection.FamilyCode = 0x1F;
    EXPECT_EQ(CheckBeforeWrite(mobile), std::nullopt);
    EXPECT_EQ(CheckBeforeWrite(portable), std::nullopt);
}

// Gives a mobile the key, paging code and channel word that each stop the portable in the first
// test.
TEST(WriteChecks, MobileHasNoPagingOrGroupChecks) {
    RadioData data;
    data.KeySection.KeyCodes[0] = 0x03;
    data.DialMemorySection.PagingCodes[0] = 0x2123;
    data.ChannelGroupModel.Groups[0].ChannelWord = 0xA000;
    EXPECT_EQ(CheckBeforeWrite(data), std::nullopt);
}

} // namespace
} // namespace tl58
