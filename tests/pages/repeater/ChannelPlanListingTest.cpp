/*
 * Prints the channel plan and checks its lines, first for a plan with two channels, then for a
 * full one that spreads over several pages. Channels that are not programmed leave no gap: numbers
 * 3 and 640 stand on neighbouring lines.
 */
#include "pages/repeater/ChannelPlanListing.h"

#include "support/FullRadio.h"
#include "support/RecordingSheet.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tl58 {
namespace {

using testing::ElementsAre;

TEST(ChannelPlanListing, ListsTheSplitAndTheProgrammedChannels) {
    RadioData data;
    data.PowerOnMessageSection.DefaultSplit = FromMHz(-5);
    auto& channels = data.ChannelGroupModel.Channels;
    channels = {};
    channels[2] = {.Programmed = true, .RxFrequency = FromMHz(450.125), .TxFrequency = FromMHz(455.00625)};
    channels[639] = {.Programmed = true, .RxFrequency = FromMHz(460), .TxFrequency = FromMHz(461), .Bandwidth = 2};
    RecordingSheet sheet;
    PrintChannelPlan(data, sheet.Out());

    EXPECT_THAT(sheet.Line(0), ElementsAre("Default Split", " -5.0"));
    EXPECT_THAT(sheet.Line(2), ElementsAre("Ch.", "RX Freq.", "TX Freq.", "ch Space"));
    EXPECT_THAT(sheet.Line(3), ElementsAre("003", " 450.12500", " 455.00625", "Wide"));
    EXPECT_THAT(sheet.Line(4), ElementsAre("640", " 460.00000", " 461.00000", "Narrow"));
    // Two texts for the split, four headings and four for each of the two channels make 14, so a
    // further channel would show.
    EXPECT_EQ(sheet.Texts.size(), 14U);
    EXPECT_EQ(sheet.Find("Wide").Frame, (Rect{sheet.X(49), sheet.Y(3), sheet.X(62), sheet.Y(4)}));
}

TEST(ChannelPlanListing, FillsTwoBlocksOfEachPageWithEveryChannelOnce) {
    constexpr int kPerBlock = 50;
    RecordingSheet sheet;
    sheet.Layout.PageHeight = sheet.Y(3 + kPerBlock + 1);
    PrintChannelPlan(MakeFullRadio(kVariants[0]), sheet.Out());

    for (int index = 0; index < kChannelCount; ++index) {
        const std::string number = fmt::format("{:03}", index + 1);
        const int block = index / kPerBlock;
        ASSERT_EQ(sheet.Count(number), 1) << number;
        ASSERT_EQ(sheet.Find(number).At, sheet.At(block % 2 * 75, 3 + index % kPerBlock, block / 2)) << number;
        ASSERT_EQ(sheet.Find("Ch.", block).At, sheet.At(block % 2 * 75, 2, block / 2));
    }
    EXPECT_EQ(sheet.Pages, 7);
    EXPECT_EQ(sheet.Count("Default Split"), 1);
}

} // namespace
} // namespace tl58
