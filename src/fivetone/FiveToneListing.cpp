#include "fivetone/FiveToneListing.h"

#include "fivetone/CodeLists.h"
#include "fivetone/CommonRows.h"
#include "fivetone/ToneGrid.h"
#include "pages/FormListing.h"

namespace tl58 {
namespace {

// In units.
constexpr int kInset = 2;
constexpr int kRowTitleWidth = 21;
constexpr int kTextWidth = 16;
constexpr int kSteppedWidth = 8;

// A title may have two lines.
void PrintColumnTitles(const CellTable& table, const std::vector<int>& edges, LinePrinter& out) {
    for (std::size_t i = 0; i < table.ColumnTitles.size(); ++i) {
        const std::string_view title = table.ColumnTitles[i];
        const std::size_t lineBreak = title.find('\n');
        out.Frame(edges[i + 1], edges[i + 2], 2);
        out.Text(edges[i + 1] + 1, title.substr(0, lineBreak));
        if (lineBreak != std::string_view::npos)
            out.Below(1).Text(edges[i + 1] + 1, title.substr(lineBreak + 1));
    }
    out.Advance(2);
}

void PrintTable(const RadioData& data, const CellTable& table, LinePrinter& out) {
    const int rows = static_cast<int>(table.RowTitles.size());
    const int columns = static_cast<int>(table.ColumnTitles.size());
    std::vector<int> edges{kInset, kInset + kRowTitleWidth};
    for (int column = 1; column <= columns; ++column)
        edges.push_back(edges.back() +
                        (table.Kind(data, {1, column}) == CellKind::Stepped ? kSteppedWidth : kTextWidth));

    out.Block(table.Title, edges.back() + kInset, rows + 4);
    out.Advance();
    PrintColumnTitles(table, edges, out);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            out.Cell(edges[column], edges[column + 1],
                     column == 0 ? table.RowTitles[row - 1] : table.Text(data, {row, column}), 1);
        out.Advance();
    }
    out.Advance(2);
}

} // namespace

void PrintFiveToneCommon(const RadioData& data, LinePrinter out) {
    out.PrintLine(0, "5-Tone Common/System");
    out.Advance();
    PrintForm(data, FiveToneCommonRows(), out);
    PrintTable(data, ToneGrid(), out);
}

void PrintFiveToneCodes(const RadioData& data, LinePrinter out) {
    PrintTable(data, EncodeList(), out);
    PrintTable(data, DecodeList(), out);
}

} // namespace tl58
