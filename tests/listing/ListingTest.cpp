/*
 * Checks the arithmetic of the printed listing by drawing on a sheet that records where each text
 * and frame lands.
 */
#include "listing/Listing.h"

#include "support/RecordingSheet.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

TEST(Listing, LayoutFollowsTheFont) {
    RecordingSheet sheet;
    sheet.Layout = PrintLayout(12, 36, 1000);
    EXPECT_EQ(sheet.Layout.Gap, 6);
    EXPECT_EQ(sheet.Layout.LineHeight, 48);

    LinePrinter out = sheet.Out().Indented(55);
    out.Block("Heading", 50, 2);
    out.Advance();
    out.LabelRow(8, "Label", 26, 44, "Value");
    out.TableRow({8, 18, 33}, {"One", "Two"});

    // The indented edge is at 708 and a unit is 12 wide, so column 26 starts at 708 + 312 = 1020.
    // Each line is 48 further down.
    EXPECT_EQ(sheet.Find("Heading").At, (Place{708, 102}));
    EXPECT_EQ(sheet.Find("Heading").Frame, (Rect{708, 82, 1308, 203}));
    EXPECT_EQ(sheet.Find("Label").At, (Place{804, 150}));
    EXPECT_EQ(sheet.Find("Value").At, (Place{1020, 150}));
    EXPECT_EQ(sheet.Find("Value").Frame, (Rect{1020, 150, 1236, 178}));
    EXPECT_EQ(sheet.Find("Two").Frame, (Rect{924, 198, 1104, 246}));
}

TEST(Listing, ShrinksOnlyWhatIsTooLargeAndByItsWorseDirection) {
    const PrintLayout layout(10, 36, 1000);
    const auto scale = [&](int units, int lines) {
        return ScaleToFit([=](const LinePrinter& out) { out.Frame(0, units, lines); }, layout, 1000);
    };
    EXPECT_EQ(scale(95, 18), 1.0);
    // The width is about twice the room here. Below, the height is about four times too large and
    // decides the scale.
    EXPECT_NEAR(scale(196, 20), 0.5, 0.005);
    EXPECT_NEAR(scale(196, 81), 0.25, 0.005);
}

} // namespace
} // namespace tl58
