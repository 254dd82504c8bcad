// A form on paper just as it is on the screen: its columns side by side, each group a framed block.
#pragma once

#include "controls/FormRows.h"
#include "listing/LinePrinter.h"

namespace tl58 {

// Leaves `out` on the line on which a block below all the columns can begin.
void PrintForm(const RadioData& data, const FormColumns& columns, LinePrinter& out);

} // namespace tl58
