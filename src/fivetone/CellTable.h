// What a 5-Tone table shows and how its cells change. The window and the listing both read it.
#pragma once

#include "model/RadioData.h"

#include <vector>

namespace tl58 {

// Rows and columns count from 1; their titles stand before them.
struct Cell {
    int Row;
    int Column;
};

enum class CellKind { Fixed, Number, Code, Name, Stepped };

struct CellTable {
    std::string Title;
    std::vector<std::string> RowTitles;
    std::vector<std::string> ColumnTitles;
    std::string (*Text)(const RadioData& data, Cell cell);
    CellKind (*Kind)(const RadioData& data, Cell cell);
    // Stores what was typed, or steps a cell of that kind to its next value.
    Refusal (*Change)(RadioData& data, Cell cell, std::string_view typed);
};

} // namespace tl58
