// The settings of the Zone page.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

// Those of every zone, from the on/off row down.
[[nodiscard]] std::vector<GridRow> ZoneRows(bool isPortable);
// Those under "LTR Information".
[[nodiscard]] std::vector<GridRow> LtrInformationRows();

// Half a minute to seven; the interconnect has a timer with the same choices.
[[nodiscard]] CodeTable TxTimeouts();

[[nodiscard]] bool IsZoneOn(const RadioData& data, int zone);
// Not the same as being LTR: damaged data may name neither format.
[[nodiscard]] bool IsNotConventional(const RadioData& data, int zone);

} // namespace tl58
