/*
 * Checks how typed digits are packed into nibbles and shown again, for counted dial strings and
 * for three-digit paging codes.
 */
#include "model/DigitStrings.h"

#include "model/DialMemorySection.h"

#include <gtest/gtest.h>

namespace tl58 {
namespace {

// The first nibble counts the digits before the first blank, * is E and # is F. "12 34" stores
// count 2, then 1, 2, 0, 3, 4: the tail is kept but not shown. At most 15 digits fit.
TEST(CountedDigits, PacksTheTextUpToItsFirstBlank) {
    const struct {
        const char* Typed;
        CountedDigits Stored;
        const char* Shown;
    } cases[] = {
        {"", {}, "               "},
        {"123", {0x31, 0x23}, "123            "},
        {"*#", {0x2E, 0xF0}, "*#             "},
        {"12 34", {0x21, 0x20, 0x34}, "12             "},
        {" 5", {0x00, 0x50}, "               "},
        {"0123456789ABCD*99 9", {0xF0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}, "0123456789ABCD*"},
    };
    for (const auto& each : cases) {
        CountedDigits digits;
        // Old contents that must not shine through.
        digits.fill(0x77);
        StoreCountedDigits(digits, each.Typed);
        EXPECT_EQ(digits, each.Stored) << each.Typed;
        EXPECT_EQ(CountedDigitsToText(digits), each.Shown);
    }
}

TEST(PagingCode, StoresWhatIsShownAndKeepsItsOtherBits) {
    const struct {
        const char* Typed;
        Word Stored;
        const char* Shown;
    } cases[] = {{"7", 0xB7FF, "7  "}, {"1 D", 0xB1FD, "1 D"}, {"", 0xBFFF, "   "}, {"*#05", 0xBEF0, "  0"}};
    for (const auto& each : cases) {
        // The top nibble B has to survive.
        Word code = 0xB123;
        StorePagingCode(code, each.Typed);
        EXPECT_EQ(code, each.Stored) << each.Typed;
        EXPECT_EQ(PagingCodeToText(code), each.Shown);
    }
    // The same digits under a zero top nibble count as no code.
    EXPECT_EQ(PagingCodeToText(0x0123), "   ");
}

} // namespace
} // namespace tl58
