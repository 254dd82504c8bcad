// The radio's 8-character texts, and the characters that stand for its 4-bit digits.
#pragma once

#include "model/Bytes.h"

#include <array>
#include <string>
#include <string_view>

namespace tl58 {

// Raw bytes, without a terminator.
using RadioText = std::array<Byte, 8>;

// Cut or padded with blanks to 8 characters.
constexpr RadioText MakeRadioText(std::string_view text) {
    RadioText result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<Byte>(i < text.size() ? text[i] : ' ');
    return result;
}

// The characters before the first zero byte.
[[nodiscard]] std::string ToString(const RadioText& text);

// 0-9, A-D, '*' and '#'; '-' for a value above 15.
[[nodiscard]] char DtmfDigitToChar(int value);
// 0-9 and A-F; '-' for a value above 15.
[[nodiscard]] char HexDigitToChar(int value);
// The inverse of both, in either case; 0 for a character that is no digit.
[[nodiscard]] int HexDigitValue(char character);

} // namespace tl58
