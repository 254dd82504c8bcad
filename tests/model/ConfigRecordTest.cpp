/*
 * Checks how the configuration record is read from raw bytes and written back. A companion file
 * can select the memory layout, with warnings and a default layout for addresses that do not fit,
 * and fields cut off by the end of the main file take their defaults.
 */
#include "model/ConfigRecord.h"

#include "support/Hex.h"

namespace tl58 {
namespace {

constexpr char kBadEeprom[] = "Bad EEPROM end address\ndefault data are used";
constexpr char kBadFlash[] = "Bad flash ROM start address\ndefault data are used";

TEST(ConfigRecord, CompanionFileChoosesTheLayout) {
    const struct {
        bool IsPortable;
        const char* Companion;
        int ComPort, Blocks, IdentityBlock, ChecksumLastWord;
        std::vector<std::string> Warnings;
    } cases[] = {
        {false, nullptr, 5, 256, 254, 16},
        {true, nullptr, 5, 168, 167, 14},
        {false, "02 00 01 00 7F 00", 0, 256, 254, 16},
        {false, "02 00 01 00 3F 00 00 DC 01 00", 2, 57, 56, 11},
        {true, "02 00 01 00 7F 00 00 B4 01 00", 2, 138, 137, 12},
        {true, "02 00 01 00 7F 00 00 80 03 00", 2, 168, 167, 14, {kBadFlash}},
        {false, "02 00 01 00 40 00 00 00 00 00", 2, 168, 167, 14, {kBadEeprom, kBadFlash}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        ConfigRecord config(test.IsPortable);
        const ConfigFile companion = test.Companion ? ConfigFile(FromHex(test.Companion)) : std::nullopt;
        EXPECT_EQ(config.Read(FromHex("05 00 00 00"), companion), test.Warnings);
        EXPECT_EQ(config.HasServiceConfig, companion.has_value());
        EXPECT_EQ(config.ComPort, test.ComPort);
        EXPECT_EQ(config.Layout.BlockCount(), test.Blocks);
        EXPECT_EQ(config.Layout.IdentityBlock, test.IdentityBlock);
        EXPECT_EQ(config.Layout.ChecksumLastWord, test.ChecksumLastWord);
        EXPECT_EQ(config.Layout.IsSmallMemory, test.Blocks == 57);
    }
}

TEST(ConfigRecord, FieldThatIsNotWholeTakesItsDefault) {
    // Every byte is 1, which differs from the defaults, so kept and replaced fields can be told
    // apart.
    const std::vector<Byte> file(60, 0x01);
    const auto rewritten = [&](bool isPortable, int size) {
        ConfigRecord config(isPortable);
        const std::vector<Byte> cut(file.begin(), file.begin() + size);
        EXPECT_TRUE(config.Read(cut, std::nullopt).empty());
        return config.WriteMain(cut);
    };
    EXPECT_TRUE(Holds(rewritten(false, 3), 0, "00 00 00 00"));
    // Thirteen bytes end one short of the eight-byte field at 6, so all of it becomes zero
    // although seven of its bytes were there. The whole fields before it are kept, and those after
    // it get their defaults.
    EXPECT_TRUE(Holds(rewritten(false, 13), 0, "01 01 01 01 01 01 00 00 00 00 00 00 00 00 08 00 FF 00"));
    EXPECT_TRUE(Holds(rewritten(false, 23), 20, "01 01 FF 00 FF 00"));
    // The same cut, but the default at 24 depends on the kind of radio.
    EXPECT_TRUE(Holds(rewritten(true, 23), 20, "01 01 FF 00 33 00"));
    EXPECT_TRUE(Holds(rewritten(false, 47), 44, "01 01 00 00 00 00 FF 00 FF 00 FF 00"));
    EXPECT_EQ(rewritten(false, 60), file);
}

} // namespace
} // namespace tl58
