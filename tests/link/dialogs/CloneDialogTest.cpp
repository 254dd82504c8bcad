/*
 * Drives the clone dialog with synthetic key presses while a simulated cable plays the radio and a
 * scripted desktop stands in for the real one. Each dialog borrows the fixture's workspace and
 * cable ends, so what a transfer changes there outlives the dialog and can be checked after it.
 * Keys go to whichever widget has the focus, so a dialog must be shown and active before the first
 * press, and the tests then wait for button captions to learn how far the transfer has come.
 */
#include "link/dialogs/CloneDialog.h"
#include "support/DialogUser.h"
#include "support/ScriptedDesktop.h"
#include "support/SimulatedCable.h"
#include "workspace/Workspace.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl58 {
namespace {

struct CloneDialogTest : testing::Test {
    ScriptedDesktop Desk;
    Workspace Work{Desk};
    SimulatedCable Bench;

    static void Show(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // As the keyboard alone would.
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    static QString Status(const QDialog& dialog) { return dialog.findChild<QLabel*>("status1")->text(); }
};

// Only Space on the focused button, or a click, presses it: an Enter meant for another window must not write a radio.
TEST_F(CloneDialogTest, EnterPressesNothingAndEscDoesNothingUntilTheTransferRuns) {
    for (const auto caller : {CCloneDialog::Caller::MainWindow, CCloneDialog::Caller::RomEditor}) {
        for (const Direction direction : {Direction::Read, Direction::Send}) {
            SCOPED_TRACE(testing::Message()
                         << "direction " << static_cast<int>(direction) << ", caller " << static_cast<int>(caller));
            Desk.Beeps = 0;
            CCloneDialog dialog(Work, Bench.Ends(), direction, nullptr, caller);
            Show(dialog);
            if (auto* onlyOneBlock = dialog.findChild<QCheckBox*>())
                onlyOneBlock->setChecked(true); // which shows the block's edit too
            // Counted after ticking the box, so a beep that came from setting up the dialog is not
            // blamed on the keys pressed next.
            const int beeps = Desk.Beeps;
            PressOnEveryControl(dialog, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(VisibleButton(dialog, "Start"), nullptr);
            EXPECT_EQ(Desk.Beeps, beeps);
            EXPECT_TRUE(Bench.Wire.empty());
        }
    }

    CCloneDialog dialog(Work, Bench.Ends(), Direction::Read, nullptr);
    Show(dialog);
    Press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return VisibleButton(dialog, "OK") != nullptr; }));
    EXPECT_EQ(Status(dialog), "Upload is completed");
    Press(Qt::Key_Return);
    ASSERT_TRUE(dialog.isVisible());
    Press(Qt::Key_Space);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CloneDialogTest, EnterConfirmsTheSerialNumberOfEachRadioInProduction) {
    Work.ServiceMode = true;
    CCloneDialog dialog(Work, Bench.Ends(), Direction::Send, nullptr);
    Show(dialog);
    for (const bool inTheEdit : {true, false}) {
        SCOPED_TRACE(inTheEdit ? "Enter in the number's edit" : "Enter on Continue");
        QTimer technician;
        // The prompt for the number opens during the transfer, so a timer answers it from the
        // event loop, whether or not the key press that starts the transfer has returned. It stops
        // itself before pressing Enter, so it answers once per radio.
        technician.callOnTimeout([&] {
            if (VisibleButton(dialog, "Continue") == nullptr)
                return;
            technician.stop();
            auto* digits = dialog.findChild<QLineEdit*>();
            if (inTheEdit) {
                digits->selectAll();
                QTest::keyClicks(digits, "7");
            }
            QTest::keyClick(inTheEdit ? digits : QApplication::focusWidget(), Qt::Key_Return);
        });
        technician.start(20);
        Press(Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return VisibleButton(dialog, "Next Radio") != nullptr; }));
        EXPECT_FALSE(technician.isActive());
        EXPECT_EQ(Status(dialog), "Download is completed");
        Press(Qt::Key_Return);
        EXPECT_EQ(VisibleButton(dialog, "Start"), nullptr);
        Press(Qt::Key_Space);
        EXPECT_NE(VisibleButton(dialog, "Start"), nullptr);
    }
    // Typing 7 numbers the first radio 0007, the second takes the proposed 0008 as it stands, and
    // 0009 is kept for the next. The first four characters are the part before the counted digits.
    EXPECT_EQ(Work.ProductionSerial.substr(4), "0009");
}

} // namespace
} // namespace tl58
