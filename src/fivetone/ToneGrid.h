// The tone grid: the sixteen tones, the period time and the gap time of each of the five tone sets.
#pragma once

#include "fivetone/CellTable.h"

namespace tl58 {

constexpr int kPeriodRow = kToneCount + 1;
constexpr int kGapRow = kToneCount + 2;
constexpr int kUserColumn = kUserToneSet + 1;

[[nodiscard]] CellTable ToneGrid();

} // namespace tl58
