// The checks that keep settings which would not work out of a file or a radio.
#pragma once

#include "model/RadioData.h"

namespace tl58 {

// The text of the first check that fails.
[[nodiscard]] Refusal CheckBeforeWrite(const RadioData& data);

} // namespace tl58
