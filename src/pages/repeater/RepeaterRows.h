// The settings of an LTR zone's repeaters.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

// Their items are the zone's slots, counted from 0.
[[nodiscard]] std::vector<GridRow> RepeaterRows(int zone);

// Null for a slot without one.
[[nodiscard]] const CRfChannel* RepeaterChannel(const RadioData& data, int zone, int slot);

} // namespace tl58
