// Reads the number at the start of a typed text, the same in every locale. A text without one reads as 0.
#pragma once

#include <string_view>

namespace tl58 {

// Blanks, an optional sign, then digits. What is too large to hold gives the largest number that fits.
[[nodiscard]] int LeadingInteger(std::string_view text);

// The same with an optional point, times 10 to the power of `decimals`; further decimals are cut off.
[[nodiscard]] int LeadingDecimal(std::string_view text, int decimals);

} // namespace tl58
