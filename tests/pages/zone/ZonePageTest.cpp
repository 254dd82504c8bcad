/*
 * Drives the zone page through a grid fixture and checks the outcome on screen and in the radio
 * data. Show loads a set of data, a call such as Pick, Type or Press acts on a cell named by row
 * and column, and the tests then compare texts, focus, messages and the model. Columns are places
 * on the screen: column 1 shows zone 1, stored at index 0, until Right is pressed. The last tests
 * resize the group table directly, without a page.
 */
#include "pages/zone/ZonePage.h"

#include "pages/zone/ZoneRules.h"
#include "support/GridPageFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <random>

namespace tl58 {
namespace {

constexpr auto kCount = "Number of Groups";

using ZonePage = GridPageFixture<CZonePage>;

TEST_F(ZonePage, ChoicesKeepToTheirBitsAndTabbingChangesNothing) {
    for (const Variant& variant : {kVariants[0], kVariants[2]}) {
        Show(MakeFullRadio(variant));
        const QStringList stops = Grid->TabRound(Work);
        EXPECT_EQ(stops.first(), Work.Data().IsPortable ? "End of TX Tone/0" : "TX Timeout Timer/0");
        EXPECT_EQ(stops.contains("Zone Scan/1"), !Work.Data().IsPortable);
        // If "Scan words/5" were not a stop, indexOf would give -1 and mid(0) the whole round, so
        // the comparison would fail rather than pass by chance.
        EXPECT_EQ(stops.mid(stops.indexOf("Scan words/5") + 1).join(' '),
                  "Interconnect Setting/0 LTR Advanced features/0 Repeaters/1 Repeaters/3 Repeaters/5 "
                  "Groups/1 Groups/2 Groups/3 Groups/4 Groups/5 Left Right");
        EXPECT_FALSE(stops.contains("AREA Code/2"));
        Grid->Press("Right");
        for (const int column : {0, 2})
            Grid->ExpectChoicesKeepToTheirBits(Work, column, {"", "Zone format", "Home Channel Number"});
    }
}

TEST_F(ZonePage, StoresEachSettingWhereTheRadioExpectsIt) {
    RadioData data = MakeFullRadio(kVariants[0]);
    data.ChannelGroupModel.RepeaterWords[2][3] = 700; // no such channel
    Show(data);
    // Repeater 4 sits at index 3, where the word 700 was put, so its number drops out and 5
    // follows 3.
    EXPECT_EQ(Grid->Choices("Home Channel Number", 3).mid(3, 2), QStringList({" 3", " 5"}));
    const std::pair<const char*, const char*> picks[] = {
        {"TX Timeout Timer", "5.0min"},  {"Primary TX Power", "Low-Mid"},     {"Revert Group", "Grp 19"},
        {"AREA Code", "Area1"},          {"Home Channel Number", " 3"},       {"Scan words", "12"},
        {"Talk Permit Tone", "Disable"}, {"Multiple Group Decode", "Enable"}, {"Zone Scan", "Disable"}};
    for (const auto& [row, text] : picks) {
        Grid->Pick(row, 3, text);
        EXPECT_EQ(Grid->Text(row, 3), text);
    }
    Grid->Type("Alias", 3, "a 1");
    // Comparing all sixteen bytes at once also catches a pick that spills into the bits of another
    // setting.
    EXPECT_EQ(Model().ZoneSettings[2], (std::array<Byte, 16>{0x05, 0xA6, 0x83, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x27,
                                                             0x02, 0xF0, 0x24, 0x28, 0x04, 0x0A}));
    EXPECT_EQ(Model().RepeaterWords[2][2], 0x6000 + 42);
    EXPECT_EQ(Model().ZoneFlags[2], 0x01);
    EXPECT_EQ(ToString(Model().ZoneNames[2]), "A 1     ");

    // Picking the format that the zone already has must not run the reset of a real change, which
    // below sets the repeater and the group's channel to kNoChannel.
    const CChannelGroupModel before = Model();
    Grid->Pick("Zone format", 3, "LTR");
    EXPECT_TRUE(Model() == before);
    Grid->Pick("Zone format", 3, "Conventional");
    EXPECT_EQ(Grid->Text("Scan words", 3), " 5");
    EXPECT_EQ(Model().RepeaterWords[2][2], kNoChannel);
    EXPECT_EQ(Model().Groups[16].ChannelWord, kNoChannel);
    EXPECT_FALSE(Grid->Enabled("Repeaters", 3));
}

// Show gets fresh default data each time, so the 0.5min and zone 32 that return for variant 1 are
// remembered outside the radio's data. Variants 0 and 1 share one memory, while variant 2 has its
// own.
TEST_F(ZonePage, RemembersItsDefaultsAndFirstZoneForEachModel) {
    Show(MakeDefaultData(kVariants[0]));
    Grid->Pick("TX Timeout Timer", 0, "0.5min");
    Grid->Press("Right", 30);
    Show(MakeDefaultData(kVariants[2]));
    EXPECT_EQ(Grid->Text("TX Timeout Timer", 0), "3.0min");
    EXPECT_EQ(Grid->Text("title", 1), "Zone  1");
    Show(MakeDefaultData(kVariants[1]));
    EXPECT_EQ(Grid->Text("TX Timeout Timer", 0), "0.5min");
    EXPECT_EQ(Grid->Text("title", 5), "Zone 32");
}

TEST_F(ZonePage, ASwitchedOnZoneStaysOnOnlyWithGroups) {
    RadioData data = MakeDefaultData(kVariants[0]);
    data.ChannelGroupModel.ZoneGroupCount[3] = 4; // off, but with groups
    Show(data);
    Grid->Pick("", 2, "Enable");
    EXPECT_EQ(Grid->Focus(), "Number of Groups/2");
    Grid->Key(Qt::Key_Tab);
    EXPECT_EQ(Grid->Text("", 2), "Disable");
    EXPECT_EQ(Grid->Focus(), "/3");

    Grid->Pick("", 2, "Enable");
    // The table holds 250 groups. Zone 1 has one and zone 4 keeps its four even while off, so 1 +
    // 4 + 246 = 251 is refused and 245 fills the table exactly.
    Grid->Type(kCount, 2, "246");
    EXPECT_EQ(Desk.Messages, QStringList{"Too many groups"});
    EXPECT_EQ(Grid->Text(kCount, 2), "0");
    Grid->Enter(kCount, 2, "245");
    EXPECT_EQ(Model().FreeGroupCount(), 0);
    EXPECT_EQ(Grid->Focus(), "Zone format/2");

    Grid->Pick("", 4, "Enable");
    EXPECT_EQ(Grid->Text(kCount, 4), "4");
    Grid->Key(Qt::Key_Tab);
    EXPECT_EQ(Model().ZoneGroupCount[3], 4);
    EXPECT_TRUE(Model().IsZoneOn(3));
}

TEST_F(ZonePage, ReleasesTheSystemsExactlyWhenTheZoneEndsUpOff) {
    RadioData data = MakeFullRadio(kVariants[2]);
    data.CommonSection.Home = data.CommonSection.Emergency = {3, 24};
    const std::function<void()> ways[] = {[&] { Grid->Pick("", 4, "Disable"); }, [&] { Grid->Enter(kCount, 4, "00"); }};
    for (const auto& switchOff : ways) {
        Show(data);
        switchOff();
        // The exchange empties the list, so the second way is not judged by the messages of the
        // first.
        EXPECT_EQ(std::exchange(Desk.Messages, {}), QStringList({"Delete Emergency System 4", "Delete Home System 4"}));
        EXPECT_EQ(Work.Data().CommonSection.Home, ZoneGroup{});
        EXPECT_EQ(Work.Data().CommonSection.Emergency, ZoneGroup{});
        EXPECT_EQ(Grid->Text("", 4) + Grid->Text(kCount, 4), "Disable0");
        EXPECT_EQ(Grid->Focus(), "/5");
        EXPECT_TRUE(Work.DataModified());
    }

    data = MakeDefaultData(kVariants[0]);
    data.CommonSection.Home = {0, 0};
    Show(data);
    Grid->Pick("", 1, "Disable"); // the radio's only zone
    EXPECT_EQ(Grid->Text("", 1) + Grid->Text(kCount, 1), "Enable1");
    EXPECT_EQ(Work.Data().CommonSection.Home.Zone, 0);
    EXPECT_TRUE(Desk.Messages.isEmpty());
}

TEST_F(ZonePage, CopiesSettingsBehindItsHiddenButtons) {
    RadioData data = MakeFullRadio(kVariants[0]);
    data.ChannelGroupModel.ZoneSettings[2].fill(0x55);
    Show(data);
    auto& button = dynamic_cast<QPushButton&>(Grid->Cell("Sys Copy", 3));
    EXPECT_TRUE(button.isHidden());
    const auto copyTo = [&](const QString& text, QDialog::DialogCode result) {
        // The timer is set before the click because click() does not return until the dialog is
        // closed. The lambda holds the arguments by reference, so it has to run before copyTo
        // returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = Page->findChild<QDialog*>();
            dialog->findChild<QComboBox*>()->setCurrentText(text);
            dialog->done(result);
        });
        button.click();
    };
    copyTo("System 4", QDialog::Rejected);
    copyTo("System 3", QDialog::Accepted); // the source is not on offer
    EXPECT_FALSE(Work.DataModified());

    copyTo("System 4", QDialog::Accepted);
    // Only the first 13 of the 16 setting bytes are copied; the target keeps its last three, and
    // the rest of the model must be unchanged.
    std::fill_n(data.ChannelGroupModel.ZoneSettings[3].begin(), 13, 0x55);
    EXPECT_TRUE(Model() == data.ChannelGroupModel);
    EXPECT_TRUE(Work.DataModified());
    EXPECT_EQ(Grid->Text("Zone format", 4), "LTR");
}

TEST(ZoneGroups, NewAndFreedRecordsAreDefaulted) {
    RadioData data = MakeFullRadio(kVariants[0]);
    CChannelGroupModel& model = data.ChannelGroupModel;
    model.ZoneSettings[0][kRevertGroupByte] = model.ZoneSettings[1][kRevertGroupByte] = 1;
    ResizeZoneGroups(data, 0, 8);
    EXPECT_EQ(model.ZoneSettings[0][kRevertGroupByte], 1);
    ResizeZoneGroups(data, 1, 6);
    EXPECT_EQ(model.ZoneSettings[1][kRevertGroupByte], kNone);
    // A default tag carries the index plus one: 248 gives GROUP249 and 9 gives GROUP010. The
    // channel words differ too: 0x03FF for the freed record, 0x13FF for the one added to zone 0.
    EXPECT_EQ(model.Groups[248], (CGroup{.ChannelWord = 0x03FF, .Tag = MakeRadioText("GROUP249")}));
    ResizeZoneGroups(data, 0, 10);
    EXPECT_EQ(model.Groups[9], (CGroup{.ChannelWord = 0x13FF, .Tag = MakeRadioText("GROUP010")}));
}

TEST(ZoneGroups, RecordsAndSelectionsSurviveAnyResizing) {
    std::mt19937 random(1);
    RadioData data = MakeFullRadio(kVariants[0]);
    CChannelGroupModel& model = data.ChannelGroupModel;
    CCommonSection& common = data.CommonSection;
    const std::array selections{&common.Home.Group, &common.Emergency.Group, &common.Data.Group,
                                &common.ShortCut[3].Group, &common.GroupSwitchGroups[15]};
    for (int round = 0; round < 500; ++round) {
        // Drawn anew in each round, since a resize may have left a selection at kNone, which is no
        // group.
        for (Byte* group : selections)
            *group = static_cast<Byte>(random() % model.FirstGroup(kZoneCount));
        std::vector<int> chosen;
        for (const Byte* group : selections)
            chosen.push_back(*group);
        for (CGroup& group : model.Groups)
            group.RxId = group.GroupFlags = static_cast<Byte>(random());
        const CChannelGroupModel before = model;
        const int zone = static_cast<int>(random() % kZoneCount);
        const int count = static_cast<int>(random() % 20);
        ResizeZoneGroups(data, zone, count);

        // A resize past the table's end is refused as a whole: with 245 groups in use, a zone of 8
        // may grow to 13 but not to 14, which would make 251.
        auto counts = before.ZoneGroupCount;
        if (before.FirstGroup(kZoneCount) - counts[zone] + count <= kGroupCount)
            counts[zone] = static_cast<Byte>(count);
        ASSERT_EQ(model.ZoneGroupCount, counts);
        ASSERT_EQ(model.IsZoneOn(zone), counts[zone] > 0);
        // A group keeps its index within its zone as long as the zone still reaches that far. If
        // zone 0 shrinks from 8 to 6, old group 9, index 1 of zone 1, moves to 7, while old group
        // 7 is dropped and a selection of it must become kNone.
        for (int old = 0; old < before.FirstGroup(kZoneCount); ++old) {
            const int owner = *before.ZoneOfGroup(old);
            const int index = old - before.FirstGroup(owner);
            const int now = index < counts[owner] ? model.FirstGroup(owner) + index : kNone;
            ASSERT_TRUE(now == kNone || model.Groups[now] == before.Groups[old]);
            for (std::size_t i = 0; i < selections.size(); ++i)
                ASSERT_TRUE(chosen[i] != old || *selections[i] == now);
        }
    }
}

} // namespace
} // namespace tl58
