/*
 * Prints 5-tone settings with known values and checks what lands where on a recording sheet. Each
 * test starts from default data, overwrites a few fields, passes the sheet to a print function and
 * then looks the results up by label, by line number or by position. The lines are compared whole,
 * padding included, so a change of column width fails here too.
 */
#include "fivetone/FiveToneListing.h"

#include "model/DefaultData.h"
#include "support/RecordingSheet.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

using Strings = RecordingSheet::Strings;

TEST(FiveToneListingTest, PrintsTheCommonSettingsAboveTheToneTable) {
    for (const bool isPortable : {false, true}) {
        RadioData data = MakeDefaultData(VariantOf(isPortable, true));
        // The bits are printed lowest first, so 0b10010 comes out as 0 1 0 0 1 under digits 1 to
        // 5.
        data.FiveToneCommonSection.CompareDigit = 0b10010;
        data.FiveToneTable.Sets[kUserToneSet].GapTime = 1275;
        RecordingSheet sheet;
        PrintFiveToneCommon(data, sheet.Out());

        EXPECT_EQ(sheet.Pages, 1);
        EXPECT_EQ(sheet.After("Lead In Delay (s)").Text, "0.40");
        EXPECT_EQ(sheet.After("Monitor SW").Text, "3");
        EXPECT_EQ(sheet.Line(7), (Strings{"1", "2", "3", "4", "5", "Call Encode Tone No.", "0"}));
        EXPECT_EQ(sheet.Line(9), (Strings{"Compare Digit", "0", "1", "0", "0", "1"}));
        EXPECT_EQ(sheet.Find("5-Tone Table").At, sheet.At(0, 19));
        EXPECT_EQ(sheet.Line(20), (Strings{"ZVEI1", "CCIR", "EEA", "EIA", "NATEL/USER"}));
        EXPECT_EQ(sheet.Line(23), (Strings{"Tone 1 (Hz)", " 1060", " 1124", " 1124", "  740", "  631"}));
        EXPECT_EQ(sheet.Line(39), (Strings{"Gap Time (ms)", " 255", " 150", "  60", "  45", "1275"}));
    }
}

TEST(FiveToneListingTest, PrintsBothCodeListsOnOnePage) {
    RadioData data = MakeDefaultData(kVariants[0]);
    // Index 7 is the row titled Encode 8, and the last field, 0b00101, fills its five final
    // columns as 1 0 1 0 0.
    data.FiveToneEncodeList[7] = {{"12E45", MakeRadioText("BASE")}, 2, 1, 0, 0b00101};
    data.FiveToneDecodeList[6].Code = "99   ";
    RecordingSheet sheet;
    PrintFiveToneCodes(data, sheet.Out());

    EXPECT_EQ(sheet.Pages, 1);
    EXPECT_EQ(sheet.Find("5-Tone Encode").At, sheet.At(0, 0));
    EXPECT_EQ(sheet.Line(10), (Strings{"Encode 8", "12E45", "BASE    ", "2", "1", "0", "1", "0", "1", "0", "0"}));
    EXPECT_EQ(sheet.Find("5-Tone Decode").At, sheet.At(0, 13));
    EXPECT_EQ(sheet.Line(14), (Strings{"Code", "Tag", "Beep", "Beep", "LED", "PTT"}));
    EXPECT_EQ(sheet.Line(15), (Strings{"Tone", "Mode", "Blink"}));
    EXPECT_EQ(sheet.Line(22), (Strings{"KILL", "99   ", "        ", "7", "3", "0", "0"}));
}

} // namespace
} // namespace tl58
