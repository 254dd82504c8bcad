#include "fivetone/ToneGrid.h"

#include "model/Numbers.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

struct Quantity {
    const char* Name;
    const char* Unit;
    const char* Format;
    int Lowest;
    int Highest;
};

constexpr Quantity kTone{"tone", "Hz", "%5d", 300, 3000};
constexpr Quantity kPeriod{"period time", "ms", "%3d", 1, 255};
constexpr Quantity kGap{"gap time", "ms", "%4d", 5, 1275};

const Quantity& QuantityOf(Cell cell) {
    return cell.Row == kPeriodRow ? kPeriod : cell.Row == kGapRow ? kGap : kTone;
}

auto& ValueOf(auto& data, Cell cell) {
    auto& set = data.FiveToneTable.Sets[cell.Column - 1];
    return cell.Row == kPeriodRow ? set.PeriodTime : cell.Row == kGapRow ? set.GapTime : set.Tones[cell.Row - 1];
}

std::string FormatCell(const RadioData& data, Cell cell) {
    return fmt::sprintf(QuantityOf(cell).Format, ValueOf(data, cell));
}

CellKind KindOf(const RadioData& data, Cell cell) {
    const bool isStored = cell.Column == kUserColumn || (cell.Row >= kPeriodRow && data.Profile().HasFullToneTable);
    return isStored ? CellKind::Number : CellKind::Fixed;
}

Refusal SetCellFromText(RadioData& data, Cell cell, std::string_view text) {
    const Quantity& quantity = QuantityOf(cell);
    const int value = LeadingInteger(text);
    if (value < quantity.Lowest || value > quantity.Highest)
        return fmt::sprintf("The %s must be from %d to %d %s.", quantity.Name, quantity.Lowest, quantity.Highest,
                            quantity.Unit);
    ValueOf(data, cell) = value;
    return std::nullopt;
}

} // namespace

CellTable ToneGrid() {
    std::vector<std::string> rows;
    rows.reserve(kGapRow);
    for (int tone = 0; tone < kToneCount; ++tone)
        rows.push_back(fmt::sprintf("Tone %X (Hz)", tone));
    rows.insert(rows.end(), {"Period Time (ms)", "Gap Time (ms)"});
    return {"5-Tone Table", rows, {"ZVEI1", "CCIR", "EEA", "EIA", "NATEL/USER"}, FormatCell, KindOf, SetCellFromText};
}

} // namespace tl58
