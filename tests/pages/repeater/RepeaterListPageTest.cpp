/*
 * Shows the repeater slots of one zone, 16 at a time, and checks the last slot as text, as a word
 * and as saved bytes. The lower ten bits of the word are the channel index. Above them are 0x4000
 * for dispatch, 0x2000 for interconnect, 0x0800 for inverted receive data and 0x0400 for inverted
 * transmit data.
 */
#include "pages/repeater/RepeaterListPage.h"

#include "support/GridPageFixture.h"
#include "support/Hex.h"
#include "support/SavedFile.h"

namespace tl58 {
namespace {

constexpr auto kChannel = "Channel #";

struct RepeaterListPage : GridPageFixture<CRepeaterListPage> {
    // Slots 5 to 20 of zone 3, the last with that word.
    void ShowWithLastSlot(const Variant& variant, Word repeater) {
        RadioData data = MakeFullRadio(variant);
        data.ChannelGroupModel.RepeaterWords[2][19] = repeater;
        Work.Replace(data, {});
        // The zone is set before Show, so that the page comes up with it.
        Work.Memory().Zone = 2;
        Show(data);
        Grid->Press("Right", 5);
    }
    QString LastColumn() const {
        QStringList texts;
        for (const GridRow& row : Page->Description().Rows)
            texts << Grid->Text(ToQt(row.Caption), 16);
        return texts.join('|');
    }
    Word LastSlot() const { return Model().RepeaterWords[2][19]; }
};

TEST_F(RepeaterListPage, ChoicesKeepToTheirBitsAndASlotWithoutAChannelOffersOnlyThePicker) {
    // Index 640 is one past the last channel and counts as none, like kNoChannel.
    for (const auto& [variant, noChannel] : {std::pair{kVariants[0], kNoChannel}, {kVariants[2], 640}}) {
        ShowWithLastSlot(variant, noChannel | 0x4800);
        EXPECT_EQ(Grid->Text("title", 16), "RPT#20");
        EXPECT_EQ(LastColumn(), "None||||Invert|Normal|Enable|Disable");
        EXPECT_TRUE(
            Grid->TabRound(Work).join(' ').endsWith("Channel #/15 Rx Data Phase/15 Tx Data Phase/15 "
                                                    "Dispatch/15 Interconnect/15 Channel #/16 Left Right Close"));
        Grid->ExpectChoicesKeepToTheirBits(Work, 9, {kChannel});
    }
}

TEST_F(RepeaterListPage, PickingAChannelStartsTheFlagsAfresh) {
    constexpr auto kSecond = "  2   455.02500 450.02500 Narrow";
    ShowWithLastSlot(kVariants[0], 0x93FF);
    Grid->Pick(kChannel, 16, kSecond);
    EXPECT_EQ(LastColumn(), "  2|455.02500|450.02500|Narrow|Normal|Invert|Enable|Enable");
    EXPECT_EQ(Grid->Focus(), "Rx Data Phase/16");
    EXPECT_EQ(LastSlot(), 0xF401);

    Grid->Pick("Rx Data Phase", 16, "Invert");
    Grid->Pick("Dispatch", 16, "Disable");
    // Zone 3 starts at 0x500; 16 bytes of settings and 19 slots of two bytes lead to 0x536.
    EXPECT_TRUE(Holds(Loaded(SavedFile(Work.Data())).RadioImage, 0x536, "BC 01"));
    Grid->Pick(kChannel, 16, kSecond);
    // Picking again switches dispatch back on, from 0xBC01 to 0xFC01, but leaves the receive phase
    // inverted.
    EXPECT_EQ(LastSlot(), 0xFC01);

    Grid->Pick(kChannel, 16, "None TX       RX");
    EXPECT_EQ(LastSlot(), 0x8FFF);
    EXPECT_EQ(Grid->Focus(), "Left");
}

} // namespace
} // namespace tl58
