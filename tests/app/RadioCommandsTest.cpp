/*
 * Runs the read and send commands against the radio on Bench, while a DialogUser presses the named
 * buttons in the dialogs. Its callback comes before the press, so it can type what the button then
 * confirms, note the status line or change the radio. It must exist before trigger(), as the
 * results are checked right after that returns.
 */
#include "support/DialogUser.h"
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QLineEdit>

namespace tl58 {
namespace {

using RadioCommandsTest = MainWindowFixture;

// Empty for a dialog without the label.
QString Status(const QWidget& dialog) {
    const auto* line = dialog.findChild<QLabel*>("status1");
    return line != nullptr ? line->text() : QString();
}

TEST_F(RadioCommandsTest, AReadReplacesTheDataWithoutAskingOnceThePasswordIsRight) {
    Bench.Radio.Memory = MakeDefaultFile(kVariants[2]);
    std::ranges::copy(MakeRadioText("AB"), &Bench.Radio.Memory[0x22]);
    Start();
    // Marks the data as modified, so a question about losing it could be expected; none may come.
    Work.Edit();
    QString password = "no", lastStatus;
    const DialogUser user({"Start", "OK"}, [&](QWidget& dialog, const QString&) {
        lastStatus = Status(dialog);
        if (dialog.windowTitle() == "Password")
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), password);
    });
    Command("&Read from Radio").trigger();
    EXPECT_EQ(Desk.Messages, QStringList{"Password mismatched!"});
    EXPECT_FALSE(Work.Data().IsPortable);

    // The callback holds the variable by reference, so the same user now types this. Lower case
    // matches the stored "AB".
    password = "ab";
    Command("&Read from Radio").trigger();
    EXPECT_EQ(lastStatus, "Upload is completed");
    EXPECT_EQ(Window->findChild<QLabel*>("model")->text(), "QM-817B(UHF)");
    EXPECT_EQ(Window->findChild<QLabel*>("file")->text(), "");
    EXPECT_EQ(Desk.Questions, QStringList());
    EXPECT_FALSE(Bench.IsOpen());
    EXPECT_EQ(Bench.LineResets, 4);
}

TEST_F(RadioCommandsTest, EscEndsAReadFromASilentRadioAndChangesNothing) {
    Bench.Faults[2000] = Fault::Silence;
    Start();
    Work.Edit().ChannelGroupModel.ZoneNames[0] = MakeRadioText("MINE");
    const DialogUser user({"Start"}, [](QWidget& dialog, const QString&) {
        // Delayed, as Start must be pressed first; the timer dies with the dialog.
        QTimer::singleShot(400, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    });
    Command("&Read from Radio").trigger();
    EXPECT_EQ(ToString(Work.Data().ChannelGroupModel.ZoneNames[0]), "MINE    ");
    EXPECT_TRUE(Work.DataModified());
}

TEST_F(RadioCommandsTest, AnErrorStaysOnTheStatusLineUntilOk) {
    Bench.Radio.BadPage = 5;
    Start();
    QString lastStatus;
    const DialogUser user({"Start", "OK"}, [&](QWidget& dialog, const QString&) { lastStatus = Status(dialog); });
    Command("&Send to Radio").trigger();
    EXPECT_EQ(lastStatus, " Download Error!");
}

TEST_F(RadioCommandsTest, ProductionGoesOnWithTheNextRadioAndTheNextNumber) {
    Work.ServiceMode = true;
    Start();
    std::vector<int> numbers;
    const DialogUser user({"Start", "Continue", "Next Radio"}, [&](QWidget& dialog, const QString& button) {
        if (button == "Continue" && numbers.empty()) {
            auto* digits = dialog.findChild<QLineEdit*>();
            digits->selectAll();
            // The letter is dropped, which leaves 41.
            QTest::keyClicks(digits, "4a1");
        } else if (button == "Next Radio") {
            // The last byte holds two decimal digits, so 41 is 0x41. A fresh memory then proves
            // that 42 is written to the next radio, and 43 is left in the window.
            numbers.push_back(Bench.Radio.Memory.back());
            Bench.Radio.Memory = MakeDefaultFile(kVariants[0]);
            if (numbers.size() == 2)
                dialog.close();
        }
    });
    Command("&Send to Radio").trigger();
    EXPECT_EQ(numbers, (std::vector{0x41, 0x42}));
    EXPECT_EQ(Window->findChild<QLineEdit*>("serialNumber")->text(), "0N010043");
}

} // namespace
} // namespace tl58
