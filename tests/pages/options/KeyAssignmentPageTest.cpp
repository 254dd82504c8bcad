/*
 * Operates the key assignment page by keyboard: Return on a button opens the list of functions,
 * and Return on an item stores it. The tests check the saved byte for each action, which functions
 * are on offer, and that leaving the list with Tab changes nothing. A function held by one key is
 * withheld from the others, so a key has to be cleared before another can take its function.
 */
#include "pages/options/KeyAssignmentPage.h"

#include "model/DefaultData.h"
#include "support/SavedChanges.h"
#include "support/ScriptedDesktop.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace tl58 {
namespace {

using Changes = SavedChanges::Changes;

class KeyAssignmentPageTest : public testing::Test {
protected:
    // Key actions count from 1.
    QPushButton& Button(int action) { return *Page.findChildren<QPushButton*>().at(action - 1); }
    QListWidget& List() { return *Page.findChild<QListWidget*>(); }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QStringList Open(int action) {
        Button(action).setFocus();
        Press(Qt::Key_Return);
        QStringList texts;
        for (int item = 0; item < List().count(); ++item)
            texts << List().item(item)->text();
        return texts;
    }

    void Pick(int action, const QString& function) {
        const qsizetype item = Open(action).indexOf(function);
        // A failure here leaves Pick but not the calling test, which then goes on without the
        // function.
        ASSERT_GE(item, 0) << function.toStdString() << " is not offered";
        List().setCurrentRow(static_cast<int>(item));
        Press(Qt::Key_Return);
        EXPECT_EQ(Button(action).text(), function);
    }

    ScriptedDesktop Desk;
    Workspace Work{Desk};
    ShownWindow Window;
    CKeyAssignmentPage& Page = Window.Add<CKeyAssignmentPage>(Work);
};

TEST_F(KeyAssignmentPageTest, EveryActionReachesItsByte) {
    // The bytes of neighbouring actions are swapped in pairs: action 1 is at 0xBD and action 2 at
    // 0xBC.
    const int addresses[] = {0xBD, 0xBC, 0xBF, 0xBE, 0xC1, 0xC0, 0xC3, 0xC2, 0xC5, 0xC4, 0xC7, 0xC6, 0xC9};
    for (const bool isPortable : {false, true}) {
        SavedChanges saved(Work, MakeDefaultData(VariantOf(isPortable, true)));
        for (int action = 1; action <= kKeyCount; ++action) {
            Pick(action, "Scan");
            EXPECT_EQ(saved.Take(), (Changes{{addresses[action - 1], 3}}));
            // Scan must be given up again, or the next action would not be offered it.
            Pick(action, "None");
            EXPECT_EQ(saved.Take(), (Changes{{addresses[action - 1], 0}}));
        }
    }
}

TEST_F(KeyAssignmentPageTest, OffersTheModelsFunctionsThatAreNotTaken) {
    for (const auto& [isPortable, count, last] :
         {std::tuple{false, 47, "Function 0x4E"}, {true, 42, "Function 0x49"}}) {
        Work.Replace(MakeDefaultData(VariantOf(isPortable, true)), {});
        Work.Adjust().KeySection = {};
        const QStringList all = Open(1);
        // With no key assigned, the list runs from code 0 to 0x1F and goes on at 0x40. Up to 0x4E
        // that makes 32 + 15 = 47 entries, up to 0x49 it makes 42.
        EXPECT_EQ(all.size(), count);
        EXPECT_EQ(all.sliced(0x10, 4), (QStringList{"Phone", "Emergency", "Function 0x12", "Home"}));
        EXPECT_EQ(all.sliced(0x1D, 4), (QStringList{"Short cut 4", "Function 0x1E", "Function 0x1F", "Function 0x40"}));
        EXPECT_EQ(all.last(), last);
    }

    Work.Adjust().KeySection.AuxKeyCodes[0] = 1; // Scan
    Pick(1, "Short cut 1");
    // A function held by an auxiliary key counts as taken too, although Scan is 1 there and 3 for
    // the keys of the page.
    EXPECT_FALSE(Open(2).contains("Scan"));
    EXPECT_FALSE(Open(2).contains("Short cut 1"));
    EXPECT_TRUE(Open(1).contains("Short cut 1"));
    Pick(1, "None");
    EXPECT_TRUE(Open(2).contains("Short cut 1"));
}

TEST_F(KeyAssignmentPageTest, AForeignCodeStaysUntilAnotherIsPicked) {
    Work.Adjust().KeySection.KeyCodes[4] = 0x7A;
    Page.FillControls();
    Open(5);
    Press(Qt::Key_Up);
    Press(Qt::Key_Tab);
    EXPECT_TRUE(List().isHidden());
    EXPECT_TRUE(Button(5).hasFocus());
    EXPECT_FALSE(Work.DataModified());

    Open(5);
    // Return without a move keeps the unknown code and goes on to the next button.
    Press(Qt::Key_Return);
    EXPECT_EQ(Work.Data().KeySection.KeyCodes[4], 0x7A);
    EXPECT_TRUE(Button(6).hasFocus());

    Pick(5, "None");
    EXPECT_FALSE(Open(5).contains("Function 0x7A"));
}

TEST_F(KeyAssignmentPageTest, AKeyThatBlocksASaveCanBeCleared) {
    const SavedChanges saved(Work, Work.Data());
    Pick(2, "Emergency");
    EXPECT_FALSE(Work.SaveDataFile(saved.Path()));
    EXPECT_EQ(Desk.Messages, QStringList{"Emergency System has not been programmed"});
    Pick(2, "None");
    EXPECT_TRUE(Work.SaveDataFile(saved.Path()));
}

} // namespace
} // namespace tl58
