/*
 * Implements line edits that switch between showing a value and editing it. Enter, a double click
 * and leaving the field meet in Toggle, which opens with BeginEdit or closes with EndEdit and
 * emits EditFinished. The filtering edit also opens on an accepted character or Backspace, and its
 * Esc goes through CancelEdit, which restores the saved text without that signal.
 */
#include "controls/ClickEdits.h"

#include "controls/Keys.h"

#include <QGuiApplication>

namespace tl58 {
namespace {

constexpr int kNoLimit = 32767;

// Asks the application's palette, because SetColors has overwritten the Text and Base of the
// widget's own.
QColor SystemColor(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    return QGuiApplication::palette().color(group, role);
}

} // namespace

void CColorEdit::SetColors(const QColor& text, const QColor& background) {
    QPalette colors = palette();
    colors.setColor(QPalette::Text, text);
    colors.setColor(QPalette::Base, background);
    setPalette(colors);
}

void CColorEdit::ShowEditing() {
    setEnabled(true);
    setReadOnly(false);
    SetColors(SystemColor(QPalette::ToolTipText), SystemColor(QPalette::ToolTipBase));
}

void CColorEdit::ShowReadOnly() {
    setEnabled(true);
    setReadOnly(true);
    SetColors(SystemColor(QPalette::Text), SystemColor(QPalette::Base));
}

void CColorEdit::ShowDisabled() {
    // Disabling takes the focus away, which may still change the look.
    setEnabled(false);
    setReadOnly(false);
    SetColors(SystemColor(QPalette::Text, QPalette::Disabled), SystemColor(QPalette::Window));
}

CClickEdit::CClickEdit(QWidget* parent) : CColorEdit(parent) {
    ShowReadOnly();
    // Closing the edit selects the whole text, so the selection is removed last.
    connect(this, &FilteredEdit::Left, this, [this] {
        if (m_editing)
            Toggle();
        deselect();
    });
}

void CClickEdit::SetTextLimit(int characters) {
    // Applied when the next edit begins; outside an edit, longer values can be shown.
    m_textLimit = characters;
    MakeRoomFor(characters + 1, 'D'); // a shown value may be longer than a typed one by its point
}

void CClickEdit::BeginEdit() {
    // Each typed character comes through here, and a second pass would replace the saved text with
    // a half-typed one.
    if (m_editing)
        return;
    m_editing = true;
    // Saved before the limit is set, since setMaxLength cuts longer text: under a limit of 3, a
    // shown 12.5 becomes "12.", and Esc has to bring back all of it.
    m_savedText = text();
    setMaxLength(m_textLimit > 0 ? m_textLimit : kNoLimit);
    ShowEditing();
    selectAll();
}

void CClickEdit::EndEdit() {
    m_editing = false;
    // setMaxLength sets the text anew, which clears the modified flag, so the flag is carried
    // across.
    const bool typed = isModified();
    setMaxLength(kNoLimit);
    setModified(typed);
    // ShowReadOnly would enable the field again, which must not happen when the edit ends because
    // the field was disabled.
    if (isEnabled())
        ShowReadOnly();
    selectAll();
}

void CClickEdit::CancelEdit() {
    EndEdit();
    // Comes after EndEdit has lifted the limit, so that the saved text is not cut.
    setText(m_savedText);
    selectAll();
}

void CClickEdit::Toggle() {
    if (!m_editing) {
        BeginEdit();
        return;
    }
    // The edit is closed before the signal, so a handler that moves the focus does not finish it a
    // second time.
    EndEdit();
    emit EditFinished();
}

void CClickEdit::keyPressEvent(QKeyEvent* event) {
    // The dialog must not see this Enter, or it would close at the start of every edit.
    if (IsEnter(*event))
        Toggle();
    else
        CColorEdit::keyPressEvent(event);
}

void CClickEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Toggle();
}

bool CFilterClickEdit::Passes(char character) const {
    switch (m_mode) {
    case Mode::Decimal: return IsDigit(character) || IsOneOf(character, ". ");
    case Mode::Signed: return IsDigit(character) || IsOneOf(character, " +-");
    case Mode::Dtmf: return IsDigit(character) || IsLetter(character, 'A', 'D') || IsOneOf(character, "#*");
    case Mode::Text: return !IsOneOf(character, "!\"#$%&',.;<>?@^{|}~");
    case Mode::SignedDecimal: return IsDigit(character) || IsOneOf(character, " +-.");
    case Mode::DigitsOrBlank: return IsDigit(character) || character == ' ';
    case Mode::Hex: return IsDigit(character) || IsLetter(character, 'A', 'F');
    case Mode::Digits: return IsDigit(character);
    // Positions count from 0, so 1C3 passes while 123 is stopped at its second character.
    case Mode::LetterSecond: return Position() == 1 ? IsLetter(character, 'C', 'N') : IsDigit(character);
    case Mode::Any: break;
    }
    return true;
}

void CFilterClickEdit::Type(char character) {
    // Tested before BeginEdit, so that a rejected key does not open the edit.
    if (character == kForeign || !Passes(character))
        return;
    BeginEdit();
    CClickEdit::Type(character);
}

void CFilterClickEdit::Erase(Erasure erasure) {
    if (erasure == Erasure::Backspace)
        BeginEdit();
    CClickEdit::Erase(erasure);
}

void CFilterClickEdit::keyPressEvent(QKeyEvent* event) {
    // Outside an edit, Esc goes on to the base class.
    if (event->key() == Qt::Key_Escape && IsEditing())
        CancelEdit();
    else
        CClickEdit::keyPressEvent(event);
}

} // namespace tl58
