// The rows of the 5-Tone Common/System settings. Where the values have no names, they are the radio's numbers.
#pragma once

#include "controls/FormRows.h"

namespace tl58 {

[[nodiscard]] FormColumns FiveToneCommonRows();

} // namespace tl58
