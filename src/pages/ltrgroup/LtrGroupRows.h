// The settings of the groups of an LTR zone.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

[[nodiscard]] std::vector<GridRow> LtrGroupBasicRows();
[[nodiscard]] std::vector<GridRow> LtrGroupAdvancedRows(const RadioData& data);

} // namespace tl58
