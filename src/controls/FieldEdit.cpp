/*
 * Works out the text that a keystroke leaves and writes it back as a whole. A derived class ends a
 * keystroke with Conclude(), whose answer tells it whether to report. A refusal is only noted
 * until TypeText() has gone through the whole input.
 */
#include "controls/FieldEdit.h"

#include "controls/Keys.h"
#include "platform/Desktop.h"

#include <algorithm>
#include <utility>

namespace tl58 {

FieldEdit::FieldEdit(Desktop& desktop, QWidget* parent) : FilteredEdit(parent), m_desktop(desktop) {}

bool FieldEdit::IsExcluded(char character) const {
    return IsOneOf(character, m_excluded);
}

QString FieldEdit::WorkingText() const {
    return selectionLength() == text().size() ? QString() : text();
}

std::optional<QString> FieldEdit::Inserted(char character, int maximumLength) const {
    QString working = WorkingText();
    // Only a selection of the whole text makes room: a full field of 4 characters with 2 selected
    // still refuses the key.
    if (working.size() >= maximumLength)
        return std::nullopt;
    return working.insert(Position(), QLatin1Char(character));
}

bool FieldEdit::Conclude(const std::optional<QString>& result) {
    if (!result) {
        Refuse();
        // A slip of the finger must not wipe out the value that is selected.
        if (WorkingText().isEmpty())
            return false;
    }
    // A refused key still moves the caret one place on, but leaves the text and its modified flag
    // as they were.
    Rewrite(result.value_or(text()), 1, result.has_value());
    return true;
}

void FieldEdit::Remove(int position, int count, int shift) {
    // QString::remove() would count a negative position from the end.
    if (position >= 0 && position < text().size())
        Rewrite(text().remove(position, count), shift, true);
}

void FieldEdit::Rewrite(const QString& newText, int shift, bool typed) {
    // All of this is read first, since setText() clears the flag and the selection and moves the
    // caret to the end.
    const int length = static_cast<int>(newText.size());
    const int start = std::min(Position() + shift, length);
    const int selected = std::min(selectionLength(), length - start);
    const bool modified = typed || isModified();
    setText(newText);
    setModified(modified);
    setCursorPosition(start);
    if (selected > 0)
        setSelection(start, selected);
}

void FieldEdit::TypeText(const QString& text) {
    if (isReadOnly())
        return;
    FilteredEdit::TypeText(text);
    // One beep, however much of a pasted text was refused.
    if (std::exchange(m_refused, false))
        m_desktop.Beep();
}

// Escape stays accepted here, and so does not go on to a dialog around the field.
void FieldEdit::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event))
        OnEnter();
    else if (event->key() != Qt::Key_Escape)
        FilteredEdit::keyPressEvent(event);
}

} // namespace tl58
