/*
 * Checks where a picture lands on the paper for each scale, by comparing the computed rectangle
 * with a table of cases.
 */
#include "platform/DibPrinter.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

TEST(DibPrinter, PlacesThePictureByItsScaleAndKeepsItOnThePaper) {
    using Scale = CDibPrinter::Scale;
    const QImage picture(600, 400, QImage::Format_RGB32);
    // Six times 600 x 400, less 50 each way, is 3550 x 2350. Paper 1825 wide leaves 1775, half of
    // that, so the height halves to 1175.
    const struct {
        CDibPrinter::Scale Scale;
        QSize Area;
        QRect Target;
    } cases[] = {
        {Scale::SixTimes, {4800, 6800}, {50, 50, 3550, 2350}}, {Scale::SixTimes, {1825, 6800}, {50, 50, 1775, 1175}},
        {Scale::SixTimes, {4800, 1225}, {50, 50, 1775, 1175}}, {Scale::FitWidth, {4800, 6800}, {0, 0, 4800, 3200}},
        {Scale::FitHeight, {6800, 4000}, {0, 0, 6000, 4000}},  {Scale::WholePage, {4800, 6800}, {0, 0, 4800, 6800}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CDibPrinter(picture, test.Scale).CalcTargetRect(test.Area), test.Target) << &test - cases;
}

} // namespace
} // namespace tl58
