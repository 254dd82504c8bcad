// Where the sections keep their fields in the image, and which bits a load or a store forces.

#include "model/Lists.h"
#include "support/FullRadio.h"
#include "support/Hex.h"

namespace tl58 {
namespace {

// Starts from a default mobile UHF radio. Load goes from image to sections and Stores from
// sections to image, so using both on one address shows what a load or store forces.
class Sections : public testing::Test {
protected:
    // Assigns to the existing object, so the references Common and Model stay valid and see the
    // portable.
    void UsePortable() { Data = MakeDefaultData(kVariants[2]); }
    void Load(int address, const std::string& dump) {
        Poke(Data.RadioImage, address, dump);
        UnpackImage(Data);
    }
    // Packs the whole radio before comparing, so a write check that refuses anything makes the
    // expectation fail with its text.
    testing::AssertionResult Stores(int address, const std::string& dump) {
        if (const Refusal refusal = PackImage(Data))
            return testing::AssertionFailure() << *refusal;
        return Holds(Data.RadioImage, address, dump);
    }

    RadioData Data = MakeDefaultData(kVariants[0]);
    // These refer into Data and must stay declared after it.
    CCommonSection& Common = Data.CommonSection;
    CChannelGroupModel& Model = Data.ChannelGroupModel;
};

// Each row is loaded and stored without an edit in between, so every difference is a forced bit.
// At 0x481 a zero nibble becomes 6 while another value stays: 00 gives 66 and 30 gives 36.
TEST_F(Sections, RadiosGetTheBitsTheyRequire) {
    const struct {
        int Address;
        const char *Loaded, *Mobile, *Portable;
    } cases[] = {
        {0x1E, "DF", "BF", "BF"},
        {0x1F, "84", "84", "9C"},
        {0x2A, "FF FF", "CF FF", "CF FF"},
        {0x4C, "03", "FF", "FF"},
        {0x6C, "5A", "00", "5A"},
        {0x8E, "FF 7F FF FF 00 00 00 00", "FF 7F FF FF 00 00 00 00", "FF 7F FF FF FF 7F FF FF"},
        {0xB5, "FF 58", "03 58", "03 18"},
        {0xBA, "FF", "EF", "EF"},
        {0xCA, "58 9C 00 00", "5A 9C 00 30", "5A 9C 00 30"},
        {0xD3, "FF 99 A0", "FF 99 A9", "1F 99 A9"},
        {0xE2, "07", "07", "00"},
        {0x181, "82", "42", "42"},
        {0x2C1, "00", "40", "00"},
        {0x481, "00", "66", "66"},
        {0x481, "30", "36", "36"},
        {0x482, "02 00 00 00 00 00 00 00 FF F0 88 00 00 00 00 01 00 02",
         "02 00 00 00 00 00 00 00 FF F0 88 00 00 00 00 01 60 02",
         "02 00 00 00 00 00 00 00 FF F0 88 00 00 00 00 01 60 02"},
        {0xC90, "FF FF FF FF", "FF FF FF FB", "FF 9F FF FB"},
    };
    for (const auto& test : cases)
        for (const bool isPortable : {false, true}) {
            // A fresh radio for each row keeps forced bits from one address out of the next.
            Data = MakeDefaultData(VariantOf(isPortable, true));
            Load(test.Address, test.Loaded);
            EXPECT_TRUE(Stores(test.Address, isPortable ? test.Portable : test.Mobile)) << "portable: " << isPortable;
        }
}

// These bits are worked out while packing: Options1E is set to A0, yet 20 is stored because a
// paging code is in use.
TEST_F(Sections, SomeBitsFollowOtherSettings) {
    Common.Options1E = 0xA0;
    Data.DialMemorySection.PagingCodes[9] = 0x2123;
    Data.DialMemorySection.DialDigits[9] = {0x31, 0x2E};
    Data.KeySection.KeyCodes[12] = 0x10;
    Common.OptionBoard = 0x9B;
    Model.Groups[0].OptionBytes[0] = 0xFF;
    EXPECT_TRUE(Stores(0x1E, "20")); // paging
    EXPECT_TRUE(Stores(0x244, "21 23"));
    EXPECT_TRUE(Stores(0xD0, "19")); // a phone key
    EXPECT_TRUE(Stores(0x1DA, "31 2E"));
    EXPECT_TRUE(Stores(0xC80, "E7")); // the option board

    UsePortable();
    Common.BackLight = 1;
    // Back light 1 and 2 share the byte at 0x2A; only bit 0x40 at 0xB6 tells them apart.
    EXPECT_TRUE(Stores(0x2A, "0C") && Stores(0xB6, "58"));
    Common.BackLight = 2;
    EXPECT_TRUE(Stores(0x2A, "0C") && Stores(0xB6, "18"));
}

// In the image a group is numbered within its zone, in memory across all zones. With 10 groups in
// zone 0, the bytes 02 01 mean the third group of zone 1, which is 10 + 2 = 12.
TEST_F(Sections, SelectionsCountFromTheirZone) {
    Load(0x2C, "0A 05");
    Load(0x8C, "02 01");
    Load(0xD6, "09 00 03 20 03 FF");
    Load(0x2DB, "01 04 FF");
    EXPECT_EQ(Common.Home, (ZoneGroup{1, 12}));
    EXPECT_EQ(Common.ShortCut[0], (ZoneGroup{0, 9}));
    // There is no zone 32, so its group number cannot be converted and becomes kNone, stored as FF
    // below.
    EXPECT_EQ(Common.ShortCut[1], (ZoneGroup{32, kNone}));
    EXPECT_EQ(Common.GroupSwitchGroups[0], 14);

    Common.Emergency = {1, 13};
    Common.GroupSwitchGroups[1] = 10;
    EXPECT_TRUE(Stores(0xEA, "03 01"));
    EXPECT_TRUE(Stores(0xD6, "09 00 FF 20 FF FF"));
    EXPECT_TRUE(Stores(0x2DB, "01 04 00"));
}

// The image is counted in blocks of 128 bytes. A mobile block holds five 25-byte channels, so
// channel 7 lies in the second channel block, 0x3A. On the portable, 64 records of 22 bytes fill
// exactly 11 blocks, which gives 0x39 + 11 = 0x44.
TEST_F(Sections, LastBlocksFollowTheLastChannelAndGroup) {
    Model.Channels[6] = Model.Channels[0];
    EXPECT_TRUE(Stores(0xFC, "3A 19"));
    UsePortable();
    Model.Channels[63] = Model.Channels[0];
    EXPECT_TRUE(Stores(0xFC, "44 19"));
    EXPECT_TRUE(Holds(MakeFullRadio(kVariants[0]).RadioImage, 0xFC, "B8 38"));
    EXPECT_TRUE(Holds(MakeFullRadio(kVariants[2]).RadioImage, 0xFC, "A6 38"));
}

// The zones share 250 groups. C8 33 asks for 200 + 51 = 251, one too many, and no groups at all is
// just as impossible; both become FA, all 250 in the first zone.
TEST_F(Sections, ImpossibleGroupCountsGiveAllGroupsToTheFirstZone) {
    for (const char* counts : {"00 00", "C8 33", "FF 02"}) {
        Load(0x2C, counts);
        EXPECT_TRUE(Stores(0x2C, "FA 00")) << counts;
    }
    Load(0x2C, "64 64");
    EXPECT_EQ(Model.FreeGroupCount(), 50);
}

// A set flag is a cleared bit. Zones run from the top bit down, with the bytes of each pair
// swapped: zone 8 clears the top bit at 0x8E and zone 31 the lowest at 0x90. Groups run from the
// lowest bit up, without swapping.
TEST_F(Sections, FlagsLieInInvertedBitArrays) {
    Model.ZoneFlags[8] = Model.ZoneFlags[31] = 0x01;
    Model.ZoneFlags[16] = 0x10;
    Model.ZoneGroupCount = {10};
    Model.Groups[1].GroupFlags = 0x02;
    Model.Groups[9].GroupFlags = 0x11;
    Model.Groups[10].GroupFlags = 0x01; // no zone owns it
    EXPECT_TRUE(Stores(0x8E, "7F 7F FE FF FF 7F FF 7F FD FF"));
    EXPECT_TRUE(Stores(0x246, "FE FD FF"));
    // The 03 ends the first group array: groups 249 and 250 are off, so their bits are set, and
    // the six bits past the 250th stay zero. The next array starts right behind it.
    EXPECT_TRUE(Stores(0x265, "03 FF FD"));
}

TEST_F(Sections, NewLtrZoneDiffersPerModel) {
    for (const bool isPortable : {false, true}) {
        Model.SetZoneDefaults(0, kLtrFormat, isPortable);
        EXPECT_TRUE(Holds(Model.ZoneSettings[0], 0, "00 66 01 FF FF FF FF FF 11"));
        EXPECT_TRUE(Holds(Model.ZoneSettings[0], 9, isPortable ? "0A FF F0 84 28 04 0A" : "2A FF F0 84 28 04 0A"));
    }
    Model.ResetZoneGroups(0);
    // The low ten bits of 0x13FF are 0x3FF, the value that the channel list offers for None.
    EXPECT_EQ(Model.Groups[0], (CGroup{.ChannelWord = 0x13FF, .Tag = MakeRadioText("GROUP001"), .GroupFlags = 1}));
}

TEST_F(Sections, ListsOfferWhatIsInUse) {
    using Items = std::vector<Choice>;
    // Zone 2 owns groups 10 to 12, since zone 1 has none. Group 11 is therefore listed, and group
    // 13, although switched on, is not.
    Model.ZoneGroupCount = {10, 0, 3};
    Model.ZoneFlags[2] = Model.Groups[11].GroupFlags = Model.Groups[13].GroupFlags = 1;
    Model.Channels[99] = {.Programmed = true, .RxFrequency = 46001250, .TxFrequency = 46501250, .Bandwidth = 2};
    EXPECT_EQ(FillZoneCombo(Model).Items, (Items{{"None", 0xFF}, {"Zone  1", 0}, {"Zone  3", 2}}));
    EXPECT_EQ(FillGroupCombo(Model, 2).Items, (Items{{"None", 0xFF}, {"Grp 12", 11}}));
    // Same group as above, but the value is its place within the zone, 11 - 10 = 1, instead of its
    // overall index.
    EXPECT_EQ(FillGroupList(Model, 2).Items, (Items{{"None", 0xFF}, {"Grp 12", 1}}));
    EXPECT_EQ(FillGroupList(Model, 0xFF).Items, (Items{{"None", 0xFF}}));
    EXPECT_EQ(FillChannelList(Model).Items, (Items{{"None TX       RX", 0x3FF},
                                                   {"  1   450.00000 450.00000 Wide", 0},
                                                   {"100   465.01250 460.01250 Narrow", 99}}));
}

TEST_F(Sections, KeysLieInSwappedPairsAndUnknownCodesStay) {
    Load(0xBC, "01 0C 3F F0 00 00 00 00 00 00 00 00 00 50 02 90");
    EXPECT_TRUE(Holds(Data.KeySection.KeyCodes, 0, "0C 01 F0 3F 00 00 00 00 00 00 00 00 50"));
    // Jumps from 0x1F to 0x40, so the codes in between are not asked for. 0x12 counts as assigned
    // although none of the loaded key codes has that value.
    for (int code = 0; code <= 0x4E; code = code == 0x1F ? 0x40 : code + 1)
        EXPECT_EQ(Data.KeySection.FunctionAssigned(code), code == 0x01 || code == 0x0C || code == 0x12) << code;
    EXPECT_TRUE(Stores(0xBC, "01 0C 3F F0 00 00 00 00 00 00 00 00 00 50 02 90"));
}

// The first byte holds a digit and a letter code: 1C reads 1N and 3D reads 3Q. A prefix such as 4E
// or 1E is not stored but worked out, from the number itself on a mobile and from the family code
// on a portable.
TEST_F(Sections, SerialNumbersGetTheirPrefixAndKeepTheirBytes) {
    const struct {
        int Variant;
        Byte Family;
        const char *Packed, *Text;
    } cases[] = {
        {0, 0x20, "1C 23 45 67", "1N234567"},   {0, 0x20, "10 05 45 67", "4E1B054567"},
        {0, 0x20, "10 00 45 67", "1B004567"},   {1, 0x0F, "1F 99 45 67", "4D1S994567"},
        {0, 0x20, "EF FF AB CD", "*SFFABCD"},   {3, 0x20, "3D 12 45 67", "3Q124567"},
        {3, 0x30, "3D 12 45 67", "1E3Q124567"}, {2, 0x1F, "3E 00 00 01", "1F3R000001"},
    };
    for (const auto& test : cases) {
        Data = MakeDefaultData(kVariants[test.Variant]);
        Common.FamilyCode = test.Family;
        const std::string packed = test.Packed;
        // The portable keeps two other bytes after the first one. They are filled with AA here,
        // and the comparison with before shows that they survive.
        if (Data.IsPortable)
            Poke(Data.AdjustmentBuffer, 0x79, packed.substr(0, 2) + " AA AA" + packed.substr(2));
        else
            Poke(Data.AdjustmentBuffer, 0x17C, packed);
        Poke(Data.RadioImage, 0, "10 02");
        const AdjustmentBuffer before = Data.AdjustmentBuffer;
        UnpackImageExtra(Data, AlignmentTable::Keep);
        EXPECT_EQ(Data.IdentitySection.SerialNumber, test.Text);
        EXPECT_EQ(Data.IdentitySection.CpuVersion, "02.10");
        // Skips the first byte, which takes three characters of the dump, and checks the other
        // three in the image.
        EXPECT_TRUE(Stores(Data.IsPortable ? 0x53FC : 0x807D, packed.substr(3)));
        EXPECT_TRUE(SameBytes(Data.AdjustmentBuffer, before)) << test.Text;
    }
}

TEST_F(Sections, FiveToneCommonRecordKeepsItsSpareBits) {
    Load(0x5C80, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_TRUE(Stores(0x5C80, "9F 9F FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
    Data.FiveToneCommonSection = {};
    EXPECT_TRUE(Stores(0x5C80, "00 80 AE FF 00 00 14 28 1E FF 0F FF 7F 3F 80 E0"));
}

// Storing rounds down: 1000 Hz becomes 0x0D55 = 3413, about 3.413 counts per Hz, so 1040 Hz
// becomes 3549 = 0x0DDD and reads back as 1039. Computed afresh, 1039 would give 3546, so without
// care the tone would sink with every save.
TEST_F(Sections, UserTonesMoveOnceAndThenStay) {
    ToneSet& user = Data.FiveToneTable.Sets[kUserToneSet];
    user.Tones[0] = 1040;
    user.GapTime = 1275;
    for (int save = 0; save < 3; ++save) {
        EXPECT_TRUE(Stores(0x5E08, "0D DD"));
        UnpackImage(Data);
        EXPECT_EQ(user.Tones[0], 1039);
    }
    EXPECT_TRUE(Stores(0x5E73, "FF"));

    // 1000 microseconds in units of 0.4069, less and more 3 %.
    user.Tones[1] = 1000;
    // 1000 / 0.4069 is about 2457.6 units; 3 % less is 2384 = 0x0950 and 3 % more is 2531 =
    // 0x09E3.
    EXPECT_TRUE(Stores(0x5F80, "09 50 09 E3"));
    // A tone of zero has no period, and further down the bases are zero as well. In both cases the
    // words already stored stay.
    user.Tones[1] = 0;
    EXPECT_TRUE(Stores(0x5E0A, "0D 55") && Stores(0x5F80, "09 50 09 E3"));
    user.Tones[1] = 2000;
    Data.FiveToneTable.ToneBase = Data.FiveToneTable.WindowBase = 0;
    EXPECT_TRUE(Stores(0x5E0A, "0D 55") && Stores(0x5F80, "09 50 09 E3"));
}

// A code has five digits, one per nibble, and F marks a blank. "1 3" is stored as 1F FF FF,
// dropping the 3, and "12ABE9" loses its sixth character.
TEST_F(Sections, FiveToneCodesEndAtTheFirstBlank) {
    for (const bool isPortable : {false, true}) {
        Data = MakeDefaultData(VariantOf(isPortable, true));
        const int encode1 = isPortable ? 0x541D : 0x5CA2, decode0 = isPortable ? 0x5478 : 0x5D20;
        Load(encode1, "00 00 12 34 5F");
        Load(decode0, "00 00");
        Load(decode0 + 5 * 13, "FF FF FF FF FF C1");
        CFiveToneEncodeEntry& encode = Data.FiveToneEncodeList[1];
        EXPECT_EQ(encode.FormatColumn(kCodeColumn), "12345");
        encode.SetColumnText(kCodeColumn, "1 3");
        encode.SetColumnText(kNameColumn, "ABC");
        for (const int column : {3, 4, 5, 7})
            encode.ToggleColumn(column);
        EXPECT_TRUE(Stores(encode1, "B0 02 1F FF FF 41 42 43 20 20 20 20 20"));

        Data.FiveToneDecodeList[0].SetColumnText(kCodeColumn, "12ABE9");
        for (const int column : {3, 4, 5})
            Data.FiveToneDecodeList[0].ToggleColumn(column);
        EXPECT_TRUE(Stores(decode0, "F1 40 12 AB EF"));
        // Entries 5 to 7 of the 13-byte records get their bits 0x30 forced according to their
        // position, even when nothing in them was edited.
        EXPECT_TRUE(Stores(decode0 + 5 * 13, "DF FF FF FF FF C1"));
        EXPECT_TRUE(Stores(decode0 + 6 * 13, "EF") && Stores(decode0 + 7 * 13, "CF"));
    }
}

} // namespace
} // namespace tl58
