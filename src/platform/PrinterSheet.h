// Puts a listing on real paper.
#pragma once

#include "listing/Listing.h"

namespace tl58 {

class PrintJob;

// In the program's font at that size; shrunk evenly if the listing is too large for the printable area.
void PrintListing(PrintJob& job, const Listing& listing, int points);

} // namespace tl58
