/*
 * Hands a typed character on to the base only if the mode has it; a text set by the program is not
 * checked.
 */
#include "controls/FilterEdit.h"

#include "controls/Keys.h"

namespace tl58 {

void CFilterEdit::SetMode(Mode mode, int textLimit) {
    m_mode = mode;
    setMaxLength(textLimit);
    // D also sets the width for the modes that take digits alone.
    MakeRoomFor(textLimit, Passes('W') ? 'W' : 'D');
}

bool CFilterEdit::Passes(char character) const {
    switch (m_mode) {
    case Mode::Text: return !IsOneOf(character, "!,#%&.;~");
    case Mode::Decimal: return IsDigit(character) || IsOneOf(character, ". ");
    case Mode::ToneCode: return IsDigit(character) || IsLetter(character, 'A', 'E');
    case Mode::Hex: return IsDigit(character) || IsLetter(character, 'A', 'F');
    case Mode::Name: return IsDigit(character) || IsLetter(character) || character == ' ';
    case Mode::Digits: return IsDigit(character);
    case Mode::Any: break;
    }
    return true;
}

void CFilterEdit::Type(char character) {
    // Converted before the test, since Passes() takes no decimal sign but the point.
    if (m_mode == Mode::Decimal)
        character = WithDecimalPoint(character);
    // In Mode::Any even kForeign passes here, and the base drops it.
    if (Passes(character))
        FilteredEdit::Type(character);
}

} // namespace tl58
