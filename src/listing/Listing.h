// A listing, and how far it must shrink to stay on the paper.
#pragma once

#include "listing/LinePrinter.h"

#include <functional>

namespace tl58 {

// It changes nothing, because it runs twice: to be measured and to be printed.
using Listing = std::function<void(LinePrinter out)>;

// The factor that brings every frame into the printable area; 1 for a listing that fits.
[[nodiscard]] double ScaleToFit(const Listing& listing, const PrintLayout& layout, int pageWidth);

} // namespace tl58
