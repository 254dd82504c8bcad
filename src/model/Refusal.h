// Why something was not done, in words for the user; empty when it was.
#pragma once

#include <optional>
#include <string>

namespace tl58 {

using Refusal = std::optional<std::string>;

inline constexpr char kHardwareMismatch[] = "Hardware configuration mismatched!";

} // namespace tl58
