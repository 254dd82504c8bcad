// The version, as the title and the About box give it.
#pragma once

namespace tl58 {

inline constexpr char kVersion[] = "Version 3.02";

} // namespace tl58
