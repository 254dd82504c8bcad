#include "platform/Help.h"
#include "support/ScriptedDesktop.h"

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace tl58 {
namespace {

// Run at twice the scale on a 1366 x 768 screen too, where the window's usual size is larger than the screen.
TEST(HelpTest, TheHelpWindowFitsTheScreen) {
    ScriptedDesktop desk;
    QWidget owner;
    owner.show();
    ShowHelp(desk, owner, "five-tone");
    ASSERT_TRUE(desk.Messages.isEmpty()) << desk.Messages.front().toStdString();
    auto& window = *owner.findChild<QDialog*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height() << " on a screen of "
        << screen.width() << " x " << screen.height();
}

} // namespace
} // namespace tl58
