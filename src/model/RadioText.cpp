/*
 * Turns radio texts and 4-bit digits into characters and back, by looking digits up in strings
 * where a character's position is its value.
 */
#include "model/RadioText.h"

#include <algorithm>

namespace tl58 {
namespace {

constexpr std::string_view kDtmfDigits = "0123456789ABCD*#";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

char DigitToChar(std::string_view digits, int value) {
    return value >= 0 && value < std::ssize(digits) ? digits[value] : '-';
}

} // namespace

std::string ToString(const RadioText& text) {
    return {text.begin(), std::ranges::find(text, 0)};
}

char DtmfDigitToChar(int value) {
    return DigitToChar(kDtmfDigits, value);
}

char HexDigitToChar(int value) {
    return DigitToChar(kHexDigits, value);
}

// A letter has the same value in each table that holds it; '*' (14) and '#' (15) are found only in
// the last.
int HexDigitValue(char character) {
    for (const std::string_view digits : {kHexDigits, kLowerHexDigits, kDtmfDigits})
        if (const auto value = digits.find(character); value != std::string_view::npos)
            return static_cast<int>(value);
    return 0;
}

} // namespace tl58
