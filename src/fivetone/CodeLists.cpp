#include "fivetone/CodeLists.h"

#include <fmt/format.h>

#include <algorithm>

namespace tl58 {
namespace {

template <auto List>
std::string EntryText(const RadioData& data, Cell cell) {
    const auto& entry = (data.*List)[cell.Row - 1];
    std::optional<std::string> text = entry.FormatColumn(cell.Column);
    if (!text)
        return fmt::to_string(entry.ColumnValue(cell.Column));
    // A name that was never written is blank memory.
    std::ranges::replace_if(
        *text, [](char character) { return character < ' ' || character > '~'; }, ' ');
    return *text;
}

CellKind EncodeKind(const RadioData& /*data*/, Cell cell) {
    return cell.Column == kCodeColumn   ? CellKind::Code
           : cell.Column == kNameColumn ? CellKind::Name
                                        : CellKind::Stepped;
}

CellKind DecodeKind(const RadioData& data, Cell cell) {
    return cell.Column == kNameColumn && cell.Row > kNamedDecodeEntries ? CellKind::Fixed : EncodeKind(data, cell);
}

template <auto List>
Refusal ChangeEntry(RadioData& data, Cell cell, std::string_view typed) {
    auto& entry = (data.*List)[cell.Row - 1];
    if (cell.Column > kNameColumn)
        entry.ToggleColumn(cell.Column);
    else
        entry.SetColumnText(cell.Column, typed);
    return std::nullopt;
}

} // namespace

CellTable EncodeList() {
    return {"5-Tone Encode",
            {"Encode 1", "Encode 2", "Encode 3", "Encode 4", "Encode 5", "Encode 6", "Encode 7", "Encode 8"},
            {"Code", "Tag", "Mute", "Select\nMode", "1st\nExt", "Input\nDigit 1", "Input\nDigit 2", "Input\nDigit 3",
             "Input\nDigit 4", "Input\nDigit 5"},
            EntryText<&RadioData::FiveToneEncodeList>,
            EncodeKind,
            ChangeEntry<&RadioData::FiveToneEncodeList>};
}

CellTable DecodeList() {
    return {"5-Tone Decode",
            {"Decode 1", "Decode 2", "Decode 3", "Decode 4", "Decode 5", "STUN", "KILL", "REVIVE"},
            {"Code", "Tag", "Beep\nTone", "Beep\nMode", "LED\nBlink", "PTT"},
            EntryText<&RadioData::FiveToneDecodeList>,
            DecodeKind,
            ChangeEntry<&RadioData::FiveToneDecodeList>};
}

} // namespace tl58
