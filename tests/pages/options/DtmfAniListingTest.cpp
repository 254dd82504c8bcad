/*
 * Prints the DTMF and ANI settings on a recording sheet and checks which texts stand on which line
 * and in which frame. The first test covers the layout for a mobile, the second how the keypad row
 * moves the table below it.
 */
#include "pages/options/DtmfAniListing.h"

#include "model/DefaultData.h"
#include "support/RecordingSheet.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

using Strings = RecordingSheet::Strings;

TEST(DtmfAniListing, LaysOutTheMobilesTwoColumns) {
    RadioData data = MakeDefaultData(kVariants[0]);
    // Index 9 is location 0, which is printed first. 0x2E 0xF0 means two digits, E for * and F for
    // #. In 0x2123 the 0x2000 switches decoding on and 123 is the code, printed as number 10.
    data.DialMemorySection.DialDigits[9] = {0x2E, 0xF0};
    data.DialMemorySection.PagingCodes[9] = 0x2123;
    RecordingSheet sheet;
    PrintDtmfAni(data, sheet.Out());

    EXPECT_EQ(sheet.Line(1), (Strings{"DTMF Monitor", "Enable", "Global Setting", "Calling Times", "  3"}));
    EXPECT_EQ(sheet.After("DTMF pause character code").Text, "D");
    EXPECT_EQ(sheet.After("DTMF Keypad").At, sheet.At(38, 6));
    EXPECT_EQ(sheet.Line(11), (Strings{"    0", "DIAL   0", "*#             ", "    6", "   ", "off"}));
    EXPECT_EQ(sheet.Line(15), (Strings{"    4", "DIAL   4", "               ", "   10", "123", "on"}));
    EXPECT_EQ(sheet.Find("Decoding").Frame, (Rect{sheet.X(103), sheet.Y(5), sheet.X(123), sheet.Y(6)}));
    EXPECT_EQ(sheet.Find("ANI Setting").Frame, (Rect{sheet.X(70), sheet.Y(17) - 20, sheet.X(130), sheet.Y(23) + 5}));
    EXPECT_EQ(sheet.Count("DTMF KeyPad") + sheet.Count("1st digit Delay"), 0);
}

TEST(DtmfAniListing, TheKeypadRowsDependOnTheRadio) {
    RecordingSheet otherMobile;
    PrintDtmfAni(RadioData(), otherMobile.Out());
    EXPECT_EQ(otherMobile.Find("DTMF KeyPad").At, otherMobile.At(8, 7));
    EXPECT_EQ(otherMobile.Find("Individual Dial Memory setting").At, otherMobile.At(0, 8));

    RecordingSheet portable;
    PrintDtmfAni(MakeDefaultData(kVariants[2]), portable.Out());
    EXPECT_EQ(portable.Count("DTMF Keypad"), 0);
    EXPECT_EQ(portable.Find("DTMF KeyPad").At, portable.At(8, 6));
    EXPECT_EQ(portable.Find("Individual Dial Memory setting").At, portable.At(0, 7));
    EXPECT_EQ(portable.Line(21), (Strings{"1st digit Delay", "500msec"}));
}

} // namespace
} // namespace tl58
