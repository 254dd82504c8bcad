/*
 * Runs three service jobs: recovering a radio's adjustment data, writing alignment values, and
 * converting data for another model. The first two go through a Technician on a simulated cable,
 * and the tests then inspect the outcome, the messages and the radio's memory and write log.
 * Conversion needs no cable and is judged by what the converted data holds once saved and loaded
 * again.
 */
#include "service/AdjustmentRecover.h"
#include "service/Alignment.h"
#include "service/FileConvert.h"
#include "support/FullRadio.h"
#include "support/SimulatedCable.h"

#include <gmock/gmock.h>

namespace tl58 {
namespace {

using testing::ElementsAre;

// The word just before `first` holds the checksum, so `first` must be at least 1: for 3 to 16 the
// sum is compared with word 2. The sum is kept in a Word, so higher carries are dropped.
bool ChecksumIsValid(const SimulatedRadio& radio, int first, int last) {
    Word sum = 0;
    for (int word = first; word <= last; ++word)
        sum += radio.Word(word);
    return sum == radio.Word(first - 1);
}

struct RecoverTest : testing::Test {
    SimulatedCable Bench;
    // Must be declared after Bench, from which it is built.
    Technician User{Bench};
    RadioData Source = MakeDefaultData(kVariants[0]);

    Outcome Recover(bool confirmed = true) {
        Source.IdentitySection.SerialNumber = "7C123456";
        return User.Transfer(
            [&](RadioLink& link) { return RecoverAdjustment(link, Source, [=] { return confirmed; }); });
    }
};

TEST_F(RecoverTest, ABlankRadioReadsNormallyAfterwards) {
    std::ranges::fill(Bench.Radio.Memory, 0xFF);
    RadioData read;
    ASSERT_EQ(User.Read(read), Outcome::Refused);

    ASSERT_EQ(Recover(), Outcome::Done);
    // Word 127 has to be written last, because its value tells a finished recovery from one that
    // was cut short.
    EXPECT_EQ(Bench.Radio.Log.back(), "W127");
    EXPECT_TRUE(ChecksumIsValid(Bench.Radio, 3, 16));
    ASSERT_EQ(User.Read(read), Outcome::Done);
    EXPECT_EQ(read.IdentitySection.SerialNumber, "7C123456");
    EXPECT_EQ(read.ChannelGroupModel.Channels[0].RxFrequency, FromMHz(450));
}

TEST_F(RecoverTest, TheRadioKeepsWhatAlignmentItHas) {
    auto& memory = Bench.Radio.Memory;
    std::fill_n(memory.begin(), 0x7F00, 0xFF);
    memory[0x10] = 0x42;
    memory[0x7F02] = 90; // the receive level at 470 MHz, 70 above that at 450 MHz
    ASSERT_EQ(Recover(), Outcome::Done);
    EXPECT_EQ(memory[0x10], 0x42);
    EXPECT_EQ(memory[0x7F02], 90);
    // Derived from the level that the radio kept: 90 at 470 MHz less 70 gives 20 at 450 MHz.
    EXPECT_EQ(memory[0x1C80 + 17], 20);
    EXPECT_TRUE(ChecksumIsValid(Bench.Radio, 3, 16));
}

TEST_F(RecoverTest, WritesNothingToAnotherRadioOrWithoutConfirmation) {
    EXPECT_EQ(Recover(false), Outcome::Cancelled);
    for (const int variant : {1, 2}) {
        Bench.Radio.Memory = MakeDefaultFile(kVariants[variant]);
        EXPECT_EQ(Recover(), Outcome::Refused);
    }
    // One message for each refused variant, in loop order; the cancelled run adds none.
    EXPECT_THAT(User.Messages, ElementsAre(kHardwareMismatch, "Adjustment Recover is for the mobile radio only."));
    EXPECT_EQ(Bench.Writes(), 0U);
}

TEST_F(RecoverTest, ARadioThatStopsAnsweringIsNotReportedAsDone) {
    Bench.Faults[5000] = Fault::Silence;
    User.Patience = 1min;
    EXPECT_EQ(Recover(), Outcome::Cancelled);
    EXPECT_EQ(Bench.Radio.Word(127), 0xFFFF);
}

TEST(AlignmentTest, WritesOnlyTheChangedWordAndTheChecksum) {
    // A word is two bytes, so address 0x11 lies in word 8 and 0x0F in word 7.
    const struct {
        int Variant, Address, ChecksumWord, LastWord;
        const char* Written;
    } cases[] = {{0, 0x11, 2, 16, "W8"}, {3, 0x0F, 1, 14, "W7"}};
    for (const auto& test : cases) {
        SimulatedCable bench(kVariants[test.Variant]);
        Technician user(bench);
        AlignedRadio radio;
        ASSERT_EQ(user.Transfer([&](RadioLink& link) { return ReadAlignment(link, {}, radio); }), Outcome::Done);
        auto values = radio.Values();
        values[3] = 0x33;
        const auto write = [&] {
            return user.Transfer([&](RadioLink& link) { return WriteAlignment(link, {}, radio, values); });
        };

        // Alters the radio after its alignment was read, so the write must be refused with memory
        // untouched. The decrement below restores the byte for the write that has to succeed.
        ++bench.Radio.Memory[0x0C];
        EXPECT_EQ(write(), Outcome::Refused) << "another radio";
        --bench.Radio.Memory[0x0C];
        EXPECT_EQ(bench.Writes(), 0U);

        ASSERT_EQ(write(), Outcome::Done);
        EXPECT_EQ(bench.Writes(), 2U);
        // Last > First rules out an empty range, where Block == Last would prove nothing.
        EXPECT_TRUE(user.Bar.Block == user.Bar.Last && user.Bar.Last > user.Bar.First) << "the bar is full";
        EXPECT_EQ(bench.Radio.Log.end()[-2], test.Written);
        EXPECT_EQ(bench.Radio.Memory[test.Address], 0x33);
        EXPECT_TRUE(ChecksumIsValid(bench.Radio, test.ChecksumWord + 1, test.LastWord));
    }
}

TEST(FileConvertTest, AConvertedFileLoadsAndKeepsWhatTheRadiosShare) {
    for (const int variant : {0, 2, 3}) {
        RadioData source = MakeFullRadio(kVariants[variant]);
        source.DialMemorySection.DialDigits[2] = {0x21, 0x20};
        source.FiveToneEncodeList[1].Code = "123  ";
        source.ChannelGroupModel.Groups[9].OptionBytes[1] = 0x0F; // means something else to the other radio
        // Flipping bit 1 of the index picks the counterpart: 0 gives 2, 2 gives 0 and 3 gives 1.
        RadioData target = MakeDefaultData(kVariants[variant ^ 2]);
        ASSERT_EQ(ConvertData(source, target), std::nullopt);

        RadioData loaded;
        ASSERT_EQ(DecodeDataFile(EncodeDataFile(target), loaded, MakeDefaultFile), std::nullopt);
        EXPECT_EQ(PackImage(loaded), std::nullopt);
        EXPECT_EQ(loaded.ModelIndex(), variant ^ 2);
        const CChannelGroupModel &from = source.ChannelGroupModel, &to = loaded.ChannelGroupModel;
        for (int i = 0; i < kChannelCount; ++i)
            ASSERT_EQ(std::tie(to.Channels[i].RxFrequency, to.Channels[i].TxFrequency, to.Channels[i].Bandwidth),
                      std::tie(from.Channels[i].RxFrequency, from.Channels[i].TxFrequency, from.Channels[i].Bandwidth));
        EXPECT_EQ(to.RepeaterWords, from.RepeaterWords);
        // Group 8 must match whole. Group 9 cannot, since the option byte set above has to come
        // out as 0.
        EXPECT_EQ(to.Groups[8], from.Groups[8]);
        EXPECT_EQ(to.Groups[9].OptionBytes[1], 0);
        EXPECT_EQ(to.ZoneSettings[0][9], loaded.IsPortable ? 0x0A : 0x2A);
        EXPECT_EQ(loaded.DialMemorySection.DialDigits, source.DialMemorySection.DialDigits);
        EXPECT_EQ(loaded.FiveToneEncodeList[1].Code, "123  ");
    }
}

TEST(FileConvertTest, AFrequencyOutsideTheBandStopsIt) {
    RadioData source = MakeFullRadio(kVariants[0]);
    // Only the transmit side leaves the band, so checking receive frequencies alone would miss it.
    // The message counts channels from 1, hence #7 for index 6.
    source.ChannelGroupModel.Channels[6].TxFrequency = FromMHz(500);
    RadioData target = MakeDefaultData(kVariants[2]);
    EXPECT_EQ(ConvertData(source, target),
              "RF Ch. #7 cannot be converted: 500.00000 MHz is outside the band of the QM-817B(UHF).");
}

} // namespace
} // namespace tl58
