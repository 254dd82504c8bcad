/*
 * Opens the block editor on several memory layouts and checks its heading and its arrows. The
 * layout is written into the workspace's configuration for the chosen model before the editor is
 * built, and the heading then tells which block is shown. The first test covers both ends of the
 * block range; the second uses real pointer and key input to check that nothing shifts while
 * stepping, and runs only by hand.
 */
#include "service/RomEditDialog.h"
#include "controls/Buttons.h"
#include "support/ByHand.h"
#include "support/ScriptedDesktop.h"
#include "support/SimulatedCable.h"
#include "workspace/Workspace.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace tl58 {
namespace {

// Only the small layout ends at its block count.
TEST(RomEditDialogTest, BrowsesTheBlocksOfTheLayoutInUse) {
    const struct {
        int Variant;
        std::uint32_t FlashStart;
        int EepromEnd;
        const char* LastTitle;
    } cases[] = {
        {0, kMobileFlashStart, 127, "Block 100H of 100H"},
        {0, 0x1B400, 127, "Block 100H of 100H"},
        {2, 0x1A500, 127, "Block B0H of B0H"},
        {0, 0x1DC00, 63, "Block 38H of 38H"},
        {2, 0x1DC00, 63, "Block 38H of 38H"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << test.Variant << ", flash at " << std::hex << test.FlashStart);
        ScriptedDesktop desk;
        Workspace work(desk);
        work.ChangeModel(kVariants[test.Variant]);
        // A reference into the workspace itself, so the assignments below change the configuration
        // that the editor is given, not a copy.
        MemoryLayout& layout = (kVariants[test.Variant].IsPortable ? work.PortableConfig : work.MobileConfig).Layout;
        layout = FindLayout(test.FlashStart).value();
        layout.EepromEnd = test.EepromEnd;
        SimulatedCable bench;
        QWidget owner;
        // The owner deletes the editor at the end of the pass. It is declared after the workspace
        // and the cable, so it goes first and the editor never outlives them.
        auto* editor = new CRomEditDialog(
            work, bench.Ends(), [] { return true; }, &owner);
        const QLabel& title = *editor->findChild<QLabel*>();
        const auto shown = [&title] { return title.text().toStdString(); };

        // Block 200H is past the end of each layout here, so the editor must stop at its last
        // block, and the click that follows must not step beyond it.
        editor->ShowBlock(0x200);
        EXPECT_EQ(shown(), test.LastTitle);
        QTest::mouseClick(editor->findChildren<CRepeatButton*>().back(), Qt::LeftButton); // the one to the right
        EXPECT_EQ(shown(), test.LastTitle);
        editor->ShowBlock(-1);
        // The first ten characters end before the last block's number, which differs between
        // layouts.
        EXPECT_EQ(shown().substr(0, 10), "Block 00H ");
    }
}

// The editor opens as wide as the widest heading of its layout needs: stepping, by a click on an arrow, by holding it
// down, by keys and through every block, neither resizes the window nor moves the arrows under the pointer.
TEST(RomEditDialogTest, NothingMovesAsTheBlocksStepByHand) {
    SKIP_UNLESS_BY_HAND();
    // The mobile's and the portable's layouts, and the small one.
    const struct {
        int Variant;
        std::uint32_t FlashStart;
        int EepromEnd;
    } cases[] = {{0, kMobileFlashStart, 127}, {2, 0x1A500, 127}, {0, 0x1DC00, 63}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << test.Variant << ", flash at " << std::hex << test.FlashStart);
        ScriptedDesktop desk;
        Workspace work(desk);
        work.ChangeModel(kVariants[test.Variant]);
        MemoryLayout& layout = (kVariants[test.Variant].IsPortable ? work.PortableConfig : work.MobileConfig).Layout;
        layout = FindLayout(test.FlashStart).value();
        layout.EepromEnd = test.EepromEnd;
        SimulatedCable bench;
        QWidget owner;
        auto* editor = new CRomEditDialog(
            work, bench.Ends(), [] { return true; }, &owner);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        const QLabel& title = *editor->findChild<QLabel*>();
        const QList<CRepeatButton*> arrows = editor->findChildren<CRepeatButton*>();
        ASSERT_EQ(arrows.size(), 2);
        CRepeatButton& next = *arrows.back();
        // One string holds the window's place and size and both arrows' places, so a single
        // comparison covers them all and a failure shows which moved.
        const auto where = [&] {
            const QRect window = editor->windowHandle()->geometry();
            const QPoint left = arrows.front()->mapTo(editor, QPoint());
            const QPoint right = next.mapTo(editor, QPoint());
            return QString("window %1 x %2 at %3, %4; arrows at %5, %6 and %7, %8")
                .arg(window.width())
                .arg(window.height())
                .arg(window.x())
                .arg(window.y())
                .arg(left.x())
                .arg(left.y())
                .arg(right.x())
                .arg(right.y())
                .toStdString();
        };
        const auto opened = where();
        const auto expectStill = [&](const char* how) {
            QTest::qWait(20); // for the window manager's answer to a resize
            EXPECT_EQ(where(), opened) << how << ", at " << title.text().toStdString();
        };

        for (int click = 0; click < 3; ++click) {
            ByHand::Click(next, next.rect().center());
            expectStill("by a click");
        }
        // Takes the two hex digits after "Block ", so "Block 1AH" gives 26. It holds only below
        // block 100H, whose third digit would be cut off; the few steps made here stay far below
        // that.
        const auto shownBlock = [&title] { return title.text().mid(6, 2).toInt(nullptr, 16); };
        const int held = shownBlock();
        ByHand::MoveTo(next, next.rect().center());
        ByHand::Press();
        QTest::qWait(1500);
        expectStill("while the arrow is held down");
        ByHand::Release();
        EXPECT_GT(shownBlock(), held + 2) << "the held arrow did not repeat";
        next.setFocus();
        ByHand::Keys({"space", "space", "Return", "Return"});
        expectStill("by keys");
        // Layouts that end before 100H stay on their last block for the rest of the loop.
        for (int block = 0; block <= 0x100; ++block) {
            editor->ShowBlock(block);
            // Lets a pending resize or new layout take effect, or the check would still see the
            // old places.
            QCoreApplication::processEvents();
            ASSERT_EQ(where(), opened) << title.text().toStdString();
            // A fixed window could hide a heading that no longer fits, so each label must also be
            // as wide as its text asks.
            for (const QLabel* label : editor->findChildren<QLabel*>())
                ASSERT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString() << " is cut";
        }
        expectStill("through every block");
        delete editor;
    }
}

} // namespace
} // namespace tl58
