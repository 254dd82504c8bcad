// The settings of the RF Ch. List page.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

// Those of every channel, from the on/off row down.
[[nodiscard]] std::vector<GridRow> ChannelPlanRows(bool isPortable);
[[nodiscard]] GridRow DefaultSplitRow();

[[nodiscard]] bool IsChannelProgrammed(const RadioData& data, int index);

} // namespace tl58
