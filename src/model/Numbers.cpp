/*
 * Reads a number from the front of a text and ignores what follows it; a text that starts with
 * none gives 0.
 */
#include "model/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tl58 {

int LeadingInteger(std::string_view text) {
    return LeadingDecimal(text, 0);
}

int LeadingDecimal(std::string_view text, int decimals) {
    const auto take = [&text](std::string_view characters) -> char {
        if (text.empty() || characters.find(text.front()) == std::string_view::npos)
            return 0;
        const char taken = text.front();
        text.remove_prefix(1);
        return taken;
    };
    std::int64_t value = 0;
    const auto append = [&value](char digit) {
        // Capping at the int maximum after each digit keeps the 64-bit product from overflowing,
        // however long the text.
        value = std::min<std::int64_t>(10 * value + (digit == 0 ? 0 : digit - '0'), std::numeric_limits<int>::max());
    };
    constexpr std::string_view kDigits = "0123456789";

    while (take(" ") != 0) {
    }
    const bool negative = take("+-") == '-';
    while (const char digit = take(kDigits))
        append(digit);
    const bool hasPoint = take(".") != 0;
    // Missing decimals count as zeros and extra ones are cut off: with two decimals, "12.5" gives
    // 1250 and "12.345" gives 1234.
    for (int i = 0; i < decimals; ++i)
        append(hasPoint ? take(kDigits) : '\0');
    return static_cast<int>(negative ? -value : value);
}

} // namespace tl58
