// The rows of the Mobile Special page. Where the values have no names, they are the radio's numbers.
#pragma once

#include "controls/FormRows.h"

namespace tl58 {

[[nodiscard]] FormColumns MobileSpecialRows();

} // namespace tl58
