// The group tables of the zone listing: a row for each group, with a short mark for each of its features.
#pragma once

#include "listing/LinePrinter.h"

namespace tl58 {

struct RadioData;

constexpr Across kTableTitleAt{40, -23};

// Both go on over as many pages as the zone's groups need.
void PrintLtrGroups(const RadioData& data, int zone, const LinePrinter& out);
void PrintConventionalGroups(const RadioData& data, int zone, const LinePrinter& out);

} // namespace tl58
