/*
 * Converts between padded text and packed nibbles, in pairs: one for counted strings, one for
 * three-digit paging codes. Short input is read as if blanks followed it.
 */
#include "model/DigitStrings.h"

#include "model/DialMemorySection.h"

#include <algorithm>

namespace tl58 {
namespace {

constexpr int kCountNibble = 0;
constexpr int kLastPagingDigit = 0xD;
constexpr int kUnusedPagingDigit = 0xF;
constexpr Bits kPagingDigits[kPagingCodeDigits] = {{11, 8}, {7, 4}, {3, 0}};

char CharAt(std::string_view text, int position) {
    return position < std::ssize(text) ? text[position] : ' ';
}

} // namespace

std::string CountedDigitsToText(ConstBytes digits) {
    std::string text(kMaxCountedDigits, ' ');
    // The count is one nibble, at most 15, so the index stays inside the text.
    for (int i = 0; i < ReadNibble(digits, kCountNibble); ++i)
        text[i] = DtmfDigitToChar(ReadNibble(digits, i + 1));
    return text;
}

void StoreCountedDigits(Bytes digits, std::string_view text) {
    text = text.substr(0, kMaxCountedDigits);
    // Without a blank, find returns npos and the size wins. "12 4" gives a count of 2, though the
    // 4 is still written behind it.
    WriteNibble(digits, kCountNibble, static_cast<int>(std::min(text.find(' '), text.size())));
    for (int i = 0; i < kMaxCountedDigits; ++i)
        WriteNibble(digits, i + 1, HexDigitValue(CharAt(text, i)));
}

std::string PagingCodeToText(Word code) {
    std::string text;
    for (const Bits digit : kPagingDigits)
        text += kPagingOn.Get(code) && digit.Get(code) <= kLastPagingDigit ? HexDigitToChar(digit.Get(code)) : ' ';
    return text;
}

void StorePagingCode(Word& code, std::string_view text) {
    for (int i = 0; i < kPagingCodeDigits; ++i) {
        const char character = CharAt(text, i);
        // "1 3" stores 0x1F3 in bits 11 to 0 and leaves the on flag alone.
        kPagingDigits[i].Set(code, character == ' ' ? kUnusedPagingDigit : HexDigitValue(character));
    }
}

} // namespace tl58
