/*
 * Runs whole reads and sends against a simulated radio that streams its memory in blocks, then
 * compares image, memory and wire traffic. The fixture's constructor switches the bench and the
 * settings to streaming before each test, and faults are placed by byte position on the wire.
 */
#include "support/SimulatedCable.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tl58 {
namespace {

struct BlockStreamTest : testing::Test {
    SimulatedCable Bench;
    Technician User{Bench};
    RadioData Data = MakeDefaultData(kVariants[1]);
    std::vector<Byte>& Memory = Bench.Radio.Memory;

    BlockStreamTest() { UseStreamingRadio(Bench, User.Settings); }

    bool RadioHoldsImage(int blocks) { return std::equal(&Memory[0], &Memory[blocks * 128], Data.RadioImage.begin()); }
};

TEST_F(BlockStreamTest, AReadAsksAgainForABadBlockAndStoresOnlyGoodOnes) {
    ASSERT_EQ(User.Read(Data), Outcome::Done);
    const std::size_t fifth = Bench.AnswerStarts[5], length = Bench.Wire.size();
    for (const int offset : {2, 40, 131}) { // its number, a byte, its sum
        Bench.Faults[Bench.Wire.size() + fifth + offset] = Fault::Damage;
        const std::size_t before = Bench.Wire.size();
        ASSERT_EQ(User.Read(Data), Outcome::Done);
        // The block crosses the wire once more: two bytes, its number, 128 bytes of data and its
        // sum make 132, and one byte asks for it again.
        EXPECT_EQ(Bench.Wire.size() - before, length + 133);
        EXPECT_TRUE(RadioHoldsImage(kStreamBlocks - 1));
        // The last block lands in the adjustment buffer, and its place in the image stays blank at
        // 0xFF.
        EXPECT_EQ(Data.AdjustmentBuffer[9], Memory[(kStreamBlocks - 1) * 128 + 9]);
        EXPECT_EQ(Data.RadioImage[(kStreamBlocks - 1) * 128 + 9], 0xFF);
    }
}

TEST_F(BlockStreamTest, ASendRepeatsARefusedBlockAndSumsTheHeaderBytes) {
    Bench.Faults[500] = Fault::Damage;
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_TRUE(RadioHoldsImage(kStreamBlocks));
    // The sum runs over single bytes, 4 to 25, not over words.
    EXPECT_EQ(Bench.Radio.Word(1), std::accumulate(&Memory[4], &Memory[26], 0));
    EXPECT_EQ(User.Counter, "Send block 57 / 57");
}

TEST_F(BlockStreamTest, AVhfRadioThatHadToBeWokenGetsItsOldAlignmentPageReplaced) {
    // This is block 57, one past the 57 that the stream carries, so it takes a packet read and
    // write of its own, logged as 55.
    constexpr int kPage = (0x37 + 2) * 128;
    Memory[kPage + 5] = 0x05;
    Memory[kPage + 6] = 0x3C;
    Bench.Faults[0] = Fault::Refuse;
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_THAT(Bench.Radio.Log, testing::ElementsAre("r55", "w55"));
    EXPECT_EQ(std::tuple(Memory[kPage + 6], Memory[kPage + 116]), std::tuple(0x14, 0x08));
    EXPECT_TRUE(RadioHoldsImage(kStreamBlocks));
}

TEST_F(BlockStreamTest, NoiseIsNotTakenForAnAcknowledgement) {
    for (int i = 0; i < 20; ++i) // each says 'P', which gets in the way of the first block's answer
        Bench.PowerCycle();
    Bench.Radio.Awake = true;
    RadioLink link(Bench.Ends(), 0, User);
    EXPECT_EQ(SendToRadio(link, User.Settings, Data, User.ProductionSerial), Outcome::Failed);
    EXPECT_EQ(User.Status, "Communication Error");
}

} // namespace
} // namespace tl58
