// The zones on paper: for each that is on, a page with its settings and its tables.
#pragma once

#include "listing/LinePrinter.h"

namespace tl58 {

struct RadioData;

void PrintZones(const RadioData& data, LinePrinter out);

} // namespace tl58
