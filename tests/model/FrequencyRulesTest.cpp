/*
 * Checks the rules that turn a typed frequency into one the radio can tune, and those that
 * recognise awkward frequencies. The permitted band and raster come from the RadioData passed
 * along, so the tests alter its image or its variant and ask again.
 */
#include "model/FrequencyRules.h"

#include "model/DefaultData.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

// A value on a raster is kept; otherwise it moves up to the nearer of the next 5 kHz point (step
// 0) and 12.5 kHz point (step 1). So 460.011 becomes 460.0125, but 460.013 becomes 460.015. The
// 2.5 kHz points (step 2) are kept on VHF alone.
TEST(FrequencyRules, SnapsIntoTheBandAndUpToTheRaster) {
    const struct {
        int Variant;
        double Typed, Snapped;
        Byte Step;
    } cases[] = {
        {0, 449, 450, 1},          {0, 520, 512, 1},           {0, 460.0125, 460.0125, 1},
        {0, 460.015, 460.015, 0},  {0, 460.013, 460.015, 0},   {0, 460.011, 460.0125, 1},
        {0, 460.024, 460.025, 0},  {0, 460.0025, 460.005, 0},  {1, 0, 134, 1},
        {1, 140, 140, 1},          {1, 150.0025, 150.0025, 2}, {1, 150.001, 150.005, 0},
        {2, 460.0025, 460.005, 0}, {2, 400, 450, 1},           {2, 500, 490, 1},
        {3, 140, 146, 1},          {3, 150.0025, 150.0025, 2}, {3, 180, 174, 1},
    };
    for (const auto& test : cases)
        EXPECT_EQ(SnapFrequency(FromMHz(test.Typed), MakeDefaultData(kVariants[test.Variant])),
                  (SnappedFrequency{FromMHz(test.Snapped), test.Step}))
            << test.Typed << " on variant " << test.Variant;
}

TEST(FrequencyRules, TypeCodeAndStepCodeChangeBandAndRaster) {
    RadioData data = MakeDefaultData(kVariants[1]);
    data.RadioImage[3] = 0x0A;
    data.RadioImage[0x100] = 0xC0;
    // The rules read the unpacked sections, so poking the image has no effect until this call.
    UnpackImage(data);
    EXPECT_EQ(SnapFrequency(FromMHz(140), data).Value, FromMHz(146));
    EXPECT_EQ(SnapFrequency(FromMHz(150.00625), data), (SnappedFrequency{FromMHz(150.01), 0}));
}

TEST(FrequencyRules, LoadedPortableUhfTakesTheUhfDefaults) {
    RadioData data = MakeDefaultData(kVariants[2]);
    // Makes sure the radio really carries the UHF band code before its defaults are asked for.
    ASSERT_EQ(data.CommonSection.BandCode, 0x80);
    ResetDataModel(data);
    EXPECT_EQ(data.Alignment.AlignCenter, 4701);
    EXPECT_EQ(data.BandSection.OscillatorOffset(3), FromMHz(-50.85));
}

TEST(FrequencyRules, FindsClockHarmonics) {
    // The window is just under 10 kHz on either side.
    EXPECT_TRUE(IsNearWholeMHz(FromMHz(150.0099)));
    EXPECT_FALSE(IsNearWholeMHz(FromMHz(150.01)));
    EXPECT_FALSE(IsNearWholeMHz(FromMHz(150.99)));
    EXPECT_TRUE(IsNearWholeMHz(FromMHz(150.9901)));

    // 500 times 921.6 kHz, with a window of 15 + 46 kHz.
    EXPECT_TRUE(IsNear921600HzMultiple(FromMHz(460.8)));
    // 60 kHz below the multiple is inside the 61 kHz window; 460.8625 lies 62.5 kHz above and is
    // outside. Zero does not count as a multiple.
    EXPECT_TRUE(IsNear921600HzMultiple(FromMHz(460.74)));
    EXPECT_FALSE(IsNear921600HzMultiple(FromMHz(460.8625)));
    EXPECT_FALSE(IsNear921600HzMultiple(0));

    // 40 times the clock is 147.456 MHz, with a window of 10 + 7.4 kHz.
    EXPECT_TRUE(IsNear80139HzMultiple(FromMHz(147.4725)));
    EXPECT_FALSE(IsNear80139HzMultiple(FromMHz(147.4375)));
}

// The answer has three states: either sub-band, or nullopt for a frequency in neither. The false
// expected for 460 MHz is therefore a real answer, not a missing one.
TEST(FrequencyRules, SubBandsHaveGapsBetweenThem) {
    const RadioData uhf(kVariants[0]), vhf(kVariants[1]);
    EXPECT_EQ(LookupSubBand(FromMHz(453.5), uhf), true);
    EXPECT_EQ(LookupSubBand(FromMHz(453.4876), uhf), std::nullopt);
    EXPECT_EQ(LookupSubBand(FromMHz(460), uhf), false);
    EXPECT_EQ(LookupSubBand(FromMHz(166), vhf), true);
    EXPECT_EQ(LookupSubBand(FromMHz(166.02), vhf), std::nullopt);
}

} // namespace
} // namespace tl58
