// The settings of the two Global tabs on paper, each as one column of framed blocks.
#pragma once

#include "listing/LinePrinter.h"

namespace tl58 {

struct RadioData;

constexpr int kGlobal2Indent = 55; // in units: the second column stands beside the first

void PrintGlobal1(const RadioData& data, LinePrinter out);
void PrintGlobal2(const RadioData& data, LinePrinter out);

} // namespace tl58
