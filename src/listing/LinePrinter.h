// Writes a listing down a sheet line by line: texts, framed blocks, boxed values and table cells.
#pragma once

#include "listing/Sheet.h"

#include <string>
#include <vector>

namespace tl58 {

// A distance from the left margin. A plain number counts units.
struct Across {
    constexpr Across(int units, int dots = 0) : Units(units), Dots(dots) {}

    int Units;
    int Dots;
};

// Only PrintLine, Advance, the page breaks and the two kinds of row leave the current line. A copy has a line of its
// own.
class LinePrinter {
public:
    // At the first line of the page.
    LinePrinter(Sheet& sheet, const PrintLayout& layout);

    // Copies with the margin further right, and further down the page.
    [[nodiscard]] LinePrinter Indented(Across by) const;
    [[nodiscard]] LinePrinter Below(int lines) const;

    int Unit() const { return m_layout.Unit; }
    void Advance(int lines = 1) { m_y += lines * m_layout.LineHeight; }
    // Whether the page has room for that many lines, the current one included.
    [[nodiscard]] bool Fits(int lines) const;
    void NewPage();
    // Goes to a new page unless they fit.
    void MakeRoom(int lines);

    void Text(Across at, std::string_view text) const;
    void TextDown(Across at, std::string_view text) const;
    void PrintLine(Across at, std::string_view text);

    // The frame of a block that begins on this line, and its heading at the margin.
    void Block(std::string_view heading, int width, int lines) const;
    // A box that stays clear of the one on the next line.
    void Value(int left, int right, std::string_view text) const;
    void LabelRow(int labelAt, std::string_view label, int left, int right, std::string_view value);

    // Frames that share their edges with their neighbours. A cell's text stands `inset` from its left edge.
    void Frame(Across left, Across right, int lines) const;
    void Cell(Across left, Across right, std::string_view text, Across inset = 0) const;
    // One cell between each two edges.
    void TableRow(const std::vector<int>& edges, const std::vector<std::string>& texts);

private:
    int X(Across at) const { return m_layout.Left + at.Units * m_layout.Unit + at.Dots; }
    int FirstLine() const { return m_layout.Gap + 2 * m_layout.LineHeight; }

    Sheet* m_sheet;
    PrintLayout m_layout;
    int m_y;
};

} // namespace tl58
