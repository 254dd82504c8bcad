// The rows of the Global 2 tab: emergency, power-on, time-out, PROX, advanced settings and the special zones and
// groups.
#pragma once

#include "controls/FormRows.h"

namespace tl58 {

[[nodiscard]] FormColumns Global2Rows(const RadioData& data);

[[nodiscard]] std::string ShortCutCaption(int index);

} // namespace tl58
