// What the controls need to know about a key or a typed character.
#pragma once

#include <QKeyEvent>
#include <QLocale>

#include <string_view>

namespace tl58 {

inline bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr char ToUpper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// A letter of either case, from the upper-case `first` to `last`.
constexpr bool IsLetter(char character, char first = 'A', char last = 'Z') {
    return ToUpper(character) >= first && ToUpper(character) <= last;
}

constexpr bool IsOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

// Where decimals follow a comma, so does the keypad; dropping it would turn 466,2375 MHz into 4662375.
inline char WithDecimalPoint(char character) {
    return character == ',' && QLocale().decimalPoint() == "," ? '.' : character;
}

} // namespace tl58
