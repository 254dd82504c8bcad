/*
 * Shows the two service dialogs in turn on one shared desktop and cable, presses Return, Enter and
 * Escape on their controls, and expects each to stay open and idle.
 */
#include "service/AdjustmentRecoverDialog.h"
#include "service/AlignmentDialogs.h"
#include "support/DialogUser.h"
#include "support/ScriptedDesktop.h"
#include "support/SimulatedCable.h"
#include "workspace/Workspace.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace tl58 {
namespace {

TEST(ServiceDialogsTest, EnterAndEscStartNeitherAlignmentNorRecover) {
    ScriptedDesktop desk;
    Workspace work(desk);
    SimulatedCable bench;
    AlignedRadio radio;
    CAlignEntryDialog alignment(work, bench.Ends(), radio, nullptr);
    CAdjustmentRecoverDialog recover(work, bench.Ends(), nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&alignment, &recover}) {
        SCOPED_TRACE(dialog->findChild<QLabel*>("title")->text().toStdString());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        PressOnEveryControl(*dialog, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(VisibleButton(*dialog, "Start"), nullptr);
        EXPECT_EQ(desk.Beeps, 0);
        EXPECT_EQ(desk.Messages, QStringList());
        // PressOnEveryControl ends with a 300 ms wait, so bytes from a transfer that a key had
        // started would be on the wire by now.
        EXPECT_TRUE(bench.Wire.empty());
        dialog->close();
    }
}

} // namespace
} // namespace tl58
