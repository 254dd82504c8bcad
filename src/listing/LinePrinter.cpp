#include "listing/LinePrinter.h"

namespace tl58 {
namespace {

// In dots.
constexpr int kAboveBlock = 20;
constexpr int kBelowBlock = 5;
constexpr int kBelowValue = 20;

} // namespace

LinePrinter::LinePrinter(Sheet& sheet, const PrintLayout& layout)
    : m_sheet(&sheet), m_layout(layout), m_y(FirstLine()) {}

LinePrinter LinePrinter::Indented(Across by) const {
    LinePrinter copy = *this;
    copy.m_layout.Left = X(by);
    return copy;
}

LinePrinter LinePrinter::Below(int lines) const {
    LinePrinter copy = *this;
    copy.Advance(lines);
    return copy;
}

bool LinePrinter::Fits(int lines) const {
    return Below(lines).m_y <= m_layout.PageHeight;
}

void LinePrinter::NewPage() {
    m_sheet->EndPage();
    m_y = FirstLine();
}

void LinePrinter::MakeRoom(int lines) {
    if (!Fits(lines))
        NewPage();
}

void LinePrinter::Text(Across at, std::string_view text) const {
    m_sheet->Text(X(at), m_y, text, kAnyWidth);
}

void LinePrinter::TextDown(Across at, std::string_view text) const {
    m_sheet->TextDown(X(at), m_y, text);
}

void LinePrinter::PrintLine(Across at, std::string_view text) {
    Text(at, text);
    Advance();
}

void LinePrinter::Block(std::string_view heading, int width, int lines) const {
    m_sheet->Frame({X(0), m_y - kAboveBlock, X(width), Below(lines).m_y + kBelowBlock});
    Text(0, heading);
}

void LinePrinter::Value(int left, int right, std::string_view text) const {
    m_sheet->Frame({X(left), m_y, X(right), Below(1).m_y - kBelowValue});
    m_sheet->Text(X(left), m_y, text, X(right) - X(left));
}

void LinePrinter::LabelRow(int labelAt, std::string_view label, int left, int right, std::string_view value) {
    m_sheet->Text(X(labelAt), m_y, label, X(left) - X(labelAt));
    Value(left, right, value);
    Advance();
}

void LinePrinter::Frame(Across left, Across right, int lines) const {
    m_sheet->Frame({X(left), m_y, X(right), Below(lines).m_y});
}

void LinePrinter::Cell(Across left, Across right, std::string_view text, Across inset) const {
    Frame(left, right, 1);
    const int x = Indented(left).X(inset);
    m_sheet->Text(x, m_y, text, X(right) - x);
}

void LinePrinter::TableRow(const std::vector<int>& edges, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        Cell(edges[i], edges[i + 1], texts[i]);
    Advance();
}

} // namespace tl58
