/*
 * Tests the program from the main window down, in two ways. The first enters values in the grid
 * pages, sends or saves them and checks what comes back from the radio or the file. The second
 * walks the pages and dialogs with random clicks and keys, then saves after each visit and
 * compares the channel frequencies with the reloaded file. In both, the page is looked up again
 * for each action, because an action can replace it.
 */
#include "platform/Files.h"
#include "support/DialogUser.h"
#include "support/FullRadio.h"
#include "support/GridDriver.h"
#include "support/MainWindowFixture.h"
#include "support/SavedFile.h"

#include <QAbstractItemView>

#include <random>

namespace tl58 {
namespace {

class WholeProgramTest : public MainWindowFixture, public testing::WithParamInterface<int> {
protected:
    // A driver should not be kept across a step that opens or closes a sub page, as it is bound to
    // the page current at the call. If that page is no GridPage, the reference cast throws
    // std::bad_cast.
    GridDriver Grid() { return GridDriver(dynamic_cast<GridPage&>(*Window->Tabs().Page())); }
    GridDriver Tab(const QString& menuText) {
        Command(menuText).trigger();
        return Grid();
    }
    void StartWithModel() {
        Start();
        Window->OnModelChanged(GetParam());
        WaitForTabs();
    }
};

TEST_P(WholeProgramTest, ASystemEnteredOnThePagesComesBackFromTheRadio) {
    constexpr auto kRxCode = "Decode CTCSS/DCS setting";
    StartWithModel();
    // Just the receive side is typed. The list entries below expect the transmit side 5 MHz
    // higher, 461.0125 giving 466.01250, and 462.013 moved to 462.01500.
    for (const auto& [column, frequency] : {std::pair{2, "461.0125"}, {3, "462.013"}}) {
        Tab("&RF Ch. List").Pick("", column, "Enable");
        Grid().Enter("Mobile Rx", column, frequency);
        Grid().Pick("Ch. Space", column, "Narrow");
    }
    const QString second = "  2   466.01250 461.01250 Narrow", third = "  3   467.01500 462.01500 Narrow";

    Tab("&ZONE").Pick("", 2, "Enable");
    Grid().Enter("Number of Groups", 2, "2");
    Grid().Pick("Zone format", 2, "LTR");
    Grid().Enter("Alias", 2, "harbour");
    Grid().Click("Repeaters", 2);
    Grid().Pick("Channel #", 4, second);
    Grid().Press("Close");
    Grid().Pick("Home Channel Number", 2, " 4");
    Grid().Click("Groups", 2);
    Grid().Pick("", 2, "Enable");
    Grid().Enter("TX ID", 2, "47");
    Grid().Press("Close");
    Grid().Click("Groups", 1);
    Grid().Pick("RF Channel #", 1, third);
    Grid().Pick("Sub Audible Signaling (Rx)", 1, "CTCSS");
    Grid().Pick(kRxCode, 1, "100.0");

    Bench.Radio.Memory = MakeDefaultFile(kVariants[GetParam()]);
    {
        const DialogUser user({"Start", "OK"});
        Command("&Send to Radio").trigger();
        // The parameters are 0 and 2, so variant 1 always differs from the one sent. Changing to
        // it before the read means the values checked below must come from the radio.
        Work.ChangeModel(kVariants[1]);
        Command("&Read from Radio").trigger();
    }
    WaitForTabs();
    ASSERT_EQ(Desk.Messages, QStringList());

    EXPECT_EQ(Tab("&ZONE").Text("Alias", 2), "HARBOUR ");
    EXPECT_EQ(Grid().Text("Zone format", 2) + Grid().Text("Home Channel Number", 2), "LTR 4");
    Grid().Click("Repeaters", 2);
    EXPECT_EQ(Grid().Text("Tx Freq", 4) + Grid().Text("Dispatch", 4), "466.01250Enable");
    Grid().Press("Close");
    Grid().Click("Groups", 2);
    // Only TX ID was entered; RX ID is expected to have followed it.
    EXPECT_EQ(Grid().Text("TX ID", 2) + Grid().Text("RX ID", 2), "4747");
    Grid().Press("Close");
    Grid().Click("Groups", 1);
    EXPECT_EQ(Grid().Text("Rx Frequency", 1), "462.01500");
    EXPECT_EQ(Grid().Text(kRxCode, 1) + Grid().Text("Encode CTCSS/DCS setting", 1), "100.0 67.0");
}

TEST_P(WholeProgramTest, TypingThatIsUnderWayReachesACommandAndTheCloseBox) {
    StartWithModel();
    Tab("&RF Ch. List").Type("Mobile Tx", 1, "455.5");
    Desk.FileNames = {"typed"};
    Command("&Save File").trigger();
    EXPECT_EQ(Loaded(ReadFile(Work.CurrentFileName()).value()).ChannelGroupModel.Channels[0].TxFrequency,
              FromMHz(455.5));

    Grid().Type("Mobile Tx", 1, "456");
    // The key goes to the widget with the focus, while the typed text is still uncommitted.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(Work.Data().ChannelGroupModel.Channels[0].TxFrequency, FromMHz(456));

    Tab("&RF Ch. List").Type("Mobile Tx", 1, "457");
    Desk.Answers = {Answer::Yes};
    Desk.FileNames = {"closed"};
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(Loaded(ReadFile(Work.CurrentFileName()).value()).ChannelGroupModel.Channels[0].TxFrequency, FromMHz(457));
}

INSTANTIATE_TEST_SUITE_P(, WholeProgramTest, testing::Values(0, 2));

// Clicks and keys at random, over every page and the dialogs behind them. The parameter is the seed.
class RandomWalkTest : public MainWindowFixture, public testing::WithParamInterface<int> {
protected:
    // The limit must not be zero. Steps made in dialogs draw from the same generator as those on
    // the pages, so a dialog shifts the numbers that later steps get.
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    // Every second seed starts from damaged data.
    void StartOnSomeData() {
        // Seeds 0 and 1 share variant 0, seeds 6 and 7 variant 3, and 8 starts over, so each
        // variant is walked both intact and damaged.
        FileBytes file = EncodeDataFile(MakeFullRadio(kVariants[GetParam() / 2 % 4]));
        const Byte hardware = file[kHardwareCodeAddress];
        // Odd seeds make 400 overwrites, by turns below 0xE00 and anywhere in the file; even seeds
        // make none. The hardware code is put back afterwards.
        for (int i = 0; i < GetParam() % 2 * 400; ++i)
            file[Below(i % 2 == 0 ? 0xE00 : file.size())] = static_cast<Byte>(Below(256));
        file[kHardwareCodeAddress] = hardware;
        ASSERT_TRUE(ReplaceFile("start.TLM", file));
        Work.ManufacturerMode = true;
        Start("start.TLM");
    }

    // Without a popup, draws 0 to 2 click, 3 to 7 press a key, and 8 or 9 type a character. An
    // open popup gets the input through its own focus widget, and 0 to 2 become key presses too.
    // If there is no focus widget, any draw is a click.
    void Step(QWidget& area) {
        constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab,       Qt::Key_Down,   Qt::Key_Down,
                                     Qt::Key_Up,     Qt::Key_Right,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape};
        constexpr std::string_view kCharacters = "00112345679.-aeZ#* ";
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* focus = popup != nullptr ? popup->focusWidget() : area.window()->focusWidget();
        if (const int what = Below(10); focus == nullptr || (what < 3 && popup == nullptr))
            ClickSomething(area);
        else if (what < 8)
            QTest::keyClick(focus, kKeys[Below(std::size(kKeys))]);
        else
            QTest::keyClick(focus, kCharacters[Below(kCharacters.size())]);
    }

    void ClickSomething(QWidget& area) {
        auto controls = area.findChildren<QWidget*>();
        controls.removeIf([](const QWidget* control) {
            return !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus;
        });
        if (controls.isEmpty())
            return;
        QWidget* control = controls[Below(controls.size())];
        control->setFocus(Qt::MouseFocusReason);
        // An item view receives its mouse events through the viewport.
        if (const auto* view = qobject_cast<QAbstractItemView*>(control))
            control = view->viewport();
        QTest::mouseClick(control, Qt::LeftButton, {}, {Below(control->width()), Below(control->height())});
    }

    void ExpectWhatIsSavedLoadsAgain() {
        Desk.FileNames = {"walk"};
        Command("&Save File").trigger();
        if (Work.DataModified())
            return; // a pre-write check has refused it
        const FileBytes file = ReadFile(Work.CurrentFileName()).value();
        // The & belongs to edited alone; loaded is a copy, so it outlives the temporary that
        // Loaded returns.
        const CChannelGroupModel &edited = Work.Data().ChannelGroupModel, loaded = Loaded(file).ChannelGroupModel;
        for (int i = 0; i < kChannelCount; ++i) {
            const CRfChannel &was = edited.Channels[i], &is = loaded.Channels[i];
            ASSERT_TRUE(!was.Programmed || (was.RxFrequency == is.RxFrequency && was.TxFrequency == is.TxFrequency))
                << i;
        }
    }

private:
    std::mt19937 m_random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomWalkTest, NothingCrashesAndWhatIsSavedLoadsAgain) {
    StartOnSomeData();
    QTimer inDialog;
    // A modal dialog run from within a step holds up the loop below, but its own event loop keeps
    // the timer firing, so the walk goes on inside it. The 1 in 60 chance of a close gets it out
    // of dialogs that random input doesn't end.
    inDialog.callOnTimeout([this] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            Below(60) == 0 ? void(dialog->close()) : Step(*dialog);
    });
    inDialog.start(1);

    const int zoneSubPages = static_cast<int>(ZoneSubPage::ConvGroupAdvanced) + 1;
    const int tabs = static_cast<int>(PageTable().size());
    for (int visit = 0; visit < tabs + zoneSubPages; ++visit) {
        Window->Tabs().SelectTab(visit < tabs ? PageTable()[visit].Tab : "Zone");
        // Visits past the page table stay on the Zone tab and count through its sub pages from 0.
        // Sub page and zone must be set before ShowTabPage, which shows the page they select.
        if (visit >= tabs) {
            Work.Memory().SubPage = static_cast<ZoneSubPage>(visit - tabs);
            Work.Memory().Zone = Below(kZoneCount);
            Window->Tabs().ShowTabPage();
        }
        for (int step = 0; step < 200; ++step) {
            if (!Window->isActiveWindow() && QApplication::activePopupWidget() == nullptr)
                Activate();
            Step(*Window->Tabs().Page());
            // Deferred deletions wait for control to return to the event loop, which this loop
            // doesn't do. Sending them here keeps discarded widgets from piling up between steps.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (step % 20 == 0)
                QCoreApplication::processEvents();
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        WaitForTabs();
        ExpectWhatIsSavedLoadsAgain();
    }
}

// An unset variable counts as 0, which leaves seeds 0 to 7: four variants, each intact and
// damaged. A value of 100 runs seeds 0 to 107.
INSTANTIATE_TEST_SUITE_P(, RandomWalkTest, testing::Range(0, qEnvironmentVariableIntValue("TL58_WALKS") + 8));

} // namespace
} // namespace tl58
