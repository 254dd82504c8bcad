/*
 * Filters typing for code fields and reports changes key by key. Type decides which characters
 * pass and puts letters in upper case, Take inserts one within the maximum length, and Report
 * follows only if Conclude returns true.
 */
#include "controls/CodeEdits.h"

#include "controls/Keys.h"

namespace tl58 {

void CodeEdit::SetFormat(int maximumLength) {
    m_maximumLength = maximumLength;
    MakeRoomFor(maximumLength, WidestCharacter());
}

void CodeEdit::Take(char character) {
    if (Conclude(Inserted(character, m_maximumLength)))
        Report();
}

// Delete does nothing. Cut removes the selection, and any other erasure takes the last character
// wherever the cursor is: 12A becomes 12.
void CodeEdit::Erase(Erasure erasure) {
    if (erasure == Erasure::Delete || isReadOnly())
        return;
    if (erasure == Erasure::Cut)
        del();
    else
        Remove(static_cast<int>(text().size()) - 1, 1, 0);
    Report();
}

void CHexCodeEdit::Type(char character) {
    if (IsDigit(character) || IsLetter(character, 'A', 'F')) {
        // An excluded digit or letter is dropped without a refusal.
        if (!IsExcluded(character))
            Take(ToUpper(character));
    } else if (IsOneOf(character, Allowed())) {
        Take(character);
    } else if (Allowed().empty()) {
        // Refuses only if the field allows no extra characters; otherwise a wrong key is ignored.
        Refuse();
    }
}

void CTagEdit::Type(char character) {
    if ((IsDigit(character) || IsLetter(character) || IsOneOf(character, Allowed())) && !IsExcluded(character))
        Take(ToUpper(character));
    else if (Conclude(std::nullopt))
        Report();
}

} // namespace tl58
