/*
 * Works the 5-tone page and its dialogs with keys and mouse clicks, then checks the cells, the
 * messages shown and the bytes that changed in the radio's data. Each parameterized test runs for
 * the mobile and for the portable, whose records lie at different addresses and whose fixed cells
 * differ. Steps inside a dialog go through InDialog, which queues them before it clicks the button
 * that opens the dialog. Saved.Take() gives the changes since the previous take, as address and
 * new byte, so the order of edits and takes within a test matters.
 */
#include "fivetone/FiveTonePage.h"

#include "controls/grid/LinkLabel.h"
#include "fivetone/ToneGrid.h"
#include "model/DefaultData.h"
#include "platform/ScreenRoom.h"
#include "support/ByHand.h"
#include "support/FormDriver.h"
#include "support/SavedChanges.h"
#include "support/ScriptedDesktop.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace tl58 {
namespace {

using Changes = SavedChanges::Changes;

// Rows and columns count from 1.
QString Shown(QWidget& holder, int row, int column) {
    // This is the item's own text with its padding, so a tone reads " 2400"; tests that compare
    // bare values trim it. The cell must have an item.
    return holder.findChild<QTableWidget*>()->item(row - 1, column - 1)->text();
}

// Each key goes to whatever has the focus by then; '\r' is Enter and '\x1B' is Esc.
void Press(const QString& keys) {
    // The focus is looked up again for each key because a key can move it. With "3000\r" the first
    // digit opens an editor on the cell, the other digits go to that editor, and Enter stores the
    // number.
    for (const QChar key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QApplication::processEvents();
    }
}

// Sets the cursor from code, so it does not depend on how the table reacts to a click. With no
// keys it just places the cursor, which some tests use to prepare the next step.
void Type(QWidget& holder, int row, int column, const QString& keys) {
    auto& table = *holder.findChild<QTableWidget*>();
    table.setFocus();
    table.setCurrentCell(row - 1, column - 1);
    Press(keys);
}

// As the user would, also where the cursor keys cannot go.
void Click(QTableWidget& table, int row, int column) {
    table.setFocus();
    // visualItemRect is in the viewport's coordinates, so the click has to be sent to the viewport
    // and not to the table, whose origin lies at its titles.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualItemRect(table.item(row - 1, column - 1)).center());
}

// Leaves it to the table whether the click moves the cursor, which is what the tests of fixed
// cells need to find out.
void ClickAndType(QWidget& holder, int row, int column, const QString& keys) {
    Click(*holder.findChild<QTableWidget*>(), row, column);
    Press(keys);
}

class FiveTonePageTest : public testing::TestWithParam<bool> {
protected:
    // The braces matter: with parentheses this statement would declare a local variable named Page
    // instead of making a temporary driver for the member.
    FiveTonePageTest() { FormDriver{Page}; }

    // The parameter is true for the portable, so At(0x5C80, 0x5400) is 0x5C80 in the mobile's run
    // and 0x5400 in the portable's.
    static int At(int mobile, int portable) { return GetParam() ? portable : mobile; }

    // Opens the dialog whose button text starts with `button`, runs `act` on it and closes it. An
    // edit still open when `act` ends is therefore ended by the closing, and tests check its
    // result after this returns.
    void InDialog(const QString& button, const std::function<void(QDialog&)>& act) {
        // Queued before the click, because the steps have to run while the click is still busy
        // with the open dialog. The lambda holds `act` by reference, so it must run before this
        // function returns.
        QTimer::singleShot(0, [&] {
            auto& dialog = *Page.findChild<QDialog*>();
            // Press sends keys to the application's focus widget, which is in the dialog only once
            // the dialog is the active window.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            act(dialog);
            // An Enter or Esc meant for a cell must not have closed the dialog as well.
            EXPECT_TRUE(dialog.isVisible());
            dialog.close();
        });
        // The first match is clicked and ends the function, so the failure below is reached only
        // when no button text fits.
        for (QPushButton* candidate : Page.findChildren<QPushButton*>())
            if (candidate->text().startsWith(button))
                return candidate->click();
        FAIL() << "no such button";
    }

    // In a window whose first control is another, as the main window's tab strip is, where a message takes the keys.
    QTableWidget& ShowInWindow() {
        // Adding the page to the layout makes the window its parent, which the destructor has to
        // undo.
        Window.emplace();
        Window->layout()->addWidget(&Page);
        Page.show();
        Desk.MessagesTakeTheKeys = true;
        return *Page.findChild<QTableWidget*>();
    }

    // Members are destroyed in reverse order, so Window goes before Page. Page is a member and not
    // on the heap, so a parent must not delete it.
    ~FiveTonePageTest() override {
        if (Window)
            Page.setParent(nullptr); // which the window would destroy
    }

    // The order of declaration is the order of construction: Work needs Desk, and both Saved and
    // Page need Work.
    ScriptedDesktop Desk;
    Workspace Work{Desk};
    SavedChanges Saved{Work, MakeDefaultData(VariantOf(GetParam(), true))};
    CFiveTonePage Page{Work};
    std::optional<ShownWindow> Window;
};

// The names put Mobile or Portable at the end of each test's name, so a failure tells which radio
// it concerns.
INSTANTIATE_TEST_SUITE_P(, FiveTonePageTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Portable" : "Mobile"; });

TEST_P(FiveTonePageTest, StoresTheUserTonesAndTimes) {
    EXPECT_EQ(Shown(Page, 1, 1), " 2400");
    EXPECT_EQ(Shown(Page, 17, 2), "100");

    Type(Page, 16, 5, "3000\r");
    EXPECT_EQ(Shown(Page, 16, 5), " 3000");
    // A tone takes two bytes. The mobile has further bytes that depend on the last tone, and they
    // must change in the same edit.
    Changes tone{{At(0x5E26, 0x557E), 0x27}, {At(0x5E27, 0x557F), 0xFF}};
    if (!GetParam())
        tone.insert({{0x5FB9, 0x1B}, {0x5FBB, 0x4C}}); // the decoder's window moves with it
    EXPECT_EQ(Saved.Take(), tone);

    // The first Enter opens the editor on the old value, the digits replace that value and the
    // second Enter stores it.
    Type(Page, 17, 5, "\r255\r");
    Type(Page, 18, 5, "1275");
    // No Enter was typed for the gap time, so here it is the loss of focus that has to store it.
    // The period is kept in milliseconds and the gap in steps of 5 ms: 1275 / 5 = 255, the largest
    // value a byte holds.
    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(Saved.Take(), (Changes{{At(0x5E6C, 0x55C4), 255}, {At(0x5E73, 0x55CB), 255}}));
}

TEST_P(FiveTonePageTest, OfTheFixedSetsOnlyTheMobilesTimesCanBeChanged) {
    // Fixed tones stay fixed on both radios, so this must change nothing whatever the parameter
    // is.
    ClickAndType(Page, 1, 1, "1000\r");
    EXPECT_FALSE(Work.DataModified());

    ClickAndType(Page, 17, 1, "1\r");
    ClickAndType(Page, 18, 4, "5\r");
    EXPECT_EQ(Work.DataModified(), !GetParam());
    // The times take one byte per set: column 4's gap is at 0x5E72, just before the user set's at
    // 0x5E73. A gap of 5 ms is stored as 5 / 5 = 1.
    EXPECT_EQ(Saved.Take(), (GetParam() ? Changes{} : Changes{{0x5E68, 1}, {0x5E72, 1}}));
}

// Whatever the desktop's palette, a cell that can be changed is white and one that cannot is grey, both with black
// text, as on the grid pages.
void ExpectShading(QTableWidget& table, int row, int column, bool changeable) {
    const QTableWidgetItem& cell = *table.item(row - 1, column - 1);
    // An item without a background of its own would give black here, so the colour has to be set
    // on the item and cannot be left to the palette.
    EXPECT_EQ(cell.background().color(), changeable ? QColor(Qt::white) : ShadeColor(CellShade::Grey));
    EXPECT_EQ(cell.foreground().color(), QColor(Qt::black));
}

// Base and Text are the colours an item view falls back on. Here they are a dark ground and light
// text, the reverse of what the cells must show.
QPalette DarkPalette() {
    QPalette dark(QColor(0x31, 0x36, 0x3B));
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    return dark;
}

TEST_P(FiveTonePageTest, OnlyTheCellsThatCannotBeChangedAreShadedAndTakeNothingTyped) {
    Page.setPalette(DarkPalette());
    // Fills the cells again now that the dark palette is in place, so the colours checked below
    // were set under it.
    Page.FillControls();
    auto& table = *Page.findChild<QTableWidget*>();
    const bool isPortable = GetParam();
    // row, column, whether it can be changed
    const std::tuple<int, int, bool> cells[] = {
        {1, 1, false},        {16, 4, false},       {17, 1, !isPortable}, {18, 1, !isPortable},
        {17, 4, !isPortable}, {18, 4, !isPortable}, {17, 5, true},
    };
    for (const auto& [row, column, changeable] : cells) {
        SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
        ExpectShading(table, row, column, changeable);

        // What is typed after a click goes into the cell clicked, or nowhere.
        for (const int current : {kPeriodRow, kToneCount}) {
            // The cursor starts on a cell of the user set that can be changed. If a click on a
            // fixed cell left it there, the typing would change that cell, which the comparison
            // with `before` would show.
            table.setFocus();
            table.setCurrentCell(current - 1, kUserColumn - 1);
            const QString before = Shown(Page, current, kUserColumn);
            Click(table, row, column);
            EXPECT_EQ(table.currentRow() + 1, row);
            EXPECT_EQ(table.currentColumn() + 1, column);
            // 90 is valid for each changeable cell listed above, as a period from 1 to 255 ms and
            // as a gap from 5 to 1275 ms, so no message interrupts the typing.
            Press("90\r");
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {},
                               table.visualItemRect(table.currentItem()).center());
            // If the double click opened an editor, Enter closes it and 9 opens the next; if not,
            // Enter opens one. Either way a changeable cell now has an editor open, which the last
            // Enter closes.
            Press("\r90");
            EXPECT_EQ(table.findChild<QLineEdit*>() != nullptr, changeable) << "an editor opens";
            Press("\r");
            // When the clicked cell is the starting cell itself, it is meant to change.
            if (row != current || column != kUserColumn) {
                EXPECT_EQ(Shown(Page, current, kUserColumn), before);
            }
            EXPECT_EQ(Shown(Page, row, column).trimmed() == "90", changeable);
        }
    }
    // The cursor keys pass the fixed cells by.
    table.setCurrentCell(kPeriodRow - 1, kUserColumn - 1);
    QTest::keyClick(&table, Qt::Key_Left);
    // The table counts from 0, so kUserColumn - 1 is the user set. On the mobile the period to its
    // left can be changed and takes the cursor; on the portable that one is fixed and the cursor
    // stays.
    EXPECT_EQ(table.currentColumn(), isPortable ? kUserColumn - 1 : kUserColumn - 2);
    EXPECT_TRUE(Desk.Messages.isEmpty());
}

// The first cell of the tone table is fixed; the focus arriving puts the cursor on the first one that is not.
TEST_P(FiveTonePageTest, TheToneTableIsWorkedByTheKeysFromTheFocusOn) {
    auto& table = *Page.findChild<QTableWidget*>();
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        // With no current cell and no focus, the cell found afterwards must have been chosen by
        // the arrival of the focus.
        table.setCurrentIndex({});
        table.clearFocus();
        table.setFocus(reason);
        EXPECT_EQ(table.currentRow(), 0);
        EXPECT_EQ(table.currentColumn(), kUserColumn - 1);
    }
    QTest::keyClick(&table, Qt::Key_Down);
    // In a tone row nothing to the left can be changed, so the cursor stays in the user column and
    // 1500 goes to tone 2.
    QTest::keyClick(&table, Qt::Key_Left);
    Press("1500\r");
    EXPECT_EQ(Shown(Page, 2, kUserColumn), " 1500");
    EXPECT_TRUE(Work.DataModified());
    EXPECT_TRUE(Desk.Messages.isEmpty());
}

// Run too on a 1366 x 768 screen with a window manager at several scales, fractional ones among them, where the lists
// and the settings fit, or are larger than the screen one way or both.
TEST_P(FiveTonePageTest, EachDialogFitsTheScreenWithItsButtonsInView) {
    for (const QString button : {"Common", "Encode", "Decode"}) {
        SCOPED_TRACE(button.toStdString());
        InDialog(button, [&](QDialog& dialog) {
            const QRect screen = dialog.screen()->availableGeometry();
            // The frame counts the title bar and borders, and the available geometry leaves out
            // what the desktop keeps for itself, such as a task bar.
            EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
                << "the screen is " << screen.width() << " x " << screen.height();
            auto& buttons = *dialog.findChild<QDialogButtonBox*>();
            for (QAbstractButton* close : buttons.buttons()) {
                const QRect place(close->mapTo(&dialog, QPoint()), close->size());
                EXPECT_TRUE(close->isVisible());
                EXPECT_TRUE(dialog.rect().contains(place)) << close->text().toStdString();
            }
            // The contents are whole in each direction in which the screen has room for the window; in one in which
            // it is full, the window takes that room and the contents scroll.
            const auto* found = dialog.findChild<QScrollArea*>();
            // A failed assertion leaves just this lambda; InDialog still closes the dialog and the
            // loop goes on to the next button.
            ASSERT_NE(found, nullptr) << "the contents do not scroll";
            const QScrollArea& area = *found;
            // The size hint is what the window would take if the screen set no limit, so comparing
            // it with the room tells in which directions scrolling is due.
            const QSize whole = dialog.sizeHint();
            const QSize room = ScreenRoom(dialog);
            const QSize contents = area.widget()->size();
            const QSize shown = area.viewport()->size();
            // whole, room, window, contents, shown, scroll bar
            const std::tuple<int, int, int, int, int, const QScrollBar*> directions[] = {
                {whole.width(), room.width(), dialog.width(), contents.width(), shown.width(),
                 area.horizontalScrollBar()},
                {whole.height(), room.height(), dialog.height(), contents.height(), shown.height(),
                 area.verticalScrollBar()},
            };
            for (const auto& [wanted, free, window, inside, inView, bar] : directions) {
                SCOPED_TRACE(bar->orientation() == Qt::Horizontal ? "across" : "down");
                // With 900 wanted and 700 free, the window must be exactly 700 and have a scroll
                // bar in that direction; with 600 wanted there must be no bar and nothing cut.
                const bool isFull = wanted > free;
                EXPECT_EQ(bar->isVisible(), isFull) << "the window is " << window << " of " << wanted;
                if (isFull) {
                    EXPECT_EQ(window, free) << "the screen has room to spare";
                    // The bar must reach far enough to show the end: contents of 900 with 650 in
                    // view need a maximum of at least 250.
                    EXPECT_GE(bar->maximum(), inside - inView);
                } else {
                    EXPECT_LE(inside, inView) << "the contents are cut";
                }
            }
            // and the cursor brings the last cell of a list into view, and the titles again with the first cells.
            if (auto* table = dialog.findChild<QTableWidget*>()) {
                table->setCurrentCell(table->rowCount() - 1, table->columnCount() - 1);
                const QRect cell = table->visualItemRect(table->currentItem());
                EXPECT_TRUE(area.viewport()->rect().contains(table->viewport()->mapTo(area.viewport(), cell.center())));
                // The cursor goes back across first and then up, so the row titles and the column
                // titles are each brought back by a separate move.
                table->setCurrentCell(table->rowCount() - 1, 0);
                table->setCurrentCell(0, 0);
                // The table's corner is where its titles begin, outside its viewport, so a
                // negative coordinate means that they are scrolled off.
                const QPoint corner = table->mapTo(area.viewport(), QPoint());
                EXPECT_GE(corner.x(), 0) << "the row titles are out of view";
                EXPECT_GE(corner.y(), 0) << "the column titles are out of view";
            }
            // A key brings the control that takes it into view, wherever the contents were scrolled to.
            for (int stop = 0; stop < 12; ++stop) {
                // The key is sent to the window and not to a widget, so it takes the same way to
                // the focused control as a real one.
                QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
                const QWidget* focus = QApplication::focusWidget();
                // The dialog's buttons are outside the scrolled contents and do not move with
                // them.
                if (focus == nullptr || !area.widget()->isAncestorOf(focus))
                    continue;
                // Done after Tab, which may scroll by itself. Going to the far end and to the
                // start in turn gives controls at either end a chance to be out of view when the
                // next key arrives.
                for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
                    bar->setValue(stop % 2 == 0 ? bar->maximum() : 0);
                QTest::keyClick(dialog.windowHandle(), Qt::Key_Left);
                QRect kept(focus->mapTo(area.viewport(), QPoint()), focus->size());
                // A table can be larger than the view, so for a table it is the current cell that
                // has to be visible.
                if (const auto* view = qobject_cast<const QTableWidget*>(focus))
                    kept = {
                        view->viewport()->mapTo(area.viewport(), view->visualItemRect(view->currentItem()).topLeft()),
                        view->visualItemRect(view->currentItem()).size()};
                EXPECT_TRUE(area.viewport()->rect().contains(kept)) << focus->accessibleName().toStdString();
            }
            // A click on the part in view of a control that the window's edge cuts acts where it stands.
            for (QWidget* control : area.widget()->findChildren<QWidget*>()) {
                if ((control->focusPolicy() & Qt::ClickFocus) == 0 || !control->isVisible())
                    continue;
                // A third of it in view at the window's lower and right edges, where they cut the contents.
                const QRect place(control->mapTo(area.widget(), QPoint()), control->size());
                // For a control at 600 with a width of 90 and a view 400 wide, this is 600 + 30 -
                // 400 = 230, which leaves 30 of the 90 in view. The bar limits the value to its
                // range, so a control near the start can stay whole.
                area.horizontalScrollBar()->setValue(place.left() + place.width() / 3 - area.viewport()->width());
                area.verticalScrollBar()->setValue(place.top() + place.height() / 3 - area.viewport()->height());
                // Scrolling moves the contents to negative positions, so the negated position is
                // the corner of the visible part in the contents' own coordinates.
                const QRect part = QRect(-area.widget()->pos(), area.viewport()->size()) & place;
                // Slivers are too small to aim at, and a control that is wholly in view is not cut
                // by an edge.
                if (part.width() < 4 || part.height() < 4 || part == place)
                    continue;
                SCOPED_TRACE(control->accessibleName().toStdString());
                const QPoint before = area.widget()->pos();
                const QPoint at = area.widget()->mapTo(&dialog, part.center());
                // The press also gives the control the focus. If that scrolled it into view at
                // once, the release would land on something else.
                QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
                EXPECT_EQ(area.widget()->pos(), before) << "the contents moved under the pointer";
                QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, at);
                // A press on a drop-down opens its list, which would take the next control's click
                // if it stayed open.
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
            }
        });
    }
}

TEST_P(FiveTonePageTest, StoresNothingThatIsRefusedCancelledOrNotTyped) {
    const QString tone = "The tone must be from 300 to 3000 Hz.";
    const QString period = "The period time must be from 1 to 255 ms.";
    const QString gap = "The gap time must be from 5 to 1275 ms.";
    // Row, keys and the messages expected. The numbers lie just outside each range. "\r\b\r" opens
    // the editor, deletes the old value and enters nothing, which is refused; Esc and an Enter on
    // an untouched value end the edit without a message.
    const std::tuple<int, QString, QStringList> cases[] = {
        {1, "299\r", {tone}},  {1, "3001\r", {tone}},   {1, "\r\b\r", {tone}},
        {17, "0\r", {period}}, {17, "256\r", {period}}, {18, "4\r", {gap}},
        {18, "1276\r", {gap}}, {1, "500\x1B", {}},      {1, "\r\r", {}},
    };
    for (const auto& [row, keys, messages] : cases) {
        SCOPED_TRACE(keys.toStdString());
        const QString before = Shown(Page, row, 5);
        Type(Page, row, 5, keys);
        // Empties the list as it is read, so the next case sees its own messages only.
        EXPECT_EQ(std::exchange(Desk.Messages, {}), messages);
        EXPECT_EQ(Shown(Page, row, 5), before);
        EXPECT_FALSE(Work.DataModified());
    }
}

// So that the user can type again at once.
TEST_P(FiveTonePageTest, AfterARefusalTheKeysAreBackOnTheRefusedCell) {
    auto& table = ShowInWindow();
    ShownWindow& window = *Window;
    const std::pair<int, QString> cases[] = {{1, "2000"}, {kToneCount, "300"}, {kPeriodRow, "200"}, {kGapRow, "5"}};
    for (const auto& [row, value] : cases) {
        SCOPED_TRACE(row);
        // 5000 is above the limits of tone, period and gap alike, so one entry is refused in each
        // of the rows.
        Type(Page, row, kUserColumn, "5000\r");
        EXPECT_EQ(std::exchange(Desk.Messages, {}).size(), 1);
        // The message took the activation, and the table gets keys again only once its window is
        // active.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_EQ(QApplication::focusWidget(), &table);
        EXPECT_EQ(table.currentRow() + 1, row);
        EXPECT_EQ(table.currentColumn() + 1, kUserColumn);
        // Sent without placing the cursor again, so the value arrives only if the refusal left the
        // focus and the cursor on the refused cell.
        Press(value + "\r");
        EXPECT_EQ(Shown(Page, row, kUserColumn).trimmed(), value);
    }
    EXPECT_TRUE(Desk.Messages.isEmpty());
}

// The ways of leaving a field after typing into it, a click on `other` among them.
std::vector<std::pair<const char*, std::function<void()>>> WaysOut(const QWidget& other, QPoint at) {
    // The click holds `other` by reference, so that widget must outlive the list; `at` is in its
    // own coordinates.
    return {{"Tab", [] { ByHand::Keys({"Tab"}); }},
            {"Shift+Tab", [] { ByHand::Keys({"shift+Tab"}); }},
            {"Return", [] { ByHand::Keys({"Return"}); }},
            {"a click elsewhere", [&other, at] { ByHand::Click(other, at); }}};
}

// However the cell is left, what the user types after the message goes into it again, and no editor is left open.
TEST_P(FiveTonePageTest, AfterARefusalTheKeysAreBackOnTheCellByHand) {
    SKIP_UNLESS_BY_HAND();
    auto& table = ShowInWindow();
    Window->resize(Window->screen()->availableSize() * 3 / 4);
    QCoreApplication::processEvents();
    const auto centre = [&](int row) { return table.visualItemRect(table.item(row - 1, kUserColumn - 1)).center(); };
    // The page scrolls, and a real click needs its target on the screen, so the period cell is
    // mapped into the page's contents and brought into view first.
    const QPoint period = table.viewport()->mapTo(Page.widget(), centre(kPeriodRow));
    Page.ensureVisible(period.x(), period.y());
    // The click elsewhere lands on this tone, which must come through each round unchanged.
    const QString tone = Shown(Page, kToneCount, kUserColumn);
    // Each round stores a different period, from 101 upward, so a value left by the round before
    // cannot pass for the new one.
    int value = 100;
    for (const auto& [way, out] : WaysOut(*table.viewport(), centre(kToneCount))) {
        SCOPED_TRACE(way);
        ByHand::Click(*table.viewport(), centre(kPeriodRow));
        ByHand::Type("0");
        out();
        EXPECT_EQ(std::exchange(Desk.Messages, {}), QStringList{"The period time must be from 1 to 255 ms."});
        ASSERT_TRUE(QTest::qWaitFor([&] { return table.hasFocus(); }));
        EXPECT_EQ(table.currentRow() + 1, kPeriodRow);
        EXPECT_EQ(table.currentColumn() + 1, kUserColumn);
        EXPECT_TRUE(std::ranges::none_of(table.findChildren<QLineEdit*>(), &QWidget::isVisible)) << "an editor is open";

        ByHand::Type(QString::number(++value));
        ByHand::Keys({"Return"});
        EXPECT_EQ(Shown(Page, kPeriodRow, kUserColumn).trimmed(), QString::number(value));
        EXPECT_EQ(Shown(Page, kToneCount, kUserColumn), tone);
    }
}

TEST_P(FiveTonePageTest, AfterARefusalTheKeysAreBackInTheCommonFieldByHand) {
    SKIP_UNLESS_BY_HAND();
    Desk.MessagesTakeTheKeys = true;
    InDialog("Common", [&](QDialog& dialog) {
        const FormDriver form(dialog);
        const QString name = "Tones and Times/Extended 1st Tone (s)";
        auto& field = form.Cell<QLineEdit>(name);
        QWidget& next = form.Cell("Tones and Times/Lead In Delay (s)");
        int tenths = 0;
        for (const auto& [way, out] : WaysOut(next, next.rect().center())) {
            SCOPED_TRACE(way);
            const QString before = field.text();
            // Both in view, where the contents scroll.
            auto& area = *dialog.findChild<QScrollArea*>();
            // The field is brought into view last because it is clicked first.
            area.ensureWidgetVisible(&next, 0, 0);
            area.ensureWidgetVisible(&field, 0, 0);
            ByHand::Click(field, field.rect().center());
            ByHand::Type("3.00");
            out();
            EXPECT_EQ(std::exchange(Desk.Messages, {}), QStringList{"Please enter a value from 0 to 2.55."});
            ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus(); }));
            // The old value is back and wholly selected, so the next typing replaces it instead of
            // adding to it.
            EXPECT_EQ(field.selectedText(), before);

            ByHand::Type(QString("0.%1").arg(++tenths));
            ByHand::Keys({"Return"});
            // Times are shown with two decimals: 0.1 typed in the first round reads 0.10.
            EXPECT_EQ(form.Text(name), QString("0.%1").arg(tenths) + "0");
        }
    });
}

TEST_P(FiveTonePageTest, EditsAnEncodeEntry) {
    // The second entry starts one record after the list does; a record is 18 bytes long in the
    // mobile and 13 in the portable.
    const int record = At(0x5C90 + 18, 0x5410 + 13);
    InDialog("Encode", [&](QDialog& dialog) {
        // F is not accepted in either case, e becomes E and typing stops at five characters, which
        // leaves 12E45. Stored as two digits to a byte, that is 12 E4 5F, with F filling the
        // unused half.
        Type(dialog, 2, 1, "1fF2e456\r");
        EXPECT_EQ(Shown(dialog, 2, 1), "12E45");
        EXPECT_EQ(Saved.Take(), (Changes{{record + 2, 0x12}, {record + 3, 0xE4}, {record + 4, 0x5F}}));

        // Cells in this column are stepped on by a key instead of being edited; Enter and the
        // space bar both do it.
        Type(dialog, 2, 3, "\r ");
        EXPECT_EQ(Shown(dialog, 2, 3), "1");
        Type(dialog, 2, 4, "\r");
        Type(dialog, 2, 10, "\r");
        // The four cells are joined so that one comparison covers them all.
        EXPECT_EQ(Shown(dialog, 2, 4) + Shown(dialog, 2, 5) + Shown(dialog, 2, 9) + Shown(dialog, 2, 10), "1110");
        EXPECT_EQ(Saved.Take(), (Changes{{record, 0xBE}, {record + 1, 0xEF}}));

        // Left without Enter, so that closing the dialog has to store it. The hyphen is dropped
        // and spaces fill the name up to eight characters.
        Type(dialog, 2, 2, "Car-7");
    });
    const std::string name = "Car7    ";
    Changes expected;
    for (int i = 0; i < 8; ++i)
        expected[record + 5 + i] = name[i];
    EXPECT_EQ(Saved.Take(), expected) << "typing that is under way when the dialog closes is kept";
}

TEST_P(FiveTonePageTest, EditsTheKillCodeButNotItsName) {
    // Decode records are 13 bytes on both radios, so the seventh starts 6 * 13 = 78 bytes into the
    // list.
    const int record = At(0x5D20, 0x5478) + 6 * 13;
    InDialog("Decode", [&](QDialog& dialog) {
        Type(dialog, 7, 2, "X\r");
        EXPECT_FALSE(Work.DataModified());

        Type(dialog, 7, 1, "9\r");
        for (const int column : {3, 5})
            Type(dialog, 7, column, "\r");
        EXPECT_EQ(Shown(dialog, 7, 3) + Shown(dialog, 7, 4) + Shown(dialog, 7, 5) + Shown(dialog, 7, 6), "0310");
    });
    // The code 9 becomes 0x9F, the digit followed by the filler. The other two bytes come from the
    // stepped cells, and no byte of the name is among the changes.
    EXPECT_EQ(Saved.Take(), (Changes{{record, 0xE8}, {record + 1, 0x5F}, {record + 2, 0x9F}}));
}

TEST_P(FiveTonePageTest, TheFixedTagsOfTheDecodeListAreShadedAndStepNothing) {
    const QPalette desktop = QApplication::palette();
    // Set for the whole application because the dialog does not exist yet; it has to be put back
    // afterwards, or later tests would run with it.
    QApplication::setPalette(DarkPalette());
    InDialog("Decode", [&](QDialog& dialog) {
        auto& table = *dialog.findChild<QTableWidget*>();
        ExpectShading(table, 5, 2, true);
        for (const int row : {6, 7, 8}) {
            SCOPED_TRACE(row);
            ExpectShading(table, row, 2, false);
            ExpectShading(table, row, 3, true);
            // Puts the cursor on a cell that keys do step. If the click on the fixed tag failed to
            // move it, the keys below would change that cell and mark the data as modified.
            Type(dialog, 1, 3, "");
            Click(table, row, 2);
            Press("\r 1\r");
            EXPECT_EQ(table.findChild<QLineEdit*>(), nullptr);
        }
    });
    QApplication::setPalette(desktop);
    EXPECT_TRUE(Desk.Messages.isEmpty());
    EXPECT_FALSE(Work.DataModified());
}

TEST_P(FiveTonePageTest, EveryCommonSettingReachesItsBits) {
    const int record = At(0x5C80, 0x5400);
    // Cell, item to pick, offset in the record and the whole byte expected. Settings that share a
    // byte build on the earlier picks, so the order counts: Group Tone B gives 0xBE, and Repeat
    // Tone 3 then replaces the low half and gives 0xB3.
    const std::tuple<QString, QString, int, int> picks[] = {
        {"Display/Tag Display", "1", 0, 0x80},
        {"Digits and Codes/Display Digit", "1", 0, 0x81},
        {"Display/ANI Display", "0", 1, 0x00},
        {"Digits and Codes/Compare Digit>>>>", "1", 1, 0x10},
        {"Tones and Times/Group Tone", "B", 2, 0xBE},
        {"Tones and Times/Repeat Tone", "3", 2, 0xB3},
        {"System/Auto Reset Beep", "0", 3, 0xFB},
        {"Call/PTT Call", "0", 3, 0xFA},
        {"System/Beep Repeat Times", "15", 10, 0xFF},
        {"System/Auto Reset", "1", 12, 0xFF},
        {"System/PTT SW AF Open", "0", 12, 0xF7},
        {"System/Monitor SW", "1", 12, 0xF5},
        {"System/Channel SW", "2", 13, 0xBF},
        {"Call/ANI Transmission", "0", 13, 0xB3},
        {"Call/Call Tone Table", "7", 14, 0xF0},
        {"Call/Call Encode Tone No.", "9", 14, 0xF9},
        {"Digits and Codes/Decode Code>", "1", 15, 0xE2},
    };
    InDialog("Common", [&](QDialog& dialog) {
        const FormDriver form(dialog);
        for (const auto& [cell, item, offset, value] : picks) {
            form.Pick(cell, item);
            // Taken after each pick, which proves that it changed this one byte and nothing else.
            EXPECT_EQ(Saved.Take(), (Changes{{record + offset, value}})) << cell.toStdString();
        }
        form.Type("Call/Call 1 Code", "7");
        form.Type("Call/Call 2 Code", "255");
        // Times are stored in hundredths of a second: 2.55 becomes 255 and .5 becomes 50. The 1
        // typed last, without Enter, is stored as 100 when the dialog closes.
        form.Type("Tones and Times/Extended 1st Tone (s)", "2.55");
        form.Type("Tones and Times/Lead In Delay (s)", ".5");
        form.Cell("Tones and Times/Lead Out Delay (s)").setFocus();
        Press("1");
    });
    EXPECT_EQ(Saved.Take(),
              (Changes{{record + 4, 7}, {record + 5, 255}, {record + 6, 255}, {record + 7, 50}, {record + 8, 100}}));
}

// The help window is the dialog's, so that it can be used beside it.
TEST_P(FiveTonePageTest, ShiftF1OnAnOpenListOrACellOfADialogOpensItsHelp) {
    // Returns an empty string while there is no visible help window below the dialog, so a missing
    // window fails the comparison instead of crashing the test.
    const auto helpShown = [](QDialog& dialog) {
        auto* window = dialog.findChild<QDialog*>("helpWindow");
        return window && window->isVisible() ? window->findChild<QTextBrowser*>()->source().fragment() : QString();
    };
    InDialog("Common", [&](QDialog& dialog) {
        auto& list = FormDriver(dialog).Cell<QComboBox>("Call/PTT Call");
        list.setFocus();
        QTest::mouseClick(&list, Qt::LeftButton);
        // With the list open the key goes to whatever has the focus then, and the help must still
        // open and the list close.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_EQ(helpShown(dialog), "five-tone-common");
        EXPECT_FALSE(list.view()->isVisible());
        dialog.activateWindow();
    });
    InDialog("Decode", [&](QDialog& dialog) {
        Type(dialog, 2, 2, "");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_EQ(helpShown(dialog), "five-tone-lists");
    });
    EXPECT_FALSE(Work.DataModified());
}

TEST_P(FiveTonePageTest, ACommonTimeIsCheckedAtEnterAndTakenBackByEsc) {
    InDialog("Common", [&](QDialog& dialog) {
        const FormDriver form(dialog);
        const QString delay = "Tones and Times/Lead In Delay (s)";
        // The focus is set once; the later keys reach the field only if a refusal leaves the focus
        // in it.
        form.Cell(delay).setFocus();
        // 2.56 is just above the limit and the emptied field is no number, so each brings a
        // message. Esc drops the 1 without one, hence two messages in all.
        for (const char* keys : {"2.56\r", "\b\r", "1\x1B"}) {
            Press(keys);
            EXPECT_EQ(form.Text(delay), "0.40");
        }
    });
    EXPECT_EQ(Desk.Messages, QStringList(2, "Please enter a value from 0 to 2.55."));
    EXPECT_FALSE(Work.DataModified());
}

} // namespace
} // namespace tl58
