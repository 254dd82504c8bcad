// The settings of the groups of a conventional zone.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

[[nodiscard]] std::vector<GridRow> ConvGroupBasicRows(bool isPortable);
[[nodiscard]] std::vector<GridRow> ConvGroupAdvancedRows(const RadioData& data);

} // namespace tl58
