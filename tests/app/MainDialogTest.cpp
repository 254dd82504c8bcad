/*
 * Works the main window through its menus, keys and dialogs, then checks the labels, the files
 * written and the messages collected by Desk. Answers and file names are queued in Desk before the
 * command that will ask for them. Start opens the window on the fixture's Work, which a test may
 * prepare beforehand or change afterwards. File names are relative, so the files land in the
 * working directory.
 */
#include "controls/ScrollPage.h"
#include "model/DefaultData.h"
#include "platform/Files.h"
#include "platform/Help.h"
#include "platform/InstanceLock.h"
#include "platform/Text.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>

namespace tl58 {
namespace {

class MainDialogTest : public MainWindowFixture {
protected:
    QString Label(const char* name) { return Window->findChild<QLabel*>(name)->text(); }
    // The name is queued first, since the chooser asks for it while trigger() is still running.
    void Run(const QString& command, const QString& fileName) {
        Desk.FileNames = {fileName};
        Command(command).trigger();
    }
    // Goes through the menu like a user, so tabs and labels change along with the data. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void OpenPortable() {
        ASSERT_TRUE(ReplaceFile("hand.TLP", MakeDefaultFile(kVariants[3])));
        Run("&Open File", "hand.TLP");
    }
};

TEST_F(MainDialogTest, TabsAndLabelsFollowTheFileThatIsOpened) {
    Start();
    EXPECT_EQ(Label("file"), "File:DEFAULTU.TLM");
    EXPECT_EQ(Label("model"), "QM-5600-KS8J-70(UHF)");
    QTest::keyClick(&*Window, Qt::Key_F7);
    EXPECT_EQ(Window->Tabs().SelectedTab(), "DTMF ANI");

    OpenPortable();
    EXPECT_EQ(Label("file"), "File:hand.TLP");
    EXPECT_EQ(Label("model"), "QM-814B(VHF)");
    // A newly opened file brings back the first tab, although "DTMF ANI" was selected.
    EXPECT_EQ(Window->Tabs().SelectedTab(), "Global 1");
    // The same key leads to another page on the portable, whose "DTMF ANI" is reached through the
    // menu instead.
    QTest::keyClick(&*Window, Qt::Key_F7);
    EXPECT_EQ(Window->Tabs().SelectedTab(), "5-Tone");
    Command("&DTMF ANI").trigger();
    EXPECT_EQ(Window->Tabs().SelectedTab(), "DTMF ANI");
    EXPECT_FALSE(Command("&Mobile Special").isEnabled());
    EXPECT_EQ(Desk.Messages, QStringList());
}

TEST_F(MainDialogTest, AFileThatFailsAtStartLeavesTheBuiltInData) {
    Start("gone.TLM");
    EXPECT_EQ(Desk.Messages, QStringList{"Problem opening file\n    gone.TLM\n\n   Press any key"});
    EXPECT_EQ(Label("file"), "File:<NONE>");
    Run("&Save File", "new");
    // The failed load started from blank data, so equality with the whole default file shows that
    // the built-in data was put in its place.
    EXPECT_EQ(ReadFile("new.TLM"), MakeDefaultFile(kVariants[0]));
}

TEST_F(MainDialogTest, SaveCompletesTheNameAndRefusesTheOtherModels) {
    Start();
    // The dot in the folder's name must not pass for a suffix of "car".
    ASSERT_TRUE(QDir().mkdir("fleet.v2"));
    Run("&Save File", "fleet.v2/car");
    EXPECT_TRUE(QFile::exists("fleet.v2/car.TLM"));
    EXPECT_EQ(Label("file"), "File:car.TLM");

    // ".TLP" is a known suffix, but a mobile is loaded, so saving under it is refused. Opening
    // accepts both models' suffixes and turns down only the ".txt".
    Run("&Save File", "car.TLP");
    Run("&Open File", "notes.txt");
    EXPECT_FALSE(QFile::exists("car.TLP"));
    EXPECT_EQ(Desk.Messages, (QStringList{"Problem opening file\n    car.TLP\n\n   Press any key",
                                          "Problem opening file\n    notes.txt\n\n   Press any key"}));
}

// Yes closes the window only if the save succeeds. It fails here once with no file name queued and
// once with a folder that does not exist. No closes the window without a save, so the data still
// counts as modified.
TEST_F(MainDialogTest, TheWindowClosesOnlyWhenTheChangesAreSavedOrGivenUp) {
    const struct {
        Answer Given;
        std::deque<QString> FileNames;
        bool Closes;
        bool StaysModified;
    } cases[] = {
        {Answer::Cancel, {}, false, true},   {Answer::Yes, {}, false, true}, {Answer::Yes, {"no/folder"}, false, true},
        {Answer::Yes, {"car"}, true, false}, {Answer::No, {}, true, true},
    };
    for (const auto& test : cases) {
        Start();
        // Marked after Start, because loading data clears the flag.
        Work.Edit();
        Desk.Answers = {test.Given};
        Desk.FileNames = test.FileNames;
        Command("&Exit").trigger();
        EXPECT_EQ(Window->isVisible(), !test.Closes);
        EXPECT_EQ(Work.DataModified(), test.StaysModified);
    }
}

TEST_F(MainDialogTest, ChangesGivenUpForAnOpenThatFailsStillCount) {
    Start();
    Work.Edit();
    Desk.Answers = {Answer::No};
    Run("&Open File", "gone.TLM");
    // The failed load never reaches Replace, so the flag survives even though the user had agreed
    // to lose the changes.
    EXPECT_TRUE(Work.DataModified());
}

TEST_F(MainDialogTest, TheTabsAreLockedForAMomentAfterAModelChange) {
    Start();
    Window->OnModelChanged(2);
    EXPECT_EQ(Label("model"), "QM-817B(UHF)");
    // Both ways to another tab, the key and the menu command, have to be without effect during the
    // lock. The same key works once the lock has ended.
    QTest::keyClick(&*Window, Qt::Key_F3);
    Command("&ZONE").trigger();
    EXPECT_EQ(Window->Tabs().SelectedTab(), "Global 1");
    WaitForTabs();
    QTest::keyClick(&*Window, Qt::Key_F3);
    EXPECT_EQ(Window->Tabs().SelectedTab(), "Key Assignment");
}

TEST_F(MainDialogTest, ATypedSerialNumberIsCheckedFilledUpAndSaved) {
    // Set before the window is built, since the serial number field is enabled only with a
    // privilege.
    Work.ServiceMode = true;
    Start();
    Work.ProductionSerial = "0N010007";
    auto* field = Window->findChild<QLineEdit*>("serialNumber");
    field->setFocus();
    QTest::keyClicks(field, "1Xc2A3");
    // Characters that do not fit their place are dropped as they are typed, here X and A, and the
    // small c becomes a capital.
    EXPECT_EQ(field->text(), "1C23");
    // A number typed by hand discards the one that production mode had ready.
    EXPECT_EQ(Work.ProductionSerial, "");

    Run("&Save File", "car");
    const FileBytes file = ReadFile("car.TLM").value();
    // The number fills the last four bytes of the file. Only four of its characters were typed, so
    // the last two bytes are zero.
    EXPECT_EQ(FileBytes(file.end() - 4, file.end()), (FileBytes{0x11, 0x23, 0x00, 0x00}));
}

TEST_F(MainDialogTest, ConfigureWritesThePortAndKeepsEachFilesOwnLimits) {
    const auto choose = [this](int index, Qt::Key key) {
        OnNextDialog([=](QDialog& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentIndex(index);
            QTest::keyClick(&dialog, key);
            // Return need not close the dialog by itself. Without accept() it would then stay open
            // and trigger() would not return.
            if (dialog.isVisible())
                dialog.accept();
        });
        Command("&Configure").trigger();
    };
    // Bytes unlike any expected below, so that a value carried over from this file into TL58.CFG
    // would show.
    ASSERT_TRUE(ReplaceFile("RZ36.CFG", FileBytes(56, 0x01)));
    Work.ReadConfig();
    Start();

    choose(5, Qt::Key_Escape);
    // Escape discards the choice, although the list had already been moved to another entry.
    EXPECT_FALSE(QFile::exists("TL58.CFG"));

    // A new file has 16 bytes, the chosen index first, and then ten pairs of 255 and 0, which
    // makes 36 bytes.
    FileBytes expected{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0};
    for (int i = 0; i < 10; ++i)
        expected.insert(expected.end(), {255, 0});
    choose(2, Qt::Key_Return);
    EXPECT_EQ(ReadFile("TL58.CFG"), expected);

    expected[0] = 15;
    // The second write finds the file of 36 bytes and makes it longer: resize adds 14 zeros up to
    // 50, and three more pairs bring it to 56. Only the first of the old bytes changes.
    expected.resize(50);
    expected.insert(expected.end(), {255, 0, 255, 0, 255, 0});
    choose(15, Qt::Key_Return);
    EXPECT_EQ(ReadFile("TL58.CFG"), expected);

    // A folder of the same name makes the write fail. The file has to go first, or mkdir could not
    // take its name.
    ASSERT_TRUE(QFile::remove("TL58.CFG") && QDir().mkdir("TL58.CFG"));
    choose(1, Qt::Key_Return);
    EXPECT_EQ(Desk.Messages, QStringList{"Problem Saving file\n    TL58.CFG\n\n   Press any key"});
}

TEST_F(MainDialogTest, HelpOpensAtThePageAndHasATopicForEveryTab) {
    Start();
    for (const PageEntry& entry : PageTable()) {
        // The help window of the previous round may still be the active one, and the key is meant
        // for the main window.
        Activate();
        Window->Tabs().SelectTab(entry.Tab);
        QTest::keyClick(&*Window, Qt::Key_F1, Qt::ShiftModifier);
        const auto* browser = Window->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QString topic = HelpTopicOf(Window->Tabs().Page());
        EXPECT_EQ(browser->source().fragment(), topic) << entry.Tab;
        // The address could name a topic that the text does not have, so the anchor itself is
        // looked for too.
        EXPECT_TRUE(browser->toHtml().contains("name=\"" + topic + '"')) << entry.Tab;
    }
}

// A context-help click on a toolbar button opens the help at its command's topic.
TEST_F(MainDialogTest, EachToolbarButtonHasTheTopicOfItsCommand) {
    Start();
    auto* toolbar = Window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    QStringList topics;
    for (QAction* command : toolbar->actions()) {
        // Separators are actions as well, but they have no command and no topic.
        if (command->isSeparator())
            continue;
        const QWidget& button = *toolbar->widgetForAction(command);
        // The event is sent to the window and not to the button, so the window has to find the
        // button from this position, given in its own coordinates.
        const QPoint place = button.mapTo(&*Window, button.rect().center());
        QHelpEvent click(QEvent::WhatsThis, place, Window->mapToGlobal(place));
        QApplication::sendEvent(&*Window, &click);
        topics << Window->findChild<QTextBrowser*>()->source().fragment();
    }
    EXPECT_EQ(topics, (QStringList{"files", "files", "read", "send", "contents"}));
}

TEST_F(MainDialogTest, OnlyARunningCopyBlocksAStart) {
    // Qt expects a runtime directory that only its owner can use, so the working directory is
    // given those rights before it serves as one.
    QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::currentPath()));
    {
        // The first one made holds the lock. The block ends both, so that neither counts as a
        // running copy in the check that follows.
        InstanceLock first, second;
        EXPECT_FALSE(first.AnotherIsRunning());
        EXPECT_TRUE(second.AnotherIsRunning());
    }
    // The layout of a QLockFile: process number, program name, host name. No process has a number
    // this high, and the host must be this one, because only here can the process be looked up.
    const std::string crashed = "2000000000\ntl58\n" + FromQt(QSysInfo::machineHostName()) + "\n";
    ASSERT_TRUE(ReplaceFile("TL58_Mutex", FileBytes(crashed.begin(), crashed.end())));
    EXPECT_FALSE(InstanceLock().AnotherIsRunning());
}

// As the user reaches a control: a click opens a list, and an edit takes the focus.
TEST_F(MainDialogTest, ShiftF1OpensHelpAtTheFocusedControlOfBothRadiosAndF1OpensNothing) {
    Start();
    // Gives an empty string when the help window does not exist or is hidden, so comparing with ""
    // means that no help is shown.
    const auto helpShown = [this] {
        auto* window = Window->findChild<QDialog*>("helpWindow");
        return window && window->isVisible() ? window->findChild<QTextBrowser*>()->source().fragment() : QString();
    };
    for (const bool portable : {false, true}) {
        if (portable)
            OpenPortable();
        struct Case {
            const char *Tab, *Control, *Topic;
        } const cases[] = {{"Global 1", "Audible Sounds/Scan Beep", "global1"},
                           {"RF Ch. List", "Default Split/0", "channels"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Tab) + (portable ? " of the portable" : " of the mobile"));
            // Help left open by the previous case would make the check after the plain F1 fail.
            if (auto* help = Window->findChild<QDialog*>("helpWindow"))
                help->close();
            Activate();
            Window->Tabs().SelectTab(std::string_view(c.Tab));
            auto* control = Window->Tabs().Page()->findChild<QWidget*>(c.Control);
            ASSERT_NE(control, nullptr);
            control->setFocus();
            // The click leaves the list open, so the key has to work from inside the popup, and
            // the popup must be gone once the help is up.
            if (auto* list = qobject_cast<QComboBox*>(control))
                QTest::mouseClick(list, Qt::LeftButton);
            // Keys go to whatever has the focus now, which need not be `control` itself once a
            // list is open.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            EXPECT_EQ(helpShown(), "");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
            EXPECT_EQ(helpShown(), c.Topic);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
}

// A menu, opened by a click or by its Alt key, has the keys for the control behind it, whose help is the fallback.
TEST_F(MainDialogTest, ShiftF1InAnOpenMenuOpensHelpAtTheHighlightedEntryOrElseAtTheFocusedControl) {
    Start();
    // A click opens a menu with nothing highlighted, so the help falls back on the control. The
    // Alt key highlights the first entry and `Downs` counts on from there: 2 in the Radio menu is
    // the third entry, "alignment". Entries without a topic of their own also fall back.
    const struct Case {
        const char* Menu;
        bool ByItsKey; // which highlights the first entry
        int Downs;
        bool OpenSubmenu;
        const char* Topic; // or else that of the control
    } cases[] = {
        {"&Radio", false, 0, false, nullptr},
        {"&Radio", true, 0, false, "read"},
        {"&Radio", true, 1, false, "send"},
        {"&Radio", true, 2, false, "alignment"},
        {"&Radio", true, 3, false, "adjustment-recover"},
        {"&Files", true, 0, false, "files"},
        {"&Files", true, 2, false, "printing"},
        {"&Files", true, 2, true, "printing"},
        {"&Files", true, 3, false, "configuration"},
        {"&Files", true, 4, false, nullptr},
        {"&Help", false, 0, false, nullptr},
        {"&Help", true, 0, false, "contents"},
        {"&Help", true, 1, false, nullptr},
    };
    for (const bool portable : {false, true}) {
        if (portable)
            OpenPortable();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Menu << (c.ByItsKey ? " by its key, " : " by a click, ") << c.Downs
                                            << " down" << (c.OpenSubmenu ? ", its submenu open" : "")
                                            << (portable ? " on the portable" : " on the mobile"));
            if (auto* help = Window->findChild<QDialog*>("helpWindow"))
                help->close();
            Activate();
            auto* control = Window->Tabs().Page()->findChild<QWidget*>("Audible Sounds/Scan Beep");
            ASSERT_NE(control, nullptr);
            control->setFocus();
            QAction* menu = nullptr;
            for (QAction* entry : Window->menuBar()->actions())
                menu = entry->text() == c.Menu ? entry : menu;
            ASSERT_NE(menu, nullptr);
            // The character after the "&" is the menu's key, so "&Radio" is opened with Alt+R.
            if (c.ByItsKey)
                QTest::keyClick(control, c.Menu[1], Qt::AltModifier);
            else
                QTest::mouseClick(Window->menuBar(), Qt::LeftButton, {},
                                  Window->menuBar()->actionGeometry(menu).center());
            // The key clicks below need a popup to go to; without one they would be sent to a null
            // widget.
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            for (int i = 0; i < c.Downs; ++i)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
            if (c.OpenSubmenu)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);

            // The popup is asked for anew before each key. With the submenu open it is the submenu
            // that gets this one, and the topic is still that of the entry it belongs to.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F1, Qt::ShiftModifier);
            auto* help = Window->findChild<QDialog*>("helpWindow");
            ASSERT_TRUE(help && help->isVisible());
            EXPECT_EQ(help->findChild<QTextBrowser*>()->source().fragment(), QString(c.Topic ? c.Topic : "global1"));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            help->close();
            Activate();
            // Closing the help must also leave no trace of the menu: the control that had the
            // focus before has it again.
            EXPECT_EQ(QApplication::focusWidget(), control) << "the keys are back where they were";
        }
    }
}
} // namespace
} // namespace tl58
