// All that makes one grid page differ from another: its rows, the items in its columns and what stands around them.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

struct GridColumns {
    int PerBlock = 5;
    int Blocks = 1; // one below the other
    // The page's items, over which the arrows move and which a Default choice reaches. Other items are shown disabled.
    int First = 0;
    int Count = 0;
    int Existing = First + Count; // the columns from this item on are blank
    int Step = 1;
    // The item in column 1, if that is to outlive the page.
    int* Position = nullptr;
    const char* Title = ""; // a printf format for the item's number, counted from 1
    std::string Caption;    // of the titles
};

struct GridFact {
    std::string Caption;
    std::string Text;
};

struct GridDescription {
    std::vector<GridFact> Header;
    // An edit above the grid that belongs to no item, and what follows it.
    std::optional<GridRow> Setting;
    std::string SettingUnit;
    std::function<void()> Close; // with it, the page has a Close button
    std::string Title;
    GridColumns Columns;
    Rule<bool> IsOn; // the cells of an item that is off are disabled
    std::vector<GridRow> Rows;
};

} // namespace tl58
