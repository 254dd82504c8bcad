/*
 * Checks that a radio's data file decodes into RadioData and encodes back without losing a byte,
 * for the four entries of kVariants. The fixture builds the default file of the variant under
 * test, while its RadioData starts as variant 0, so Decode has to bring the model along as well as
 * the contents. Edits to sections pass through PackImage before EncodeDataFile writes them out.
 * The remaining tests feed cut or damaged files and look at what is refused, what is kept and what
 * is filled in from a default file.
 */
#include "model/DataFile.h"

#include "support/FullRadio.h"
#include "support/Hex.h"
#include "support/LoadAndSave.h"

#include <random>

namespace tl58 {
namespace {

constexpr char kReadFailure[] = "Problem reading from file";

// The test parameter is an index into kVariants: 0 and 1 are the mobiles, 2 and 3 the portables.
class DataFile : public testing::TestWithParam<int> {
protected:
    Refusal Decode(ConstBytes file) { return DecodeDataFile(file, Data, MakeDefaultFile); }

    const Variant& Radio = kVariants[GetParam()];
    // Built from Radio, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    FileBytes File = MakeDefaultFile(Radio);
    RadioData Data = MakeDefaultData(kVariants[0]);
};

INSTANTIATE_TEST_SUITE_P(Variants, DataFile, testing::Range(0, 4));

TEST_P(DataFile, DefaultFileIsANewRadio) {
    const auto pick = [&](const char* mobile, const char* portable) { return Radio.IsPortable ? portable : mobile; };
    ASSERT_EQ(File.size(), 32896);
    // The hardware code, one per variant. RefusedFileChangesNothing zeroes this byte to provoke
    // the mismatch text.
    EXPECT_EQ(File[0x20], (std::array{0x61, 0x01, 0xB9, 0x3C}[GetParam()]));
    EXPECT_TRUE(Holds(File, Radio.IsPortable ? 0x0C : 0x10, "80 80 80 80 80 80 80 80 80 80 80 80 80 80"));
    EXPECT_TRUE(Holds(File, 0x21, pick("00 00 00 00 00 00 00 00 00 08 88 01", "00 00 00 00 00 00 00 00 00 08 04 01")));
    EXPECT_TRUE(Holds(File, 0xB6, "18 33 07 1C 00 0A"));
    EXPECT_TRUE(Holds(File, 0xBC, pick("00 01 00 00 0D 0C 00 40 00 00 44 43", "02 01 00 00 00 00 00 40 00 00 00 00")));
    EXPECT_TRUE(Holds(File, 0xC8, "00 00 02 00 00 30 33 00 01 0D FF"));
    EXPECT_TRUE(Holds(File, 0xD4, "99 49 FF FF FF FF FF FF FF FF 50 40 FF FF"));
    EXPECT_TRUE(Holds(File, 0xE3, "FE FF FF 33 FE 0F 25 FF FF 37"));
    EXPECT_TRUE(Holds(File, 0xF6, pick("20 9F FF 2F FF F8 39 19 A5 5A", "20 9F FF 3F FF FF 39 19 FF FF")));
    EXPECT_TRUE(Holds(File, 0x2EC, pick("19 0A 0A 0A 0A 0A 0A 01 14 90 50 0A 80 A8 1B 00", "FF FF FF FF")));
    EXPECT_TRUE(Holds(File, 0x22A, "44 49 41 4C 20 20 20 30 0F FF"));                   // "DIAL   0"
    EXPECT_TRUE(Holds(File, 0x308, "5A 4F 4E 45 20 20 30 31"));                         // "ZONE  01"
    EXPECT_TRUE(Holds(File, 0xC80, "87 00 00 00 FF FF 00 00 47 52 4F 55 50 30 30 31")); // "GROUP001"
    EXPECT_TRUE(Holds(File, Radio.IsPortable ? 0x55CB : 0x5E73, "15 3C 3C A0 0B 72 0F E5 1E"));
    EXPECT_TRUE(Holds(File, Radio.IsPortable ? 0x5380 : 0x7F00,
                      std::array{"12 5C 64 28 23 11 94 00 00 8B", "06 54 64 28 23 05 DC 00 00 8B",
                                 "12 5D 7C 13 0A 11 94 00 00 08", "06 4A 64 36 2F 05 C8 00 00 12"}[GetParam()]));

    // The header carries a 16-bit sum of little-endian words, stored in the word just before the
    // first one summed. A mobile sums words 3 to 16 (bytes 0x06 to 0x21) into bytes 4 and 5; a
    // portable sums words 2 to 14 (bytes 0x04 to 0x1D) into bytes 2 and 3.
    const int first = Radio.IsPortable ? 2 : 3, last = Radio.IsPortable ? 14 : 16;
    int sum = 0;
    for (int word = first; word <= last; ++word)
        sum += File[2 * word] + 256 * File[2 * word + 1];
    EXPECT_EQ(File[2 * first - 2] + 256 * File[2 * first - 1], sum % 65536);

    ASSERT_EQ(Decode(File), std::nullopt);
    const CRfChannel& channel = Data.ChannelGroupModel.Channels[0];
    EXPECT_EQ(Data.ModelIndex(), GetParam());
    EXPECT_EQ(Data.HasMobileTypeCode(), !Radio.IsPortable);
    EXPECT_EQ(Data.IdentitySection.SerialNumber, "0N010000");
    // Frequencies count in units of 10 Hz, so 45000000 is 450 MHz.
    EXPECT_EQ(channel.RxFrequency, (std::array{45000000, 13400000, 45000000, 14600000}[GetParam()]));
    EXPECT_EQ(channel.TxFrequency, channel.RxFrequency);
    EXPECT_TRUE(channel.Programmed && channel.Bandwidth == kWide);
}

TEST_P(DataFile, LoadAndSaveChangeNothing) {
    EXPECT_TRUE(SameBytes(LoadAndSave(File).value(), File));

    // The default file leaves most records unused, so a fully populated radio makes the same trip,
    // up to the last channel at index 639.
    const RadioData full = MakeFullRadio(Radio);
    ASSERT_EQ(Decode(EncodeDataFile(full)), std::nullopt);
    EXPECT_EQ(Data.ChannelGroupModel.Groups, full.ChannelGroupModel.Groups);
    EXPECT_EQ(Data.ChannelGroupModel.RepeaterWords, full.ChannelGroupModel.RepeaterWords);
    EXPECT_EQ(Data.ChannelGroupModel.Channels[639].TxFrequency, Radio.BandStart + FromMHz(20.975));
}

// Sections write only their own fields, so bytes between them must come back as they were read.
// Both ends of each range belong to it. The ranges leave out bytes 3 and 0x20, which take part in
// recognising the radio.
TEST_P(DataFile, BytesThatNoSectionOwnsSurvive) {
    using Ranges = std::vector<std::pair<int, int>>;
    const Ranges shared{{0x00, 0x02},   {0x04, 0x0B},   {0x21, 0x21},   {0xEC, 0xF3},   {0xF8, 0xFA},
                        {0xFE, 0xFF},   {0x101, 0x144}, {0x14D, 0x17F}, {0x28E, 0x2BF}, {0x2C2, 0x2CE},
                        {0x2ED, 0x2F2}, {0x2F7, 0x2FF}, {0x4B8, 0x4BF}, {0xC78, 0xC7F}, {0x1C20, 0x1C7F}};
    const Ranges mobile{{0x1CFD, 0x1CFF}, {0x5C7D, 0x5C7F}, {0x5C9D, 0x5CA1}, {0x5D88, 0x5E07},
                        {0x5E28, 0x5E67}, {0x5E7C, 0x5F7B}, {0x5FBC, 0x7EFF}, {0x8007, 0x807B}};
    const Ranges portable{{0xF4, 0xFB}, {0x2C0, 0x2F6}, {0x54E0, 0x555F}, {0x5580, 0x55C3}, {0x55D1, 0x587F}};
    for (const Ranges& ranges : {shared, Radio.IsPortable ? portable : mobile})
        for (const auto& [first, last] : ranges)
            for (int address = first; address <= last; ++address)
                File[address] = static_cast<Byte>(37 * address + 11);
    EXPECT_TRUE(SameBytes(LoadAndSave(File).value(), File));
}

TEST_P(DataFile, EditedSerialNumberIsSaved) {
    ASSERT_EQ(Decode(File), std::nullopt);
    Data.IdentitySection.SerialNumber = "4E7Q123456";
    // Carries the edited section into the image; without this step the encoded file would still
    // hold the old number.
    ASSERT_EQ(PackImage(Data), std::nullopt);
    // The digit 7 and the letter Q share the byte 7D and the last six digits follow two to a byte.
    // The portable has two further bytes in between.
    EXPECT_TRUE(Radio.IsPortable ? Holds(EncodeDataFile(Data), 0x53F9, "7D FF FF 12 34 56")
                                 : Holds(EncodeDataFile(Data), 0x807C, "7D 12 34 56"));
}

TEST_P(DataFile, RefusedFileChangesNothing) {
    // Index 3 - n pairs each mobile with a portable, so a decode that gave up halfway would leave
    // traces of the wrong model.
    Data = MakeFullRadio(kVariants[3 - GetParam()]);
    const FileBytes before = EncodeDataFile(Data);
    // Each length stops short of what the model needs. For the mobile 0x5C80 is the longest that
    // fails: one byte more is accepted in MobileKeepsWhatItsFileDoesNotSupply.
    for (const int size : {0, 0x47F, 0x480, 0x1C80, Radio.IsPortable ? 0x537F : 0x5C80})
        EXPECT_EQ(Decode(ConstBytes(File).first(size)), kReadFailure) << size;
    File[0x20] = 0;
    EXPECT_EQ(Decode(File), "Hardware configuration mismatched!");
    // Packing first shows that the sections are untouched too, and not just the image they were
    // read from.
    ASSERT_EQ(PackImage(Data), std::nullopt);
    EXPECT_TRUE(SameBytes(EncodeDataFile(Data), before));
}

// The first save may correct damaged values, but what it writes must then be stable: loading and
// saving it again may not move a single byte.
TEST_P(DataFile, SecondSaveOfADamagedFileEqualsTheFirst) {
    const FileBytes full = EncodeDataFile(MakeFullRadio(Radio));
    // A fixed seed per variant makes a failing round repeatable.
    std::mt19937 random(GetParam());
    int saves = 0;
    for (int round = 0; round < 120; ++round) {
        FileBytes file = round % 2 == 0 ? full : File;
        const auto damage = [&](int count, int begin, int end) {
            while (count-- > 0)
                file[begin + random() % (end - begin)] = static_cast<Byte>(random());
        };
        // Damage grows with the round: round 0 is intact, and round 119 overwrites up to 59, 29
        // and 5950 bytes in the three regions.
        damage(round / 2, 0, 0x300);
        damage(round / 4, 0x300, 0x1C80);
        damage(round * 50, 0x1C80, 0x8080);
        if (round % 5 == 0)
            file.resize(random() % file.size());
        if (const auto saved = LoadAndSave(file)) {
            ++saves;
            ASSERT_TRUE(SameBytes(LoadAndSave(*saved).value(), *saved)) << "round " << round;
        }
    }
    // Refused files skip the comparison, so this keeps the test from passing because nearly
    // everything was refused.
    EXPECT_GT(saves, 40);
}

TEST(ShortDataFile, PortableFromBeforeFiveToneTakesThatFromItsDefaultFile) {
    FileBytes file = MakeDefaultFile(kVariants[3]);
    Poke(file, 0x5404, "07");
    file.resize(0x587F);
    RadioData data;
    // The file is one byte short of 0x5880 and so is this default file, so nothing can supply the
    // end. The refusal must leave data as the mobile it was.
    EXPECT_EQ(DecodeDataFile(file, data, [](const Variant&) { return FileBytes(0x587F); }), kReadFailure);
    EXPECT_FALSE(data.IsPortable);

    // Every byte of this default file is the hardware code, 0x3C for variant 3, so a 0x3C in
    // Call1Code can be traced to it.
    const auto defaultFile = [](const Variant& variant) { return FileBytes(0x5880, variant.HardwareCode); };
    ASSERT_EQ(DecodeDataFile(file, data, defaultFile), std::nullopt);
    EXPECT_TRUE(data.IsPortable);
    EXPECT_EQ(data.FiveToneCommonSection.Call1Code, 0x3C);
}

TEST(ShortDataFile, MobileKeepsWhatItsFileDoesNotSupply) {
    FileBytes file = MakeDefaultFile(kVariants[0]);
    std::fill(file.begin() + 0x5C80, file.end(), 0x11);
    RadioData data = MakeDefaultData(kVariants[0]);
    // Only the byte at 0x5C80 comes from the file. The 80 behind it was in the image before and
    // has to stay.
    ASSERT_EQ(DecodeDataFile(ConstBytes(file).first(0x5C81), data, MakeDefaultFile), std::nullopt);
    EXPECT_TRUE(Holds(data.RadioImage, 0x5C80, "11 80"));

    file[3] = 0x0A; // a type without the extended region
    ASSERT_EQ(DecodeDataFile(file, data, MakeDefaultFile), std::nullopt);
    // With this type the file counts up to 0x5FFF. The 0x11 bytes beyond are ignored, among them
    // those where the serial number lies.
    EXPECT_TRUE(Holds(data.RadioImage, 0x5FFF, "11 FF"));
    EXPECT_EQ(data.IdentitySection.SerialNumber, "0N010000");
}

} // namespace
} // namespace tl58
