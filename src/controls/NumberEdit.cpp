/*
 * Checks each typed character against the number format before it reaches the text. Typing builds
 * a candidate text, by inserting or overwriting, and a candidate left empty stands for a refusal.
 * Depending on the format, a change is reported as it is typed or on Enter.
 */
#include "controls/NumberEdit.h"

#include "controls/Keys.h"
#include "model/Numbers.h"
#include "platform/Text.h"

namespace tl58 {

void CNumberEdit::SetFormat(const NumberFormat& format) {
    m_format = format;
    MakeRoomFor(MaximumLength(), '0');
}

int CNumberEdit::Value() const {
    return LeadingInteger(FromQt(text()));
}

int CNumberEdit::MaximumLength() const {
    // With 3 integer and 4 decimal digits this is 3 + 1 + 4 = 8, the 1 being the point.
    return m_format.IntegerDigits + (m_format.DecimalDigits > 0 ? 1 + m_format.DecimalDigits : 0);
}

// A second point does not fit, unless overwriting puts it exactly on the first.
bool CNumberEdit::PointFits() const {
    const qsizetype point = WorkingText().indexOf(u'.');
    return m_format.DecimalDigits > 0 && (point < 0 || (!m_format.InsertMode && point == Position()));
}

// With the cursor at 1 in "123", a 9 gives "193"; at the end of the text it is appended while
// there is room.
std::optional<QString> CNumberEdit::Overwritten(char character) const {
    const int position = Position();
    if (position >= MaximumLength() || (character == ' ' && !m_format.AllowSpace) ||
        (IsOneOf(character, "+-") && (!m_format.AllowSign || position != 0)))
        return std::nullopt;
    const QString working = WorkingText();
    return working.left(position) + QLatin1Char(character) + working.mid(position + 1);
}

void CNumberEdit::Type(char character) {
    character = WithDecimalPoint(character);
    if (!IsDigit(character) && !IsOneOf(character, ".+- ")) {
        Refuse();
        return;
    }
    if (IsExcluded(character))
        return;
    // Blanks that only stand for "no value" must not use up the room, even after a click has dropped the selection.
    if (IsExcluded(' ') && text().trimmed().isEmpty())
        selectAll();

    const int previous = LeadingInteger(FromQt(WorkingText()));
    std::optional<QString> result;
    if (character != '.' || PointFits())
        result = m_format.InsertMode ? Inserted(character, MaximumLength()) : Overwritten(character);
    // With a maximum of 50, a 1 typed after a 5 would make 51, so it is refused.
    if (result && m_format.Maximum > 0 && LeadingInteger(FromQt(*result)) > m_format.Maximum)
        result.reset();
    if (Conclude(result) && !m_format.NotifyOnEnter)
        emit NumberChanged(previous);
}

void CNumberEdit::Erase(Erasure erasure) {
    if (!m_format.InsertMode || isReadOnly())
        return;
    if (erasure == Erasure::Backspace)
        Remove(Position() - 1, 1, -1);
    const int reported = Value();
    if (erasure != Erasure::Backspace)
        del();
    emit NumberChanged(reported);
}

// Reporting on Enter wins over moving on, and passes 0 instead of the previous value.
void CNumberEdit::OnEnter() {
    if (m_format.NotifyOnEnter)
        emit NumberChanged(0);
    else if (m_format.EnterSendsNext)
        emit EditNext();
    else
        FieldEdit::OnEnter();
}

} // namespace tl58
