#include "service/RomEditDialog.h"
#include "controls/Buttons.h"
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
        MemoryLayout& layout = (kVariants[test.Variant].IsPortable ? work.PortableConfig : work.MobileConfig).Layout;
        layout = FindLayout(test.FlashStart).value();
        layout.EepromEnd = test.EepromEnd;
        SimulatedCable bench;
        QWidget owner;
        auto* editor = new CRomEditDialog(
            work, bench.Ends(), [] { return true; }, &owner);
        const QLabel& title = *editor->findChild<QLabel*>();
        const auto shown = [&title] { return title.text().toStdString(); };

        editor->ShowBlock(0x200);
        EXPECT_EQ(shown(), test.LastTitle);
        QTest::mouseClick(editor->findChildren<CRepeatButton*>().back(), Qt::LeftButton); // the one to the right
        EXPECT_EQ(shown(), test.LastTitle);
        editor->ShowBlock(-1);
        EXPECT_EQ(shown().substr(0, 10), "Block 00H ");
    }
}

} // namespace
} // namespace tl58
