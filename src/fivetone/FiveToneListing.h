// The 5-Tone settings on paper, one page for each listing.
#pragma once

#include "listing/LinePrinter.h"

namespace tl58 {

struct RadioData;

// The Common/System settings and the tone table.
void PrintFiveToneCommon(const RadioData& data, LinePrinter out);
// The encode list and the decode list.
void PrintFiveToneCodes(const RadioData& data, LinePrinter out);

} // namespace tl58
