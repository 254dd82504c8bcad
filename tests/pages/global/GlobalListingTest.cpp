/*
 * Runs the two global listings on sample radio data and checks what they would put on paper. A
 * RecordingSheet stands in for the printer and keeps the texts with their positions and frames;
 * the tests then ask it for a line, for the text after a label or for a frame. Expected positions
 * are given in columns and lines and converted by the sheet's own X, Y and At, so that both sides
 * use the same scale.
 */
#include "pages/global/GlobalListing.h"

#include "model/DefaultData.h"
#include "support/RecordingSheet.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

using Strings = RecordingSheet::Strings;

// Prints on a fresh sheet, so Texts.back() is the last text of this one listing.
RecordingSheet Printed(void (*listing)(const RadioData&, LinePrinter), const RadioData& data) {
    RecordingSheet sheet;
    listing(data, sheet.Out());
    return sheet;
}

TEST(Global1Listing, LaysOutTheMobilesBlocksAndHidesThePassword) {
    RadioData data = MakeDefaultData(kVariants[1]);
    EXPECT_EQ(Printed(PrintGlobal1, data).Texts.back().Text, "");
    // Two characters print as eight asterisks, so the length stays hidden too.
    data.CommonSection.RadioPassword = MakeRadioText("A7");
    const RecordingSheet sheet = Printed(PrintGlobal1, data);

    EXPECT_EQ(sheet.Line(0), (Strings{"MODEL", "QM-5600-KR3J-70(VHF)"}));
    EXPECT_EQ(sheet.Line(2), (Strings{"Display", "Zone./Grp. Tagging"}));
    EXPECT_EQ(sheet.Find("Alternative with tag time (2 sec)").At, sheet.At(10, 3));
    EXPECT_EQ(sheet.Find("200msec").At, sheet.At(28, 8));
    EXPECT_EQ(sheet.Find("- SCAN -").Frame, (Rect{sheet.X(32), sheet.Y(33), sheet.X(44), sheet.Y(34) - 20}));
    EXPECT_EQ(sheet.Find("Password").Frame, (Rect{sheet.X(0), sheet.Y(35) - 20, sheet.X(45), sheet.Y(37) + 5}));
    EXPECT_EQ(sheet.Texts.back().Text, "********");
    EXPECT_EQ(sheet.Texts.back().At, sheet.At(32, 36));
}

TEST(Global1Listing, AnEarlyPortableHasNoMicrophoneRows) {
    RadioData data = MakeDefaultData(kVariants[2]);
    const RecordingSheet later = Printed(PrintGlobal1, data);
    EXPECT_EQ(later.Find("Rotary Switch mode").At, later.At(3, 33));
    EXPECT_EQ(later.After("Microphone Sens.").Text, "Low");

    data.CommonSection.FamilyCode = 0x10;
    const RecordingSheet early = Printed(PrintGlobal1, data);
    EXPECT_EQ(early.Line(3), (Strings{"Scan Beep", "Enable"}));
    EXPECT_EQ(early.Find("Rotary Switch mode").At, early.At(3, 26));
}

// Neither code names a model alone: type 0x0500 has a name with hardware 0xB9 and none with 0x61,
// while 0xB9 has a different name for each of two types.
TEST(Global1Listing, NamesTheModelByHardwareAndTypeCode) {
    const struct {
        bool IsPortable;
        Byte Hardware;
        Word TypeWord;
        const char* Name;
    } cases[] = {{false, 0xB9, 0x2700, "QM-5600-KS8J-70(UHF)"},
                 {false, 0xB9, 0x0500, "QM-817B(UHF)"},
                 {false, 0x61, 0x0500, ""},
                 {false, 0x77, 0x0B00, ""},
                 {true, 0x3C, 0x0B00, "QM-814B(VHF)"}};
    for (const auto& each : cases) {
        RadioData data(VariantOf(each.IsPortable, true));
        data.CommonSection.HardwareCode = each.Hardware;
        data.ChannelGroupModel.TypeWord = each.TypeWord;
        EXPECT_EQ(Printed(PrintGlobal1, data).After("MODEL").Text, each.Name);
    }
}

// Stored is the whole byte, of which a label may use a part. 0xF0 in EmergencyTimes has 0 in the
// low half, 5 seconds for Tx Time, and 15 in the high half, 160 seconds for Rx Time. Listing and
// page may differ on codes outside the list: a squelch offset of 15 prints as 12, where the page
// shows 9.
TEST(GlobalListings, HaveTheirOwnWordsForSomeCodes) {
    using Common = CCommonSection;
    const struct {
        const char* Label;
        Byte Common::*Member;
        Byte Stored;
        const char* Text;
    } cases[] = {{"Zone./Grp. Tagging", &Common::OptionsB6, 0x02, ""},
                 {"Microphone Sens.", &Common::MicSensitivity, 0x01, "-10db"},
                 {"PROX Beep", &Common::OptionsCA, 0x08, "on"},
                 {"Dual Watch Time B", &Common::DualWatchTimeB, 0, "0.7sec"},
                 {"Scan Resume Time1(RX)", &Common::ScanResumeTimes, 0x0F, "14sec"},
                 {"Revert Group", &Common::OptionsD0, 0x10, "Last Busy"},
                 {"Tx Time", &Common::EmergencyTimes, 0xF0, "  5sec"},
                 {"Rx Time", &Common::EmergencyTimes, 0xF0, "160sec"},
                 {"LED Color", &Common::Options2F5, 0, "Yellow"},
                 {"Receiver Status", &Common::OptionsD0, 0xE0, "Zone 1"},
                 {"SQL. Level Offset", &Common::Options2B, 0x8F, "12"},
                 {"Data Mode", &Common::DataMode, 0, "Enable"}};
    for (const auto& each : cases) {
        RadioData data;
        data.CommonSection.*each.Member = each.Stored;
        // Both listings go on the same sheet, so a case need not say which one has its label.
        RecordingSheet sheet = Printed(PrintGlobal1, data);
        PrintGlobal2(data, sheet.Out());
        EXPECT_EQ(sheet.After(each.Label).Text, each.Text) << each.Label;
    }
}

TEST(Global2Listing, LaysOutBothRadios) {
    RadioData data = MakeDefaultData(kVariants[0]);
    // Zones and groups count from 0 in memory and from 1 in print: group 99 is Grp 100, and zone 9
    // is Zone 10.
    data.CommonSection.Emergency = {0, 99};
    data.CommonSection.ShortCut[1] = {9, kNone};
    data.CommonSection.Home = {kNone, 3};
    const RecordingSheet mobile = Printed(PrintGlobal2, data);
    EXPECT_EQ(mobile.Line(0), (Strings{"Emergency", "Zone/Group", "Sys  1", "Grp 100"}));
    EXPECT_EQ(mobile.Find("Emergency").Frame, (Rect{mobile.X(0), mobile.Y(0) - 20, mobile.X(50), mobile.Y(15) + 5}));
    EXPECT_EQ(mobile.Line(30), (Strings{"Data Mode", "Disable"}));
    EXPECT_EQ(mobile.Line(35), (Strings{"Group", "None"}));
    EXPECT_EQ(mobile.Line(40), (Strings{"Short cut #2", "Zone", "Zone 10"}));
    EXPECT_EQ(mobile.Texts.back().At, mobile.At(28, 50));

    data.ChannelGroupModel.TypeWord = 0;
    EXPECT_EQ(Printed(PrintGlobal2, data).Texts.back().At, mobile.At(28, 47));

    data.IsPortable = true;
    const RecordingSheet portable = Printed(PrintGlobal2, data);
    EXPECT_EQ(portable.Count("Data Mode"), 0);
    EXPECT_EQ(portable.Line(34), (Strings{"Short cut #2", "Zone", "Sys 10"}));
    EXPECT_EQ(portable.Texts.back().At, portable.At(28, 41));
}

} // namespace
} // namespace tl58
