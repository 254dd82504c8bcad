/*
 * Prints the special settings of a mobile after another text and checks that they begin on a new
 * page, with port values shown as they are and zones and groups counted from 1.
 */
#include "pages/options/MobileSpecialListing.h"

#include "support/FullRadio.h"
#include "support/RecordingSheet.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

TEST(MobileSpecialListingTest, PrintsOnAPageOfItsOwn) {
    RadioData data = MakeFullRadio(kVariants[0]);
    data.CommonSection.AccPort6Input = 200;
    data.CommonSection.GroupSwitchZone = 1;
    data.CommonSection.GroupSwitchGroups[15] = 10;
    RecordingSheet sheet;
    sheet.Out().Text(0, "the listing before it");
    PrintMobileSpecial(data, sheet.Out());

    EXPECT_EQ(sheet.Pages, 2);
    EXPECT_EQ(sheet.Find("Miscellaneous").At, sheet.At(0, 0, 1));
    EXPECT_EQ(sheet.Find("DSUB-15 Group Switch Table").At, sheet.At(55, 0, 1));
    EXPECT_EQ(sheet.Line(1, 1), (RecordingSheet::Strings{"Ext. Mic Sense", "80", "Zone", "Zone  2"}));
    EXPECT_EQ(sheet.After("ACC6 Input").Text, "200");
    EXPECT_EQ(sheet.After("Position 15").Text, "None");
    // Positions and groups are both stored from 0, so index 15 holding 10 prints as Grp 11 at
    // position 16.
    EXPECT_EQ(sheet.After("Position 16").Text, "Grp 11");
}

} // namespace
} // namespace tl58
