/*
 * Checks the packed channel record: synthesizer counters, flag bits and tuning values, for mobile
 * and portable. Most tests push a CRfChannel through Record and Loaded, which wrap StoreToImage
 * and LoadFromImage, and compare bytes or the channel that comes back. The record depends on the
 * RadioData given, because band, step code, oscillator offset and alignment rows all enter into
 * it, so the same data must be used for storing and loading. The last tests cover the alignment
 * lookups that supply the tuning values.
 */
#include "model/DefaultData.h"
#include "model/FrequencyRules.h"
#include "support/Hex.h"

namespace tl58 {
namespace {

constexpr const Variant &kMobileUhf = kVariants[0], &kMobileVhf = kVariants[1];
constexpr const Variant &kPortableUhf = kVariants[2], &kPortableVhf = kVariants[3];

CRfChannel Simplex(double megahertz, Byte step) {
    return {.Programmed = true,
            .RxFrequency = FromMHz(megahertz),
            .TxFrequency = FromMHz(megahertz),
            .RxStep = step,
            .TxStep = step};
}

std::vector<Byte> Record(const CRfChannel& channel, const RadioData& data) {
    // The 0xAA filling exposes any bit that StoreToImage leaves alone. A record is 25 bytes on a
    // mobile and 22 on a portable.
    std::vector<Byte> record(ChannelRecordSize(data.IsPortable), 0xAA);
    channel.StoreToImage(record, data);
    return record;
}

CRfChannel Loaded(ConstBytes record, const RadioData& data) {
    CRfChannel channel;
    channel.LoadFromImage(record, data);
    return channel;
}

TEST(RfChannel, MobileRecordHoldsCountersAndTuning) {
    RadioData data = MakeDefaultData(kMobileUhf);
    CRfChannel channel = Simplex(460, 1);
    EXPECT_TRUE(
        Holds(Record(channel, data), 0, "45 23 D4 E1 C0 44 84 55 38 24 7E 01 C0 4C 00 7F 80 41 00 00 13 02 00 00 00"));

    // Row 1 serves 460 MHz, so these are the values that reach the record.
    Poke(data.Alignment.AlignRows[1], 0, "2B 15 89 84 44 55 13 82 08 09 0A 0B 8C 0D");
    Poke(data.Alignment.AlignEeprom, 0, "80 01 FA 80 80 80 06 FB");
    channel.RxShift = true;
    EXPECT_TRUE(
        Holds(Record(channel, data), 0, "45 23 D4 E1 D5 C4 84 55 38 24 7E 01 CA CC 55 7F 80 41 20 44 05 81 09 04 0D"));

    channel = Simplex(460, 1);
    channel.Bandwidth = kNarrow;
    channel.TxShift = true;
    channel.TxStep = 0;
    EXPECT_TRUE(
        Holds(Record(channel, data), 0, "04 23 D4 E1 D5 C4 84 55 38 25 9D 81 CA CC 55 C7 60 41 40 44 05 81 0A 86 0D"));
    // Comparing whole channels shows that shifts, bandwidth and both steps can be recovered from
    // the bytes.
    EXPECT_EQ(Loaded(Record(channel, data), data), channel);
}

TEST(RfChannel, PortableRecordHoldsCountersAndTuning) {
    RadioData data = MakeDefaultData(kPortableUhf);
    Poke(data.Alignment.AlignRows[1], 0, "AB 21 22 23 24 25 26 27 28 29 2A");
    CRfChannel channel = Simplex(460, 0);
    EXPECT_TRUE(Holds(Record(channel, data), 0, "60 93 54 2B BF A6 00 A8 44 21 E7 60 00 72 00 22 23 26 27 28 29 2A"));

    // Each offset is limited by its own EEPROM value, of which the narrow channels have a second set.
    Poke(data.Alignment.AlignEeprom, 0, "F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD");
    // The EEPROM value plus the offset must stay within a byte: a wide channel gets 0xFF - 0xF4 =
    // 0x0B, and the narrow one below gets 0xFF - 0xF5 = 0x0A from its own set.
    channel.RxShift = true;
    EXPECT_TRUE(Holds(Record(channel, data), 14, "02 0D 0F 0B 09 07 05 03"));
    channel.Bandwidth = kNarrow;
    channel.TxShift = channel.NearWholeMHz = true;
    EXPECT_TRUE(Holds(Record(channel, data), 14, "0F 0D 0F 0A 08 06 04 02"));

    channel.TxStep = 1;
    std::vector<Byte> record = Record(channel, data);
    EXPECT_TRUE(Holds(record, 12, "10"));
    // Sets bits that no field of the channel uses. Load has to remember them so that the next
    // store puts them back.
    record[3] |= 0x80;
    record[14] |= 0xA0;
    EXPECT_EQ(Record(Loaded(record, data), data), record) << "the spare bits go back as they came";
}

TEST(RfChannel, CounterBaseFollowsBandAndStep) {
    const struct {
        const Variant& Radio;
        CRfChannel Channel;
        const char *Rx, *Tx;
    } cases[] = {
        {kMobileVhf, Simplex(150, 0), "AA 0A", "75 30"},        {kMobileVhf, Simplex(150.0025, 2), "D4 15", "6A 61"},
        {kMobileVhf, Simplex(150, 3), "A8 28", "94 C0"},        {kPortableVhf, Simplex(150, 0), "9C EA", "75 30"},
        {kPortableVhf, Simplex(150.0025, 2), "B9 D5", "6A 61"}, {kMobileUhf, Simplex(459.99999, 1), "55 38", "7F 80"},
        {kMobileUhf, Simplex(0, 0), "FF FF", "FF FF"},          {kPortableUhf, Simplex(0, 0), "FF FF", "FF FF"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", test.Radio.Name, test.Channel.RxFrequency));
        const std::vector<Byte> record = Record(test.Channel, RadioData(test.Radio));
        EXPECT_TRUE(Holds(record, test.Radio.IsPortable ? 4 : 7, test.Rx));
        EXPECT_TRUE(Holds(record, test.Radio.IsPortable ? 10 : 15, test.Tx));
    }
}

TEST(RfChannel, UnprogrammedIsAMarkerRecord) {
    const RadioData mobile(kMobileUhf), portable(kPortableVhf);
    EXPECT_TRUE(
        Holds(Record({}, mobile), 0, "00 FF 2E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_TRUE(Holds(Record({}, portable), 0, "FF 2E 12 00 00 00 50 2E 47 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // The marker holds no usable frequency, yet loading gives a fixed one for the band instead of
    // zero.
    EXPECT_EQ(Loaded(Record({}, mobile), mobile).RxFrequency, FromMHz(450));
    EXPECT_EQ(Loaded(Record({}, portable), portable).TxFrequency, FromMHz(150));

    // A radio read leaves the records behind the last channel blank.
    for (const RadioData* data : {&mobile, &portable}) {
        // 25 bytes are enough for either model. With all bits set, the shift flags must still read
        // as off.
        const CRfChannel blank = Loaded(std::vector<Byte>(25, 0xFF), *data);
        EXPECT_FALSE(blank.Programmed || blank.RxShift || blank.TxShift);
    }
}

TEST(RfChannel, EveryRasterFrequencySurvives) {
    for (const Variant& variant : kVariants) {
        const RadioData data = MakeDefaultData(variant);
        const FrequencyRange band = BandLimits(data);
        const Frequency finest = variant.BandCode == kVhfBandCode ? 250 : 500;
        // In units of 10 Hz, 125 is 1.25 kHz, the widest stride that meets both the 2.5 or 5 kHz
        // raster and the 6.25 kHz one. 450.00625 MHz is tested because 45000625 divides by 625,
        // while 450.00125 MHz is skipped.
        for (Frequency frequency = band.Low; frequency <= band.High; frequency += 125) {
            if (frequency % finest != 0 && frequency % 625 != 0)
                continue;
            CRfChannel channel{.Programmed = true};
            // Tuning picks the step along with the frequency, so no step is set beforehand.
            channel.TuneRx(frequency, data);
            channel.TuneTx(frequency, data);
            const CRfChannel loaded = Loaded(Record(channel, data), data);
            ASSERT_EQ(loaded.RxFrequency, frequency) << variant.Name;
            ASSERT_EQ(loaded.TxFrequency, frequency) << variant.Name;
        }
    }
}

// What the user sees after loading a bad counter must be what a save will write, otherwise the
// channel would change silently on the next load.
TEST(RfChannel, DamagedRecordShowsTheFrequencyThatWillBeSaved) {
    const RadioData data = MakeDefaultData(kPortableUhf);
    // A counter too small for the packing, and one equal to the base.
    for (const char* counter : {"F0 00 00", "00 35 70"}) {
        std::vector<Byte> record = Record(Simplex(460, 0), data);
        Poke(record, 6, counter);
        const CRfChannel shown = Loaded(record, data);
        const std::vector<Byte> saved = Record(shown, data);
        EXPECT_EQ(Loaded(saved, data), shown) << counter;
        EXPECT_EQ(shown.RxFrequency, FromMHz(460)) << counter;
    }
}

// An offset of 200 MHz is larger than the 150 MHz channel. One pass through store and load may
// change the frequency, but the second must not.
TEST(RfChannel, OscillatorBelowZeroSettlesOnOneFrequency) {
    RadioData data = MakeDefaultData(kPortableVhf);
    data.BandSection.IfOffset.fill(FromMHz(200));
    data.BandSection.IfSign = {};
    const CRfChannel shown = Loaded(Record(Simplex(150, 1), data), data);
    EXPECT_EQ(Loaded(Record(shown, data), data), shown);
}

TEST(RfChannel, HugeCounterOnTheWidestStepDoesNotOverflow) {
    RadioData data = MakeDefaultData(kPortableUhf);
    data.BandSection.StepCode = 3;
    std::vector<Byte> record = Record(Simplex(460, 1), data);
    Poke(record, 0, "0F 26 00");
    // A product that wrapped round would come out negative or small; the true one lies above the
    // 490 MHz end of the band.
    EXPECT_GT(Loaded(record, data).RxFrequency, FromMHz(490));
}

TEST(Alignment, RowAndLevelFollowTheFrequency) {
    const AlignmentData alignment = MakeDefaultData(kMobileUhf).Alignment;
    const struct {
        double MHz;
        int Row, Level;
    } cases[] = {{400, 0, 0},   {450, 0, 30},  {460, 1, 65},  {460.09, 1, 65}, {460.1, 2, 66},
                 {472, 4, 108}, {490, 7, 180}, {500, 7, 220}, {512, 7, 255}};
    for (const auto& test : cases) {
        // RowFor returns a reference into AlignRows, so subtracting the start of the array gives
        // the row index.
        EXPECT_EQ(&alignment.RowFor(FromMHz(test.MHz)) - alignment.AlignRows.data(), test.Row) << test.MHz;
        EXPECT_EQ(alignment.RxLevel(FromMHz(test.MHz)), test.Level) << test.MHz;
    }
    const AlignmentData portable = MakeDefaultData(kPortableUhf).Alignment;
    // A frequency above the band stays on the last row instead of running past the table.
    EXPECT_EQ(&portable.RowFor(FromMHz(500)), &portable.AlignRows[7]);
}

// Bit 7 of the offset is its sign and the rest its size. 250 + 10 would be 260, so the offset
// shrinks to 5; 3 - 5 would be negative, so 0x85 becomes 0x83, or minus 3.
TEST(Alignment, OffsetKeepsTheSumWithinAByte) {
    EXPECT_EQ(ClampSignedOffset(250, 0x0A), 0x05);
    EXPECT_EQ(ClampSignedOffset(250, 0x03), 0x03);
    EXPECT_EQ(ClampSignedOffset(3, 0x85), 0x83);
    EXPECT_EQ(ClampSignedOffset(10, 0x85), 0x85);
}

} // namespace
} // namespace tl58
