/*
 * Types and picks in the cells of two grid pages, then checks the cell text, the model, or the
 * bytes of a saved and reloaded file. Column 0 stands for all zones at once and column n for the
 * zone with index n - 1, so a value entered in column 0 has to turn up in later columns. A zone
 * that is off gets no tab stop, and the format of a zone decides which rows of its column do. Data
 * has to be changed before Show, which puts it on the page.
 */
#include "pages/ltradvanced/ZoneColumnPages.h"

#include "support/GridPageFixture.h"
#include "support/Hex.h"
#include "support/SavedFile.h"

namespace tl58 {
namespace {

constexpr auto kRxStart = "Rx ID's         Start/Stop";
constexpr auto kRxStop = "Rx ID's Stop";
constexpr auto kWrongId = "The code you set up is wrong.\nYou can set up between 1 to 250.";

using LtrAdvancedPage = GridPageFixture<CLtrAdvancedPage>;
using InterconnectPage = GridPageFixture<CInterconnectPage>;

// The zones start at 0x480 and lie 64 bytes apart, so zone 30 is read at 0x480 + 1920 = 0xC00. The
// data is saved and loaded first, so a value lost on the way shows up here.
testing::AssertionResult SavesZone(const Workspace& workspace, int zone, const std::string& dump) {
    return Holds(Loaded(SavedFile(workspace.Data())).RadioImage, 0x480 + 64 * zone, dump);
}

// The list cells of a column.
QString ListTexts(const GridPage& page, const GridDriver& grid, int column) {
    QStringList texts;
    for (const GridRow& row : page.Description().Rows)
        if (std::holds_alternative<GridList>(row.Control))
            texts << grid.Text(ToQt(row.Caption), column);
    return texts.join('|');
}

TEST_F(LtrAdvancedPage, ChoicesKeepToTheirBitsAndTabbingChangesNothing) {
    for (const Variant& variant : {kVariants[0], kVariants[2]}) {
        RadioData data = MakeFullRadio(variant);
        for (int zone = 0; zone < kZoneCount; ++zone)
            data.ChannelGroupModel.SetZoneDefaults(zone, kLtrFormat, variant.IsPortable);
        data.ChannelGroupModel.ZoneFlags[1] = 0;
        Work.ManufacturerMode = true;
        Show(data);
        EXPECT_EQ(ListTexts(*Page, *Grid, 0), "10msec|Disable(FF)|0.5Sec|3.0Sec| 5Sec| 5Sec");
        EXPECT_EQ(ListTexts(*Page, *Grid, 1), "10msec|Disable(FF)|2.0Sec|2.0Sec| 5Sec| 5Sec");
        EXPECT_TRUE(Grid->TabRound(Work).filter("/2").isEmpty());
        for (const int column : {0, 5})
            Grid->ExpectChoicesKeepToTheirBits(Work, column);
    }
    // Outside this mode the round starts at the hang time, and the data rise time and the pre fix
    // code are no stops.
    Work.ManufacturerMode = false;
    Show(MakeDefaultData(kVariants[0]));
    EXPECT_EQ(Grid->TabRound(Work).first(), "Channel Hang Time/0");
}

TEST_F(LtrAdvancedPage, DefaultsReachEveryZoneButTheConventionalOnes) {
    RadioData data = MakeFullRadio(kVariants[0]);
    // In a conventional zone these eight bytes are the dial string, so LTR defaults written there
    // would damage a phone number. The comparison at the end covers the whole zone.
    Poke(data.ChannelGroupModel.ZoneSettings[1], 2, "F0 12 34 56 78 9A BC DE");
    Work.ManufacturerMode = true;
    Show(data);
    EXPECT_TRUE(Grid->TabRound(Work).filter("/2").isEmpty());
    const std::pair<const char*, const char*> picks[] = {
        {"LTR Data Rise Time ", "50msec"}, {"Pre fix code", "11001100"},      {"Channel Hang Time", "3.0Sec"},
        {"Channel Fade Time", "5.0Sec"},   {"  Decode Resume Time", "75Sec"}, {"  Tx Inhibit Resume Time", "15Sec"}};
    for (const auto& [row, text] : picks)
        Grid->Pick(row, 0, text);
    Grid->Type(kRxStart, 0, "100");
    Grid->Type(kRxStop, 0, "250");
    Grid->Type("Tx Inhibit ID's Start/Stop", 0, "1");
    Grid->Type("Tx Inhibit ID's Stop", 0, "17");
    EXPECT_EQ(Grid->Text(kRxStart, 5), "100");
    // Bytes 4 to 7 are the four ids: 0x64 is 100, 0xFA is 250, then come 1 and 0x11, which is 17.
    EXPECT_TRUE(SavesZone(Work, 30, "00 66 01 FF 64 FA 01 11 F3 AA FF F0 84 3C 0A CC"));
    EXPECT_EQ(Model().ZoneSettings[1], data.ChannelGroupModel.ZoneSettings[1]);
}

TEST_F(LtrAdvancedPage, ARefusedIdChangesNothing) {
    Show(MakeFullRadio(kVariants[2]));
    Grid->Type(kRxStop, 3, "0");
    // After the refusal the cell is blank, yet byte 5 in the model still holds 0x19, so the text
    // alone does not tell what is stored.
    EXPECT_EQ(Grid->Text(kRxStop, 3), "");
    EXPECT_FALSE(Work.DataModified());
    Grid->Type(kRxStop, 3, "251");
    EXPECT_EQ(Desk.Messages, QStringList({kWrongId, kWrongId}));
    EXPECT_TRUE(Holds(Model().ZoneSettings[2], 4, "FF 19 FF FF"));
}

TEST_F(InterconnectPage, ChoicesKeepToTheirBitsAndTabbingChangesNothing) {
    for (const Variant& variant : {kVariants[0], kVariants[2]}) {
        RadioData data = MakeFullRadio(variant);
        data.ChannelGroupModel.ZoneFlags[3] = 0;
        // Format 3 has to be treated like the conventional one: column 5 then stops at Connect
        // Dial and not at the LTR ID.
        kZoneFormat.Set(data.ChannelGroupModel.ZoneSettings[4][kZoneFormatByte], 3);
        Show(data);
        EXPECT_EQ(ListTexts(*Page, *Grid, 0),
                  QString(variant.IsPortable ? "Disable|" : "") + "3.0min|Disable|Disable|Disable");
        const QStringList stops = Grid->TabRound(Work);
        EXPECT_EQ(stops.filter("LTR ID").join(' '), "Interconnect LTR ID/1 Interconnect LTR ID/3");
        EXPECT_EQ(stops.filter("Connect Dial").join(' '), "Connect Dial/2 Connect Dial/5");
        for (const int column : {0, 2})
            Grid->ExpectChoicesKeepToTheirBits(Work, column);
    }
}

TEST_F(InterconnectPage, StoresEachSettingWhereTheRadioExpectsIt) {
    Show(MakeFullRadio(kVariants[2]));
    Grid->Type("Interconnect LTR ID", 1, "0");
    EXPECT_EQ(Desk.Messages, QStringList{kWrongId});
    EXPECT_FALSE(Work.DataModified());
    Grid->Type("Interconnect LTR ID", 1, "250");
    Grid->Pick("TX Timeout Timer", 1, "7.0min");
    Grid->Type("Disconnect Dial", 1, "b");
    const std::pair<const char*, const char*> flags[] = {{"End of TX Tone", "08"},
                                                         {"Auto Interconnect", "28"},
                                                         {"Interconnect Only Rx", "68"},
                                                         {"Phone Interconnect ", "E8"}};
    // The four switches share byte 0 and add up: 0x20, 0x40 and 0x80 join the first 0x08, ending
    // at 0xE8. A switch that cleared its neighbours would break the next dump.
    for (const auto& [row, byte] : flags) {
        Grid->Pick(row, 1, "Enable");
        EXPECT_TRUE(SavesZone(Work, 0, byte + std::string(" 6E 01 FA FF FF FF FF 11 0A FF B0 84")));
    }
}

TEST_F(InterconnectPage, DialStringsAreStoredAtEveryKey) {
    // The first half byte is the number of digits, and the digits follow with * as E and # as F.
    // Sixteen keys give F0 12 to DE, because the string is full at fifteen and the last # is
    // dropped. In "*e #" the e and the space are not taken, which leaves 2E F0.
    const std::pair<const char*, const char*> dials[] = {{"0123456789abcd*#", "F0 12 34 56 78 9A BC DE"},
                                                         {"*e #", "2E F0 00 00 00 00 00 00"},
                                                         {"1\b", "00 00 00 00 00 00 00 00"},
                                                         {"123", "31 23 00 00 00 00 00 00"}};
    Show(MakeFullRadio(kVariants[0]));
    for (const auto& [keys, bytes] : dials) {
        Grid->Type("Connect Dial", 2, keys);
        EXPECT_TRUE(SavesZone(Work, 1, fmt::format("00 66 {} FF F0 88", bytes))) << keys;
    }

    EXPECT_EQ(Grid->Text("Disconnect Dial", 0), "#");
    Grid->Type("Disconnect Dial", 0, "*");
    EXPECT_EQ(Grid->Text("Connect Dial", 2), "123            ");
    EXPECT_EQ(Grid->Text("Disconnect Dial", 5), "*");
    EXPECT_EQ(Model().ZoneSettings[31][11], 0xE0);
    Grid->Key(Qt::Key_Backspace);
    EXPECT_EQ(Grid->Text("Disconnect Dial", 0), "0");
    EXPECT_EQ(Model().ZoneSettings[31][11], 0x00);
}

} // namespace
} // namespace tl58
