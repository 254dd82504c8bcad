/*
 * Edits the channel plan as a grid, one column per channel with the split in column 0, and checks
 * the text, the model and the saved bytes. A receive frequency that is entered is fitted to the
 * raster and the band, and the transmit frequency follows at the split; on a mobile the shifts
 * depend on both. A channel that is switched off, or left without a frequency, is removed along
 * with what refers to it.
 */
#include "pages/repeater/ChannelPlanPage.h"

#include "support/GridPageFixture.h"
#include "support/Hex.h"
#include "support/SavedFile.h"

namespace tl58 {
namespace {

constexpr auto kRx = "Mobile Rx";
constexpr auto kTx = "Mobile Tx";
constexpr auto kSplit = "Default Split";
constexpr auto kBlank = "          ";

struct ChannelPlanPage : GridPageFixture<CChannelPlanPage> {
    QString Frequencies(int column) const { return Grid->Text(kRx, column) + Grid->Text(kTx, column); }
    QString Shifts(int column) const { return Grid->Text("Rx Shift", column) + ' ' + Grid->Text("Tx Shift", column); }
};

TEST_F(ChannelPlanPage, ChoicesKeepToTheirBitsAndTabbingChangesNothing) {
    for (const Variant& variant : {kVariants[0], kVariants[2]}) {
        RadioData data = MakeFullRadio(variant);
        data.ChannelGroupModel.Channels[0].TxFrequency = FromMHz(460); // not at the split
        data.ChannelGroupModel.Channels[1].Programmed = false;
        Show(data);
        const QString shifts = variant.IsPortable ? "" : " Rx Shift/1 Tx Shift/1";
        EXPECT_TRUE(Grid->TabRound(Work).join(' ').startsWith("Default Split/0 /1 Mobile Rx/1 Mobile Tx/1 Ch. Space/1" +
                                                              shifts + " /2 /3 "));
        EXPECT_EQ(Grid->Choices("Ch. Space", 1).join(' '), variant.IsPortable ? "Wide Narrow" : "Narrow Wide");
        Grid->Press("Right");
        Grid->ExpectChoicesKeepToTheirBits(Work, 14, {""});
    }
}

TEST_F(ChannelPlanPage, ATypedFrequencyIsSavedOnTheRasterWithTxAtTheSplit) {
    // Case i belongs to variant i. The typed value goes up to the next raster point and the split
    // is added to that: 450.012 gives 450.0125 and 455.0125, 150.0026 gives 150.005 and 149.405.
    const struct {
        const char *Split, *Typed, *Shown, *TxCounter;
    } cases[] = {{"5", "450.012", " 450.01250 455.01250", "24 71 89"},
                 {"-0.6", "150.0026", " 150.00500 149.40500", "21 D2 E5"},
                 {"5", "450.012", " 450.01250 455.01250", "20 87 04"},
                 {"-0.6", "150.0026", " 150.00500 149.40500", "10 2F 17"}};
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Variant& variant = kVariants[i];
        SCOPED_TRACE(variant.Name);
        Show(MakeDefaultData(variant));
        Grid->Enter(kSplit, 0, cases[i].Split);
        Grid->Pick("", 9, "Enable");
        // Enabling a blank channel moves on to its frequency, so the keys below need no click.
        ASSERT_EQ(Grid->Focus(), "Mobile Rx/9");
        QTest::keyClicks(QApplication::focusWidget(), cases[i].Typed);
        Grid->Key(Qt::Key_Return);
        EXPECT_EQ(Grid->Focus(), "Mobile Tx/9");
        EXPECT_EQ(Grid->Text("Ch. Space", 9), variant.IsPortable ? "Wide" : "Narrow");
        EXPECT_EQ(Frequencies(9), cases[i].Shown);

        Show(Loaded(SavedFile(Work.Data())));
        EXPECT_EQ(Frequencies(9), cases[i].Shown);
        const int txSide = ChannelAddress(8, variant.IsPortable) + (variant.IsPortable ? 6 : 9);
        EXPECT_TRUE(Holds(Work.Data().RadioImage, txSide, cases[i].TxCounter));
    }
}

TEST_F(ChannelPlanPage, ANewChannelTakesItsFrequencyAfterAClickIntoTheBlankField) {
    Show(MakeDefaultData(kVariants[0]));
    Grid->Pick("", 3, "Enable");
    Grid->Click(kRx, 3);
    // Going to the nearest point would give 460.01250.
    QTest::keyClicks(QApplication::focusWidget(), "460.012507\t"); // rounds to just above a raster point
    EXPECT_EQ(Frequencies(3), " 460.01500 460.01500");
}

TEST_F(ChannelPlanPage, FrequenciesStayInTheBand) {
    const char* const limits[] = {" 512.00000 450.00000", " 174.00000 134.00000", " 490.00000 450.00000",
                                  " 174.00000 146.00000"};
    for (int i = 0; i < std::ssize(limits); ++i) {
        Show(MakeDefaultData(kVariants[i]));
        // Too high a value ends at the top of the band and, with a split of 0, takes Tx there as
        // well. The emptied Tx field then ends at the bottom, which gives both limits in one
        // string.
        Grid->Enter(kRx, 1, "9999999999");
        EXPECT_EQ(Grid->Text(kTx, 1), Grid->Text(kRx, 1));
        Grid->Key(Qt::Key_Delete);
        Grid->Click("Ch. Space", 1);
        EXPECT_EQ(Frequencies(1), limits[i]);
    }
}

TEST_F(ChannelPlanPage, OnlyAMobilesShiftsFollowItsSubBands) {
    Show(MakeDefaultData(kVariants[0]));
    Grid->Enter(kSplit, 0, "5");
    Grid->Enter(kRx, 1, "453.5");
    EXPECT_EQ(Shifts(1), "Enable Disable");
    Grid->Enter(kTx, 1, "464.55");
    EXPECT_EQ(Shifts(1), "Enable Enable");
    // Entering Rx puts Tx back to the split, from 464.55 to 455.6625, so both shifts are worked
    // out anew.
    Grid->Enter(kRx, 1, "450.6625"); // on a clock harmonic, in a sub-band without a shift
    EXPECT_EQ(Shifts(1), "Disable Disable");

    Show(MakeDefaultData(kVariants[2]));
    Grid->Enter(kRx, 1, "450.6625");
    Grid->Enter(kTx, 1, "464.55");
    // A portable has no rows for the shifts, so the model is read. The same two frequencies give
    // the reverse result here.
    EXPECT_TRUE(Model().Channels[0].RxShift);
    EXPECT_FALSE(Model().Channels[0].TxShift);
}

TEST_F(ChannelPlanPage, ADeletedChannelLeavesNoReferences) {
    RadioData data = MakeFullRadio(kVariants[0]);
    Show(data);
    Grid->Pick("", 9, "Enable");
    EXPECT_TRUE(Model() == data.ChannelGroupModel);

    // Both ways of deleting end here: slot 9 of the first zone and group 9 referred to channel 9
    // and must refer to none now.
    const auto expectDeleted = [&] {
        EXPECT_EQ(Grid->Text("", 9) + Frequencies(9), QString("Disable") + kBlank + kBlank);
        EXPECT_FALSE(Grid->Enabled(kTx, 9));
        EXPECT_EQ(kChannelIndex.Get(Model().RepeaterWords[0][8]), kNoChannel);
        EXPECT_EQ(kChannelIndex.Get(Model().Groups[8].ChannelWord), kNoChannel);
        EXPECT_TRUE(Work.DataModified());
    };
    Show(data);
    Grid->Pick("", 9, "Disable");
    expectDeleted();
    EXPECT_EQ(Grid->Focus(), "/9");

    // The slot and the group still refer to the channel, so this deletion has something to clear
    // as well.
    data.ChannelGroupModel.Channels[8].Programmed = false;
    Show(data);
    Grid->Pick("", 9, "Enable");
    EXPECT_EQ(Grid->Text("", 9) + Frequencies(9), QString("Enable") + kBlank + kBlank);
    Grid->Key(Qt::Key_Tab);
    expectDeleted();
    EXPECT_EQ(Grid->Focus(), "/10");
}

TEST_F(ChannelPlanPage, TheSplitHasOneDecimalAndStaysBelowAHundred) {
    // Further decimals are cut, not rounded: 12.39 becomes 12.3. -0.05 loses its sign with its
    // value, and the third digit of 100 is refused with a beep.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"12.39", " 12.3", 0}, {"-0.05", "  0.0", 0}, {"-99.9", "-99.9", 0}, {"100", " 10.0", 1}};
    Show(MakeDefaultData(kVariants[0]));
    const CChannelGroupModel before = Model();
    for (const auto& [typed, shown, beeps] : cases) {
        Grid->Enter(kSplit, 0, typed);
        EXPECT_EQ(Grid->Text(kSplit, 0), shown);
        EXPECT_EQ(Work.Data().PowerOnMessageSection.DefaultSplit, FromMHz(QString(shown).toDouble()));
        EXPECT_EQ(std::exchange(Desk.Beeps, 0), beeps);
    }
    EXPECT_TRUE(Model() == before);
}

TEST_F(ChannelPlanPage, EachModelKeepsItsOwnSplitAcrossLoads) {
    const auto splitAfterLoading = [this](const Variant& variant) {
        RadioData data = Work.Data();
        // The file is decoded over a copy of the current data, which is where the splits typed for
        // other models have to come from.
        EXPECT_FALSE(DecodeDataFile(MakeDefaultFile(variant), data, MakeDefaultFile));
        Show(data);
        return Grid->Text(kSplit, 0);
    };
    Show(MakeDefaultData(kVariants[0]));
    Grid->Enter(kSplit, 0, "5");
    EXPECT_EQ(splitAfterLoading(kVariants[2]), "  0.0");
    Grid->Enter(kSplit, 0, "-3");
    EXPECT_EQ(splitAfterLoading(kVariants[0]), "  5.0");
    // Variant 3 shows the split typed for variant 2, so these two portables share one.
    EXPECT_EQ(splitAfterLoading(kVariants[3]), " -3.0");
}

TEST_F(ChannelPlanPage, MovesBySevenAndRemembersWhereItWas) {
    Show(MakeDefaultData(kVariants[0]));
    // 89 steps of 7 lead from channel 1 to 624. Two more would pass the end, so the fourteen
    // columns stop at 627 to 640, and one step left leads to 620.
    Grid->Press("Right", 89);
    EXPECT_EQ(Grid->Text("title", 1), "Ch #624");
    Grid->Press("Right", 2);
    Show(MakeDefaultData(kVariants[1]));
    EXPECT_EQ(Grid->Text("title", 14), "Ch #640");
    Grid->Press("Left");
    EXPECT_EQ(Grid->Text("title", 1), "Ch #620");
}

} // namespace
} // namespace tl58
