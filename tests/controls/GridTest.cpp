/*
 * Checks the grid page with a test page whose rows bring together lists, ids, a channel list and
 * an edit that stores on leaving. Show loads a full radio and builds page and driver for the
 * columns a test asks for; the driver then clicks, types and scrolls, and the tests read the
 * groups back from the workspace. Column 0 holds the defaults and column 1 the first group shown,
 * so with First at 2, column 2 is group index 3.
 */
#include "model/Numbers.h"
#include "support/FullRadio.h"
#include "support/GridDriver.h"

namespace tl58 {
namespace {

struct AnyGrid : GridPage {
    AnyGrid(Workspace& workspace, GridDescription description) : GridPage(workspace, "any") {
        Build(std::move(description));
    }
};

// clang-format off
const Field kRxId = FieldAt([](auto& data, int group) -> auto& { return data.ChannelGroupModel.Groups[group].RxId; }, kLowByte);
const Field kTxId = FieldAt([](auto& data, int group) -> auto& { return data.ChannelGroupModel.Groups[group].TxId; }, kLowByte);
const Field kInUse = FieldAt([](auto& data, int group) -> auto& { return data.ChannelGroupModel.Groups[group].GroupFlags; }, kGroupInUse);
// clang-format on

struct Grid : testing::Test {
    // Over groups of a full radio, in which group 6 is off.
    void Show(GridColumns columns = {.PerBlock = 4, .First = 2, .Count = 8, .Title = "G%d"}) {
        RadioData data = MakeFullRadio(kVariants[0]);
        // Index 6 is off, and the 700 given to index 3 is a channel the list does not offer.
        kInUse.Set(data, 6, 0);
        kChannelIndex.Set(data.ChannelGroupModel.Groups[3].ChannelWord, 700);
        Work.Replace(data, {});

        // The texts depend on the group, so a list opened for one group does not fit the next.
        const auto parities = [](const RadioData&, int group) { return Numbered({group % 2 ? "Odd" : "Even", "x"}); };
        const auto commit = [](RadioData& radio, int group, const std::string& text) {
            kTxId.Set(radio, group, LeadingInteger(text));
        };
        GridRow onLeaving = GridRow::Id("Late", kTxId);
        // With its own commit, Late stores when the entry is finished, not at each key as ID does.
        onLeaving.Control = GridEdit{.Commit = commit};
        GridRow quick = GridRow::List("Quick", GroupOption(3), Numbered({"a", "b", "c"}));
        std::get<GridList>(quick.Control).StoresOnSelection = true;
        quick.SharesLine = true;
        Driver.emplace(Page.emplace(
            Work,
            GridDescription{.Columns = std::move(columns),
                            .IsOn = kInUse.Get,
                            .Rows = {GridRow::OnOff(kInUse), GridRow::Id("ID", kRxId).WithDefault({.Start = kNone}),
                                     GridRow::List("Bit", GroupOption(1, Bit(0)), Numbered({"No", "Yes"})),
                                     GridRow{"Parity", GridList{parities}, GroupOption(1, Bit(1))},
                                     GridRow::Channel("Channel", GroupChannelWord(kChannelIndex)), onLeaving, quick}}));
    }
    const CGroup& Group(int index) const { return Work.Data().ChannelGroupModel.Groups[index]; }

    // Order matters: the page refers to the workspace and the driver to the page, so each is
    // destroyed before what it uses.
    ScriptedDesktop Desk;
    Workspace Work{Desk};
    std::optional<AnyGrid> Page;
    std::optional<GridDriver> Driver;
};

TEST_F(Grid, AListStoresOnlyOnEnterOrADoubleClick) {
    Show();
    Driver->Cell("Bit", 2).setFocus();
    // Enter opens the list and Down picks Yes; Tab and Escape are refused with a beep each, and
    // the list stays open with nothing stored.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Escape})
        Driver->Key(key);
    ASSERT_EQ(QApplication::focusWidget(), Driver->List());
    EXPECT_TRUE(dynamic_cast<CLinkLabel&>(Driver->Cell("Bit", 2)).IsCurrent());
    EXPECT_FALSE(Work.DataModified());
    Driver->Key(Qt::Key_Return);
    EXPECT_EQ(Group(3).OptionBytes[1], 1);
    EXPECT_EQ(Driver->Focus(), "Parity/2");
    EXPECT_EQ(Desk.Beeps, 2);
    EXPECT_TRUE(Work.DataModified());

    Driver->Click("Bit", 2);
    QWidget* lines = Driver->List()->viewport();
    QTest::mouseClick(lines, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(Group(3).OptionBytes[1], 1);
    QTest::mouseDClick(lines, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(Group(3).OptionBytes[1], 0);

    Driver->Click("Quick", 1);
    Driver->Key(Qt::Key_Down);
    EXPECT_EQ(Group(2).OptionBytes[3], 1);
    EXPECT_EQ(Driver->List(), nullptr);
}

TEST_F(Grid, AListOpensBesideItsCellAndShowsItsTextsWhole) {
    Show({.PerBlock = 8, .Blocks = 2, .Count = 20, .Title = "G%d"});
    const std::tuple<const char*, int, bool> cases[] = {{"Bit", 8, true},  {"Bit", 9, false},     {"Bit", 15, false},
                                                        {"Bit", 16, true}, {"Channel", 5, false}, {"Channel", 6, true}};
    for (const auto& [row, column, left] : cases) {
        Driver->Click(row, column);
        const QRect cell = Driver->Cell(row, column).geometry();
        const QRect list = Driver->List()->geometry();
        EXPECT_EQ(list.top(), cell.top() - 10);
        // QRect::right is the last pixel inside, so a list on the left touches its cell, while one
        // on the right covers the cell's last 5 pixels. The channel list turns left already at
        // column 6, the Bit list only at 8, the end of a block.
        EXPECT_EQ(left ? list.right() + 1 : list.left(), left ? cell.left() : cell.right() - 4) << row << column;
        EXPECT_GE(Driver->List()->viewport()->width(), Driver->List()->sizeHintForColumn(0));
    }
    Driver->Click("Channel", 10);
    EXPECT_TRUE(Driver->List()->currentItem()->text().startsWith(" 10 "));
    EXPECT_EQ(Driver->Text("Channel", 4), "None");
    Driver->Click("Channel", 4);
    EXPECT_EQ(Driver->List()->currentRow(), 0);
    // Opening the list on None must not overwrite the 700.
    EXPECT_EQ(kChannelIndex.Get(Group(3).ChannelWord), 700);
}

TEST_F(Grid, AnOpenListFollowsTheColumnsOnlyWhereItStillFits) {
    Show();
    Driver->Click("Bit", 1);
    Driver->Key(Qt::Key_Down);
    Driver->Press("Right");
    ASSERT_NE(Driver->List(), nullptr);
    // Column 1 now shows index 3, so the choice made over index 2 goes there and index 2 stays as
    // it was.
    QTest::keyClick(Driver->List(), Qt::Key_Return);
    EXPECT_EQ(Group(2).OptionBytes[1], 0);
    EXPECT_EQ(Group(3).OptionBytes[1], 1);

    Driver->Click("Bit", 3);
    Driver->Press("Right"); // onto the group that is off
    EXPECT_EQ(Driver->List(), nullptr);
    // Column 1 goes from index 4 to 5, from Even to Odd, so the open list no longer fits.
    Driver->Click("Parity", 1);
    Driver->Press("Right");
    EXPECT_EQ(Driver->List(), nullptr);
}

TEST_F(Grid, TypingIsFinishedBeforeTheColumnsMove) {
    Show();
    Driver->Type("Late", 1, "77");
    EXPECT_EQ(Group(2).TxId, 3);
    QTest::keyClick(Page->findChild<QWidget*>("Right"), Qt::Key_Return);
    EXPECT_EQ(Group(2).TxId, 77);
    EXPECT_EQ(Driver->Text("Late", 1), "4");
    Driver->TabRound(Work);
}

TEST_F(Grid, AHeldArrowReachesTheFirstItemWhereverThePageOpened) {
    int position = 2;
    Show({.PerBlock = 4, .Count = 8, .Position = &position, .Title = "G%d"});
    QTest::mousePress(Page->findChild<QWidget*>("Left"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Driver->Text("title", 1) == "G1"; }));
}

TEST_F(Grid, AnIdIsStoredAtEveryKeyAndADefaultReachesOnlyThePagesItems) {
    Show();
    // 2 and 25 are stored as they are typed; 251 is refused, so 25 stays.
    Driver->Type("ID", 0, "251");
    EXPECT_EQ(Desk.Messages, QStringList{"The code you set up is wrong.\nYou can set up between 1 to 250."});
    EXPECT_EQ(Driver->Text("ID", 0) + Driver->Text("ID", 4), "2525");
    // The page holds indexes 2 to 9: index 6 gets the default although it is off, while 1 and 10
    // keep their own.
    EXPECT_EQ(std::vector({Group(1).RxId, Group(2).RxId, Group(6).RxId, Group(9).RxId, Group(10).RxId}),
              std::vector<Byte>({2, 25, 25, 25, 10}));
    // An emptied id is stored as kNone.
    Driver->Type("ID", 1, "7\b");
    EXPECT_EQ(Group(2).RxId, kNone);
}

TEST_F(Grid, ColumnsPastThePagesItemsAreDisabledAndPastTheLastRecordBlank) {
    Show({.PerBlock = 4, .First = 248, .Count = 1, .Existing = kGroupCount, .Title = "G%d"});
    Driver->Press("Right");
    // With one item there is nothing to scroll to, so column 1 stays at index 248. Column 2 shows
    // the last record but takes no focus, and column 3 is past the end.
    EXPECT_EQ(Driver->Text("title", 2) + Driver->Text("", 2), "G250Enable");
    EXPECT_EQ(Driver->Text("title", 3) + Driver->Text("", 3), "");
    EXPECT_EQ(Driver->TabRound(Work).join(' '), "ID/0 /1 ID/1 Bit/1 Parity/1 Channel/1 Late/1 Quick/1 Left Right");
    Driver->Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Driver->Focus(), "Right");
}

} // namespace
} // namespace tl58
