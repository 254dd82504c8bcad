/*
 * Feeds keys, pastes, drops and focus changes to the filtered edits and checks the text that
 * remains, the beeps and the change signals. Several tests are tables of Keystrokes rows, which
 * Check runs one after another on the same edit through Press. Refusals sound on the scripted
 * desktop, which counts the beeps. The other tests cover clipboard, input method, drag, focus,
 * Enter and Escape.
 */
#include "controls/ClickEdits.h"
#include "controls/CodeEdits.h"
#include "controls/FilterEdit.h"
#include "controls/NumberEdit.h"
#include "support/ScriptedDesktop.h"
#include "support/ShownWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace tl58 {
namespace {

constexpr int kAll = -1; // in place of a caret position: the whole text is selected

// '\b' is Backspace and '\x7F' Delete.
void Press(QWidget& edit, const QString& keys) {
    for (const QChar character : keys) {
        const int key = character == u'\b' ? Qt::Key_Backspace : character == u'\x7F' ? Qt::Key_Delete : 0;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, character);
        QApplication::sendEvent(&edit, &event);
    }
}

// One row of a table: the text and caret at the start, the keys, and what must be left. Reports
// counts signals, not changes: a refused key may report too, as "25" + "1" does under a maximum of
// 250.
struct Keystrokes {
    QString Before;
    int Caret;
    QString Keys;
    QString After;
    int Beeps;
    int Reports;
};

struct Edits : testing::Test {
    ScriptedDesktop desktop;
    ShownWindow window;

    CNumberEdit& Number(const NumberFormat& format) {
        auto& edit = window.Add<CNumberEdit>(desktop);
        edit.SetFormat(format);
        return edit;
    }

    CTagEdit& Tag() {
        auto& edit = window.Add<CTagEdit>(desktop);
        edit.SetFormat(8);
        return edit;
    }

    // Each row starts from setText, which must also clear the typed mark left by the row before.
    // The spy is made after it, so that only the keys are counted.
    template <typename Edit, typename Signal>
    void Check(Edit& edit, Signal signal, std::initializer_list<Keystrokes> cases) {
        for (const Keystrokes& expected : cases) {
            SCOPED_TRACE((expected.Before + " + " + expected.Keys).toStdString());
            edit.setText(expected.Before);
            expected.Caret == kAll ? edit.selectAll() : edit.setCursorPosition(expected.Caret);
            desktop.Beeps = 0;
            const QSignalSpy reports(&edit, signal);
            Press(edit, expected.Keys);
            EXPECT_EQ(edit.text(), expected.After);
            EXPECT_EQ(desktop.Beeps, expected.Beeps);
            EXPECT_EQ(reports.count(), expected.Reports);
            EXPECT_EQ(edit.WasTyped(), expected.After != expected.Before);
        }
    }
};

TEST_F(Edits, NumberKeepsToItsDigitsAndMaximum) {
    auto& edit = Number({.Maximum = 250});
    edit.AddExcludedChars(" +-");
    // With a maximum of 250, "12" + "34" takes the 3 and refuses the 4, since 1234 is too large:
    // one beep, two reports. Excluded characters vanish silently, while other refused ones beep,
    // even a digit outside ASCII. The third Backspace finds nothing before the caret but still
    // reports.
    Check(edit, &CNumberEdit::NumberChanged,
          {{"12", 2, "34", "123", 1, 2},
           {"25", 2, "1", "25", 1, 1},
           {"123", kAll, "45", "45", 0, 2},
           {"123", kAll, ".x", "123", 2, 0},
           {"12", 2, "+ ", "12", 0, 0},
           {"12", 2, "\u0663", "12", 1, 0},
           {"123", 2, "\b\b\b", "3", 0, 3},
           {"123", kAll, "\x7F", "", 0, 1}});
    Check(Number({.IntegerDigits = 4, .DecimalDigits = 5}), &CNumberEdit::NumberChanged,
          {{"", 0, "451.0.125009", "451.012500", 2, 12}, {"5", 0, "-", "-5", 0, 1}});
}

TEST_F(Edits, ACommaIsThePointOnlyWhereDecimalsFollowOne) {
    auto& edit = Number({.IntegerDigits = 4, .DecimalDigits = 5});
    // The default locale belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QLocale usual;
    QLocale::setDefault(QLocale::German);
    Check(edit, &CNumberEdit::NumberChanged, {{"", 0, "466,25", "466.25", 0, 6}});
    QLocale::setDefault(QLocale::English);
    Check(edit, &CNumberEdit::NumberChanged, {{"", 0, "4,6", "46", 1, 2}});
    QLocale::setDefault(usual);
}

TEST_F(Edits, NumberOverwritesInPlace) {
    // Typing replaces the character at the caret: "123.4" becomes "-23.4", "-93.4", "-98.4", then
    // the point falls on the point, 7 gives "-98.7" and 6 is one decimal too many. At the end of
    // the text a digit is still added, and Backspace and Delete change nothing.
    Check(Number({.DecimalDigits = 1, .InsertMode = false, .AllowSign = true}), &CNumberEdit::NumberChanged,
          {{"123.4", 0, "-98.76", "-98.7", 1, 6},
           {"123.4", 1, "-", "123.4", 1, 1},
           {"123.4", 1, ". ", "123.4", 2, 2},
           {"123.4", 1, "\b\x7F", "123.4", 0, 0},
           {"1", 1, "2", "12", 0, 1}});
}

TEST_F(Edits, NumberReportsThePreviousValue) {
    auto& edit = Number({.IntegerDigits = 5});
    std::vector<int> reported;
    QObject::connect(&edit, &CNumberEdit::NumberChanged, [&](int value) { reported.push_back(value); });
    for (const char* key : {"9", "\b", "\x7F"}) {
        edit.setText("1234");
        edit.setCursorPosition(3);
        Press(edit, key);
    }
    // The 9 and Delete report the 1234 from before the key, whereas Backspace reports the 124 it
    // leaves.
    EXPECT_EQ(reported, (std::vector{1234, 124, 1234}));
}

TEST_F(Edits, EnterMovesOnUnlessTheFormatSaysOtherwise) {
    auto& plain = Number({});
    auto& next = Number({.EnterSendsNext = true});
    auto& onEnter = Number({.NotifyOnEnter = true});
    const QSignalSpy nexts(&next, &CNumberEdit::EditNext);
    const QSignalSpy changes(&onEnter, &CNumberEdit::NumberChanged);

    plain.setFocus();
    QTest::keyClick(&plain, Qt::Key_Return);
    QTest::keyClick(&next, Qt::Key_Enter);
    EXPECT_TRUE(next.hasFocus());
    EXPECT_EQ(nexts.count(), 1);
    Press(onEnter, "12");
    QTest::keyClick(&onEnter, Qt::Key_Return);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(Edits, HexCodeTakesCodeDigits) {
    auto& edit = window.Add<CHexCodeEdit>(desktop);
    edit.SetFormat(3);
    Check(edit, &CHexCodeEdit::HexEntry, {{"", 0, "fG", "F", 1, 1}});
    edit.AddAllowedChars("*#");
    edit.AddExcludedChars("EFef");
    Check(edit, &CHexCodeEdit::HexEntry,
          {{"12", kAll, "aeG#", "A#", 0, 2}, {"123", 1, "4", "123", 1, 1}, {"123", 1, "\b\x7F", "12", 0, 1}});
}

TEST_F(Edits, TagTakesUpperCaseAscii) {
    auto& edit = Tag();
    edit.AddAllowedChars(" ");
    // The ninth character of "FIRE 1234" is refused with a beep but still reported. Backspace
    // takes the last character wherever the caret stands and Delete does nothing, so "ABC" with
    // the caret at 1 ends as "AB".
    Check(edit, &CTagEdit::TagChanged,
          {{"OLD", kAll, "fire 1234", "FIRE 123", 1, 9},
           {"SECRET", kAll, "!\u00E9", "SECRET", 2, 0},
           {"AC", 1, "b", "ABC", 0, 1},
           {"ABC", 1, "\b\x7F", "AB", 0, 1},
           {"", 0, "\b", "", 0, 1}});
}

TEST_F(Edits, NoSourceOfTextEscapesTheFilter) {
    auto& edit = Tag();
    QString stored;
    // stored changes only when the signal comes, so comparing it with the text finds a change that
    // went unreported.
    QObject::connect(&edit, &CTagEdit::TagChanged, [&] { stored = edit.text(); });

    QApplication::clipboard()->setText("a-b\u00E9\n");
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(desktop.Beeps, 1);
    QInputMethodEvent composed;
    composed.setCommitString("\u3042c");
    QApplication::sendEvent(&edit, &composed);
    EXPECT_EQ(stored, "ABC");

    QMimeData data;
    data.setText("drop-ped 123");
    QDragEnterEvent enter({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&edit, &enter);
    QApplication::sendEvent(&edit, &drop);
    // "drop-ped 123" loses the hyphen and the space, then is cut to eight characters.
    EXPECT_EQ(stored, "DROPPED1");

    for (const auto key :
         {QKeySequence::DeleteStartOfWord, QKeySequence::SelectAll, QKeySequence::Cut, QKeySequence::Undo}) {
        QTest::keySequence(&edit, key);
        EXPECT_EQ(stored, edit.text());
    }
    EXPECT_EQ(stored, "");
}

TEST_F(Edits, FocusSelectsAllAndOnlyARealLossIsLeaving) {
    auto& edit = Tag();
    edit.setText("TAG");
    const QSignalSpy left(&edit, &FilteredEdit::Left);
    // The click that brings the focus selects all; the next one only sets the caret.
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(edit.selectedText(), "TAG");
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_FALSE(edit.hasSelectedText());

    // The menu takes the focus for a while, which must neither count as leaving nor select the
    // text again.
    QContextMenuEvent request(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
    QApplication::sendEvent(&edit, &request);
    edit.findChild<QMenu*>()->close();
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(left.count(), 0);

    // Moves the focus from within the signal, which must not send it a second time.
    QObject::connect(&edit, &FilteredEdit::Left, [&] { window.Elsewhere->setFocus(); });
    edit.clearFocus();
    EXPECT_EQ(left.count(), 1);
}

// One sample for the modes of both filter edits; its last character passes in none of them.
constexpr char16_t kSample[] = u"1.+ eFn#*:\u00B1";

TEST_F(Edits, FilterModesDropOtherCharacters) {
    using Mode = CFilterEdit::Mode;
    auto& edit = window.Add<CFilterEdit>();
    const std::pair<Mode, QString> cases[] = {
        {Mode::Any, "1.+ eFn#*:"}, {Mode::Text, "1+ eFn*:"}, {Mode::Decimal, "1. "}, {Mode::ToneCode, "1e"},
        {Mode::Hex, "1eF"},        {Mode::Name, "1 eFn"},    {Mode::Digits, "1"}};
    for (const auto& [mode, passed] : cases) {
        edit.clear();
        // The limit of 20 is above the sample's 11 characters, so only the filter can drop one.
        edit.SetMode(mode, 20);
        Press(edit, QString::fromUtf16(kSample));
        EXPECT_EQ(edit.text(), passed);
    }
}

TEST_F(Edits, ClickEditModesDropOtherCharacters) {
    using Mode = CFilterClickEdit::Mode;
    auto& edit = window.Add<CFilterClickEdit>();
    const std::pair<Mode, QString> cases[] = {
        {Mode::Decimal, "1. "},   {Mode::Signed, "1+ "},         {Mode::Dtmf, "1#*"},
        {Mode::Text, "1+ eFn*:"}, {Mode::SignedDecimal, "1.+ "}, {Mode::DigitsOrBlank, "1 "},
        {Mode::Hex, "1eF"},       {Mode::Digits, "1"},           {Mode::LetterSecond, "1e"}};
    for (const auto& [mode, passed] : cases) {
        edit.clear();
        edit.SetMode(mode);
        Press(edit, QString::fromUtf16(kSample));
        EXPECT_EQ(edit.text(), passed);
    }
}

TEST_F(Edits, ClickEditFinishesOrCancels) {
    auto& edit = window.Add<CFilterClickEdit>();
    edit.SetMode(CFilterClickEdit::Mode::Decimal);
    edit.SetTextLimit(4);
    edit.setText("10.000");
    edit.setFocus();
    const QSignalSpy finished(&edit, &CClickEdit::EditFinished);

    // A refused key leaves the edit read-only; the 5 then opens it and replaces the old text,
    // which Escape brings back.
    Press(edit, "x");
    EXPECT_TRUE(edit.isReadOnly());
    Press(edit, "56789");
    EXPECT_EQ(edit.text(), "5678");
    EXPECT_EQ(edit.palette().base(), QApplication::palette().toolTipBase());
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text(), "10.000");
    EXPECT_EQ(finished.count(), 0);

    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.selectedText(), "10.0");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);

    QTest::mouseDClick(&edit, Qt::LeftButton);
    // Disabling in the middle of an entry finishes it, hence the second signal.
    edit.SetEnabled(false);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_FALSE(edit.isEnabled());
}

} // namespace
} // namespace tl58
