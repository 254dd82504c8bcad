/*
 * Takes input away from QLineEdit's own handlers and sends it through three virtual methods:
 * TypeText() splits a text into characters, Type() inserts one, and Erase() deletes. Keys, the
 * clipboard, drops and input methods all end there, so a derived class has to override only these
 * to control what gets in. Two flags follow the focus, so that entering the edit selects its text
 * once and the click that brought the focus leaves it selected.
 */
#include "controls/FilteredEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace tl58 {
namespace {

constexpr int kTextPadding = 8; // the margins that Qt keeps around the text, and the caret

bool MatchesAny(const QKeyEvent& event, std::initializer_list<QKeySequence::StandardKey> keys) {
    return std::ranges::any_of(keys, [&](auto key) { return event.matches(key); });
}

bool IsTyping(const QKeyEvent& event) {
    if (event.text().isEmpty())
        return false;
    // The first character decides for the whole text of the event.
    const QChar first = event.text().front();
    // Ctrl with Alt is how some keyboards report AltGr.
    const bool shortcut = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    // Characters beyond ASCII count as typing, so that they reach Type() as kForeign; QLineEdit
    // would insert them. Return has a text as well, but not a printable one, and goes to
    // QLineEdit.
    return first > u'\x7F' || (first.isPrint() && !shortcut);
}

} // namespace

FilteredEdit::FilteredEdit(QWidget* parent) : QLineEdit(parent) {
    // By default a QLineEdit expands and would take up the spare width of its layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize FilteredEdit::sizeHint() const {
    const QSize standard = QLineEdit::sizeHint();
    if (m_longestText.isEmpty())
        return standard;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Only the width follows from the longest text; the height stays the standard one.
    const QSize content(fontMetrics().horizontalAdvance(m_longestText) + kTextPadding, standard.height());
    return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width(), standard.height()};
}

void FilteredEdit::MakeRoomFor(int characters, char widest) {
    m_longestText.fill(QLatin1Char(widest), characters);
    updateGeometry();
}

void FilteredEdit::TypeText(const QString& text) {
    // This goes by UTF-16 units, so an emoji arrives as kForeign twice, and a line break in a
    // pasted text as kForeign too.
    for (const QChar character : text)
        Type(character >= u' ' && character <= u'~' ? character.toLatin1() : kForeign);
}

void FilteredEdit::Type(char character) {
    // Inserting into a full edit would count as a change.
    if (character != kForeign && !isReadOnly() && (hasSelectedText() || text().size() < maxLength()))
        insert(QChar::fromLatin1(character));
}

// With a selection, backspace() and del() both remove just that, so a cut can share the branch of
// Delete.
void FilteredEdit::Erase(Erasure erasure) {
    if (isReadOnly())
        return;
    if (erasure == Erasure::Backspace)
        backspace();
    else
        del();
}

void FilteredEdit::Cut() {
    if (!hasSelectedText())
        return;
    // Copied first, while the selection is still there. In a read-only edit it ends with that, as
    // Erase() then does nothing.
    copy();
    Erase(Erasure::Cut);
}

void FilteredEdit::Paste() {
    TypeText(QGuiApplication::clipboard()->text());
}

// The order matters: what QLineEdit would do to the text by itself is caught before the last
// branch, which leaves it such things as moving the caret. Undo and redo are swallowed, since they
// would change the text without Type(). Deleting a word or the rest of a line comes down to a
// single Erase().
void FilteredEdit::keyPressEvent(QKeyEvent* event) {
    using Key = QKeySequence;
    if (event->matches(Key::Paste))
        Paste();
    else if (event->matches(Key::Cut))
        Cut();
    else if (MatchesAny(*event, {Key::Undo, Key::Redo, Key::DeleteCompleteLine}))
        event->accept();
    else if (event->key() == Qt::Key_Backspace || MatchesAny(*event, {Key::Backspace, Key::DeleteStartOfWord}))
        Erase(Erasure::Backspace);
    else if (MatchesAny(*event, {Key::Delete, Key::DeleteEndOfWord, Key::DeleteEndOfLine}))
        Erase(Erasure::Delete);
    else if (IsTyping(*event))
        TypeText(event->text());
    else
        QLineEdit::keyPressEvent(event);
}

void FilteredEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed is ignored; only what the input method commits is typed.
    TypeText(event->commitString());
}

void FilteredEdit::dropEvent(QDropEvent* event) {
    // As a move, the drop would make the source delete its text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus();
    // The dropped text replaces the old one.
    selectAll();
    TypeText(event->mimeData()->text());
}

void FilteredEdit::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A password must not get out through the clipboard.
    const bool copyable = hasSelectedText() && echoMode() == Normal;
    menu->addAction("Cu&t", this, &FilteredEdit::Cut)->setEnabled(copyable && !isReadOnly());
    menu->addAction("&Copy", this, &QLineEdit::copy)->setEnabled(copyable);
    menu->addAction("&Paste", this, &FilteredEdit::Paste)->setEnabled(!isReadOnly());
    menu->addAction("Select &All", this, &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

void FilteredEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The flag is still set when the focus comes back from a popup, and then the selection is left
    // alone.
    if (std::exchange(m_entered, true))
        return;
    m_inFocusingClick = event->reason() == Qt::MouseFocusReason;
    selectAll();
    emit Entered();
}

void FilteredEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_inFocusingClick = false;
    // The flag is cleared before the signal goes out, so that a handler which moves the focus
    // finds it up to date.
    if (event->reason() != Qt::PopupFocusReason && std::exchange(m_entered, false))
        emit Left();
}

void FilteredEdit::mousePressEvent(QMouseEvent* event) {
    // The press arrives after focusInEvent(), and QLineEdit would put the caret under the pointer
    // and drop the selection.
    if (m_inFocusingClick)
        selectAll();
    else
        QLineEdit::mousePressEvent(event);
}

void FilteredEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!m_inFocusingClick)
        QLineEdit::mouseMoveEvent(event);
}

void FilteredEdit::mouseReleaseEvent(QMouseEvent* event) {
    m_inFocusingClick = false;
    // The middle button pastes the mouse selection, as keystrokes like any other text.
    if (event->button() == Qt::MiddleButton)
        TypeText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    else
        QLineEdit::mouseReleaseEvent(event);
}

} // namespace tl58
