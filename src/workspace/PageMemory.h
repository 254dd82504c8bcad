// What the grid pages remember while they are not shown. It is in no file, and outlasts every load.
#pragma once

#include <map>
#include <string>

namespace tl58 {

// The pages that take turns in the Zone tab.
enum class ZoneSubPage {
    ZoneList,
    LtrAdvanced,
    Interconnect,
    Repeaters,
    LtrGroupBasic,
    LtrGroupAdvanced,
    ConvGroupBasic,
    ConvGroupAdvanced,
};

struct PageMemory {
    ZoneSubPage SubPage = ZoneSubPage::ZoneList; // the one thing that a load resets
    int Zone = 0;                                // whose repeaters or groups the sub-page shows

    // The items in column 1. The three pages with a column for each zone hand theirs on to one another.
    int FirstZone = 0;
    int FirstChannel = 0;
    int FirstRepeater = 0;

    // The values of the Default columns, by page and row.
    std::map<std::pair<std::string, std::string>, int> DefaultCodes;
};

} // namespace tl58
