// The zone settings that have pages of their own: the LTR advanced features and the phone interconnect.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

// The first two rows are for the manufacturer only.
[[nodiscard]] std::vector<GridRow> LtrAdvancedRows(bool manufacturerMode);
[[nodiscard]] std::vector<GridRow> InterconnectRows(bool isPortable);

} // namespace tl58
