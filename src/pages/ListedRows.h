// The rows of the grid pages as a listing reads them: found by their captions, in the page's words or in its own.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

using ListedText = Rule<std::string>;

class ListedRows {
public:
    ListedRows(std::initializer_list<std::vector<GridRow>> pages);

    // Blanks around a caption do not count. Throws if there is no such row.
    [[nodiscard]] const GridRow& Row(std::string_view caption) const;

    // What the page shows, without the blanks around it.
    [[nodiscard]] ListedText Trimmed(std::string_view caption) const;
    // What the page shows, except that a code which a list lacks prints as its last choice.
    [[nodiscard]] ListedText Text(std::string_view caption) const;
    // The same from a list of the listing's own.
    [[nodiscard]] ListedText Marks(std::string_view caption, const CodeTable& marks = Numbered({"", "V"})) const;

private:
    std::vector<GridRow> m_rows;
};

} // namespace tl58
