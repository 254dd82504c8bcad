// The channel plan on paper: the default split, then the programmed channels in two blocks to a page.
#pragma once

#include "listing/LinePrinter.h"

namespace tl58 {

struct RadioData;

void PrintChannelPlan(const RadioData& data, LinePrinter out);

} // namespace tl58
