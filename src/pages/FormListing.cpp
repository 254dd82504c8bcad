/*
 * Prints the columns of a form side by side, each group as a block. Each group is printed through
 * a printer of its own, placed by its column and the lines used above it, so the caller's printer
 * moves just once, past the longest column.
 */
#include "pages/FormListing.h"

#include <algorithm>

namespace tl58 {
namespace {

// In units from a column's margin.
constexpr int kLabelAt = 8;
constexpr int kValueAt = 33;
constexpr int kValuesWidth = 15;
constexpr int kBlockWidth = 50;
constexpr int kNextColumn = 55;

// Returns the number of lines used.
int PrintGroup(const RadioData& data, const FormGroup& group, LinePrinter out) {
    const std::vector<std::string>& headings = group.Style.Headings;
    const int lines = 1 + (headings.empty() ? 0 : 1) + static_cast<int>(group.Rows.size());
    out.Block(group.Title, kBlockWidth, lines);
    out.Advance();

    // The first row sets the cell width for the whole group, so a group needs a row and that row a
    // cell. Two cells get 15 / 2 = 7 units each.
    const int width = kValuesWidth / static_cast<int>(group.Rows.front().Cells.size());
    for (int i = 1; i < std::ssize(headings); ++i)
        out.Text(kValueAt + (i - 1) * width, headings[i]);
    out.Advance(headings.empty() ? 0 : 1);

    for (const FormRow& row : group.Rows) {
        out.Text(kLabelAt, row.Caption);
        for (int i = 0; i < std::ssize(row.Cells); ++i)
            out.Value(kValueAt + i * width, kValueAt + (i + 1) * width, row.Cells[i].Text(data));
        out.Advance();
    }
    return lines;
}

} // namespace

void PrintForm(const RadioData& data, const FormColumns& columns, LinePrinter& out) {
    int longest = 0;
    for (int column = 0; column < std::ssize(columns); ++column) {
        int line = 0;
        for (const FormGroup& group : columns[column])
            line += PrintGroup(data, group, out.Indented(column * kNextColumn).Below(line)) + 1;
        longest = std::max(longest, line);
    }
    out.Advance(longest);
}

} // namespace tl58
