// The settings of the DTMF ANI tab on paper.
#pragma once

#include "listing/LinePrinter.h"

namespace tl58 {

struct RadioData;

void PrintDtmfAni(const RadioData& data, LinePrinter out);

} // namespace tl58
