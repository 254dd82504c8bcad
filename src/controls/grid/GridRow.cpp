/*
 * Builds the common kinds of grid row and turns an item's stored code into the text of its cell.
 * The factories fill in the control, the field and, where needed, a text rule; the modifiers
 * return changed copies, so calls can be chained. CellText reads the code through the row's Field
 * and hands it to TextOfCode, which uses the row's Text if there is one, then a list's choices,
 * then the caption.
 */
#include "controls/grid/GridRow.h"

#include "model/Lists.h"
#include "model/Numbers.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

constexpr int kLastId = 250;

// Holds for an empty text too, as no other character is found in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

Refusal CheckId(const RadioData& /*data*/, int /*item*/, const std::string& text) {
    // Blank, 1 and 250 pass; 0 and 251 are refused.
    if (const int id = LeadingInteger(text); IsBlank(text) || (id >= 1 && id <= kLastId))
        return std::nullopt;
    return "The code you set up is wrong.\nYou can set up between 1 to 250.";
}

int ParseId(const std::string& text) {
    // A blank entry is stored as kNone, which the text rule in Id shows as an empty cell again.
    return IsBlank(text) ? kNone : LeadingInteger(text);
}

template <typename Change>
GridRow Changed(GridRow row, Change change) {
    // The row came in by value, so the caller's row stays as it was.
    change(row);
    return row;
}

} // namespace

GridRow GridRow::List(std::string caption, tl58::Field field, CodeTable choices, int height) {
    // The table is kept inside the rule, so every item is offered the same choices whatever the
    // data holds.
    const auto fixed = [table = std::move(choices)](const RadioData&, int) { return table; };
    return {std::move(caption), GridList{.Choices = fixed, .Height = height}, std::move(field)};
}

GridRow GridRow::Display(std::string caption, const Rule<std::string>& text, bool grey) {
    return {.Caption = std::move(caption),
            .Control = GridDisplay{grey},
            .Text = [text](const RadioData& data, int item, int) { return text(data, item); }};
}

GridRow GridRow::OnOff(tl58::Field field) {
    GridRow row = List({}, std::move(field), {{{"Enable", 1}, {"Disable", 0}}});
    row.LiveIfOff = true;
    return row;
}

GridRow GridRow::Id(std::string caption, tl58::Field field) {
    return {std::move(caption), GridEdit{.Check = CheckId, .Parse = ParseId}, std::move(field),
            [](const RadioData&, int, int id) { return id == kNone ? "" : fmt::to_string(id); }};
}

GridRow GridRow::Channel(std::string caption, tl58::Field field) {
    const auto channels = [](const RadioData& data, int) { return FillChannelList(data.ChannelGroupModel); };
    return {std::move(caption), GridList{.Choices = channels, .Height = 4, .Width = 3}, std::move(field),
            [](const RadioData& data, int, int index) {
                // The stored index counts from 0 and the shown number from 1, padded to three
                // places: index 0 gives "  1".
                return ChannelAt(data, index) ? fmt::sprintf("%3d", index + 1) : "None";
            }};
}

GridRow GridRow::WithDefault(GridDefault cell) const {
    return Changed(*this, [&](GridRow& row) { row.Default = std::move(cell); });
}

GridRow GridRow::EnabledIf(Rule<bool> rule) const {
    return Changed(*this, [&](GridRow& row) { row.Enabled = std::move(rule); });
}

GridRow GridRow::Showing(TextRule text) const {
    return Changed(*this, [&](GridRow& row) { row.Text = std::move(text); });
}

GridRow GridRow::Storing(CodeStore store) const {
    // Replaces only the setter; the Field still reads its code as before.
    return Changed(*this, [&](GridRow& row) { row.Field.Set = std::move(store); });
}

std::string GridRow::CellText(const RadioData& data, int item) const {
    return TextOfCode(data, item, Field.Get ? Field.Get(data, item) : 0);
}

std::string GridRow::TextOfCode(const RadioData& data, int item, int code) const {
    if (Text)
        return Text(data, item, code);
    const auto* list = std::get_if<GridList>(&Control);
    return list ? CodeToText(list->Choices(data, item), code) : Caption;
}

const CRfChannel* ChannelAt(const RadioData& data, int index) {
    return index < kChannelCount ? &data.ChannelGroupModel.Channels[index] : nullptr;
}

Rule<std::string> OfChannel(const Field& index, const std::function<std::string(const CRfChannel&)>& text) {
    // Both are captured by copy, because the rule outlives this call.
    return [index, text](const RadioData& data, int item) {
        const CRfChannel* channel = ChannelAt(data, index.Get(data, item));
        return channel ? text(*channel) : "";
    };
}

} // namespace tl58
