// DTMF digit strings, between the text that is shown and typed and the nibbles that the radio keeps.
#pragma once

#include "model/Bytes.h"

#include <string>
#include <string_view>

namespace tl58 {

constexpr int kMaxCountedDigits = 15;
constexpr int kPagingCodeDigits = 3;

// For the 8 bytes of a CountedDigits: the emergency code, an ANI code, a dial memory or a zone's connect dial.
// The text is padded with blanks to 15 characters; the first blank ends a text that is stored.
[[nodiscard]] std::string CountedDigitsToText(ConstBytes digits);
void StoreCountedDigits(Bytes digits, std::string_view text);

// Three characters: a blank for an unused digit, and all blanks while decoding is off.
[[nodiscard]] std::string PagingCodeToText(Word code);
// Changes only the digits.
void StorePagingCode(Word& code, std::string_view text);

} // namespace tl58
