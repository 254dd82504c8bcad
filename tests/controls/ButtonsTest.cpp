/*
 * Checks how a repeating arrow button and two combo boxes answer mouse, keys and wheel. The arrow
 * steps an integer bound to it while it is held and reports steps, clicks and Enter by separate
 * signals; signal spies count these, and waiting on them runs the event loop that the repeat
 * needs.
 */
#include "controls/Buttons.h"
#include "controls/ComboBoxes.h"
#include "support/ShownWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>

namespace tl58 {
namespace {

struct RepeatButton : testing::Test {
    int first = 10;
    ShownWindow window;
    CRepeatButton& arrow = window.Add<CRepeatButton>(Qt::LeftArrow);
    QSignalSpy steps{&arrow, &CRepeatButton::RepeatStep};
    QSignalSpy clicks{&arrow, &CRepeatButton::clicked};

    RepeatButton() { arrow.Bind(first, -7, 0, 626); }
};

TEST_F(RepeatButton, AShortClickAndEnterLeaveTheStepToThePage) {
    const QSignalSpy enters(&arrow, &CRepeatButton::ButtonEnter);
    QTest::mouseClick(&arrow, Qt::LeftButton);
    QTest::keyClick(&arrow, Qt::Key_Return);
    EXPECT_FALSE(steps.wait(250));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(enters.count(), 1);
}

TEST_F(RepeatButton, StepsWithinItsLimitsWhileHeldAndClicksWhereverReleased) {
    QTest::mousePress(&arrow, Qt::LeftButton);
    // From 10 by -7: 3, then -4 is held at the lower limit 0, where steps are still reported.
    for (const int expected : {3, 0, 0}) {
        ASSERT_TRUE(steps.wait());
        EXPECT_EQ(first, expected);
    }
    // Outside the button, where a plain Qt button would not report a click.
    QTest::mouseRelease(&arrow, Qt::LeftButton, {}, {-5, -5});
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(RepeatButton, StopsWhenTheReleaseCannotArrive) {
    QTest::mousePress(&arrow, Qt::LeftButton);
    // Losing the focus has to end the repeat, as no release may follow.
    window.Elsewhere->setFocus();
    EXPECT_FALSE(steps.wait(250));
    EXPECT_FALSE(arrow.isDown());
    QTest::mouseRelease(&arrow, Qt::LeftButton);
}

TEST(ComboBoxes, EnterOpensAndClosesTheList) {
    ShownWindow window;
    auto& combo = window.Add<CEnterComboBox>();
    combo.addItems({"COM 1", "COM 2"});
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_TRUE(combo.view()->isVisible());
    QTest::keyClick(combo.view(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo.view()->isVisible(); }));
}

TEST(ComboBoxes, NeitherLettersNorTheWheelChangeTheModel) {
    ShownWindow window;
    auto& combo = window.Add<CNoLetterComboBox>();
    combo.addItems({"Portable", "Mobile"});
    combo.SetLetterKeys(false);
    // Letter search would otherwise pick "Mobile" for M, and one wheel notch down the next item;
    // the Down key must still work.
    QTest::keyClick(&combo, Qt::Key_M);
    QWheelEvent wheel({1, 1}, {1, 1}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    EXPECT_EQ(combo.currentIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
}

} // namespace
} // namespace tl58
