/*
 * Types and picks in the form for the mobile's special settings and compares the saved bytes with
 * the expected ones. Take returns what has changed since the last call, so a stray write to
 * another address fails a test just as a missing one does. The last test works with key presses
 * and clicks by hand and is otherwise skipped.
 */
#include "pages/options/MobileSpecialPage.h"

#include "support/ByHand.h"
#include "support/FormDriver.h"
#include "support/FullRadio.h"
#include "support/SavedChanges.h"
#include "support/ScriptedDesktop.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace tl58 {
namespace {

using Changes = SavedChanges::Changes;

struct MobileSpecialPageTest : testing::Test {
    ScriptedDesktop Desk;
    Workspace Work{Desk};
    // Members are built in this order, and the full radio is handed over before the page is built
    // on Work.
    SavedChanges Saved{Work, MakeFullRadio(kVariants[0])};
    CMobileSpecialPage Page{Work};
    FormDriver Driver{Page};
};

TEST_F(MobileSpecialPageTest, EveryNumberReachesItsByte) {
    const std::pair<QString, int> cells[] = {
        {"Miscellaneous/Ext. Mic Sense", 0x2F6},  {"Miscellaneous/AF Minimum Volume", 0xE2},
        {"DSUB-15 Port Codes/ACC1 Input", 0x2CF}, {"DSUB-15 Port Codes/ACC1 Output", 0x2D5},
        {"DSUB-15 Port Codes/ACC2 Input", 0x2D0}, {"DSUB-15 Port Codes/ACC2 Output", 0x2D6},
        {"DSUB-15 Port Codes/ACC3 Input", 0x2D1}, {"DSUB-15 Port Codes/ACC3 Output", 0x2D7},
        {"DSUB-15 Port Codes/ACC4 Input", 0x2D2}, {"DSUB-15 Port Codes/ACC4 Output", 0x2D8},
        {"DSUB-15 Port Codes/ACC6 Input", 0x2DA}, {"DSUB-15 Port Codes/ACC5 Output", 0x2D3},
    };
    for (const auto& [cell, address] : cells) {
        Driver.Type(cell, "42");
        EXPECT_EQ(Saved.Take(), (Changes{{address, 42}})) << cell.toStdString();
    }

    Driver.Type("Miscellaneous/Ext. Mic Sense", "256");
    EXPECT_EQ(Desk.Messages, QStringList{"Please enter a value from 0 to 255."});
    // The edits above were already taken, so this tells of the refused 256 alone.
    EXPECT_FALSE(Work.DataModified());
}

TEST_F(MobileSpecialPageTest, TheGroupSwitchHoldsGroupsOfItsZoneOnly) {
    const QString table = "DSUB-15 Group Switch Table/";
    Driver.Pick(table + "Zone", "Zone  2");
    Driver.Pick(table + "Position 1", "Grp 11");
    Driver.Pick(table + "Position 16", "Grp 16");
    // A saved group counts from the first group of its zone, here Grp 9: Grp 11 becomes 2 and Grp
    // 16 becomes 7.
    EXPECT_EQ(Saved.Take(), (Changes{{0x2DB, 1}, {0x2DC, 2}, {0x2EB, 7}}));

    Driver.Pick(table + "Zone", "Zone  3");
    EXPECT_EQ(Driver.Text(table + "Position 1"), "None");
    // The old numbers would mean other groups in the new zone, so both positions fall back to
    // 0xFF, which reads None.
    EXPECT_EQ(Saved.Take(), (Changes{{0x2DB, 2}, {0x2DC, 0xFF}, {0x2EB, 0xFF}}));
}

// However the field is left, what the user types after the message goes into it again, and nothing else changes.
TEST_F(MobileSpecialPageTest, AfterARefusalTheKeysAreBackInTheFieldByHand) {
    SKIP_UNLESS_BY_HAND();
    Desk.MessagesTakeTheKeys = true;
    auto& mic = Driver.Cell<QLineEdit>("Miscellaneous/Ext. Mic Sense");
    const auto clickOn = [&](const QString& name) {
        // The name is copied because the click comes after clickOn has returned.
        return [this, name] { ByHand::Click(Driver.Cell(name), Driver.Cell(name).rect().center()); };
    };
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"Tab", [] { ByHand::Keys({"Tab"}); }},
        {"Shift+Tab", [] { ByHand::Keys({"shift+Tab"}); }},
        {"Return", [] { ByHand::Keys({"Return"}); }},
        {"a click on the next field", clickOn("Miscellaneous/AF Minimum Volume")},
        {"a click on a list", clickOn("DSUB-15 Group Switch Table/Zone")},
    };
    int value = 100;
    for (const auto& [way, leave] : leavings) {
        SCOPED_TRACE(way);
        const QString before = mic.text();
        ByHand::Click(mic, mic.rect().center());
        ByHand::Type("300");
        leave();
        EXPECT_EQ(std::exchange(Desk.Messages, {}), QStringList{"Please enter a value from 0 to 255."});
        // The focus may come back only after further events, so it is waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return mic.hasFocus(); }));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // The old value is selected as a whole, so the next keys replace it. The new values run
        // from 101 to 105, which gives each round a change to save.
        EXPECT_EQ(mic.selectedText(), before);

        ByHand::Type(QString::number(++value));
        ByHand::Keys({"Return"});
        EXPECT_EQ(Saved.Take(), (Changes{{0x2F6, value}}));
    }
}

} // namespace
} // namespace tl58
