/*
 * Builds the cells, rows and groups that describe a form, and turns a stored value into the text
 * shown for it. Cells hold functions rather than values: they get the radio data at each call, so
 * one description can be asked again after every change. A group gathers the rows that are
 * present.
 */
#include "controls/FormRows.h"

#include "model/Lists.h"
#include "model/Numbers.h"

#include <fmt/printf.h>

namespace tl58 {

std::string FormCell::Text(const RadioData& data) const {
    const auto* list = std::get_if<FormList>(&Control);
    if (list == nullptr)
        return std::get<FormEdit>(Control).Text(data);
    const CodeTable choices = list->Choices(data);
    // A code without an item can give a negative position, which must be caught before it serves
    // as an index.
    const int item = choices.SelectByCode(list->Field.Get(data, 0));
    return item < 0 ? "" : choices.Items[item].Text;
}

// Works on a copy and replaces the condition of each cell, so of two chained calls only the last
// counts.
FormRow FormRow::EnabledWhile(const Condition& condition) const {
    FormRow row = *this;
    for (FormCell& cell : row.Cells)
        cell.Enabled = condition;
    return row;
}

FormRow FormRow::EnabledIf(bool enabled) const {
    return EnabledWhile([enabled](const RadioData&) { return enabled; });
}

std::optional<FormRow> FormRow::OnlyIf(bool present) const {
    return present ? std::optional(*this) : std::nullopt;
}

FormGroup::FormGroup(std::string title, const std::vector<std::optional<FormRow>>& rows, GroupStyle style)
    : Title(std::move(title)), Style(std::move(style)) {
    for (const auto& row : rows)
        if (row)
            Rows.push_back(*row);
}

FormCell ListCell(Field field, CodeTable choices) {
    return {FormList{std::move(field), [choices = std::move(choices)](const RadioData&) { return choices; }}};
}

FormRow ListRow(std::string caption, Field field, CodeTable choices) {
    return {std::move(caption), {ListCell(std::move(field), std::move(choices))}};
}

FormRow EditRow(std::string caption, FormEdit edit) {
    return {std::move(caption), {{std::move(edit)}}};
}

CodeTable DisableEnable(int fallback) {
    return Numbered({"Disable", "Enable"}, fallback);
}

CodeTable OffOn() {
    return Numbered({"off", "on"});
}

CodeTable Series(const char* format, int count, int first, int step, int fallback) {
    CodeTable table{.Fallback = fallback};
    for (int code = 0; code < count; ++code)
        table.Items.push_back({fmt::sprintf(format, first + code * step), code});
    return table;
}

// The text counts in units, the field in steps. With a step of 5, a typed 12 is stored as (12 + 2)
// / 5 = 2 and shown again as 10, while 13 is stored as 3 and shown as 15.
FormEdit NumberEdit(const Field& field, int maximum, int step, const std::string& unit) {
    return {
        .Kind = EditKind::Number,
        .Length = static_cast<int>(fmt::to_string(maximum).size()),
        .Text = [=](const RadioData& data) { return fmt::sprintf("%d%s", field.Get(data, 0) * step, unit); },
        .Store = [=](RadioData& data,
                     const std::string& text) { field.Set(data, 0, (LeadingInteger(text) + step / 2) / step); },
        .Check = [=](const std::string& text) -> Refusal {
            if (LeadingInteger(text) <= maximum)
                return std::nullopt;
            return fmt::sprintf("Please enter a value from 0 to %d%s.", maximum, unit);
        },
    };
}

FormCell ZoneCell(const Field& zone, const std::function<void(RadioData&)>& forgetGroups) {
    // The old zone must be read before the new one is set. Picking the same zone again keeps the
    // groups, but storing kNone forgets them each time.
    const auto store = [=](RadioData& data, int item, int code) {
        if (code != zone.Get(data, item) || code == kNone)
            forgetGroups(data);
        zone.Set(data, item, code);
    };
    const auto zones = [](const RadioData& data) {
        return CodeTable{.Items = FillZoneCombo(data.ChannelGroupModel).Items, .Fallback = -1};
    };
    return {FormList{{zone.Get, store}, zones}};
}

FormCell GroupCell(const Field& zone, const Field& group) {
    return {FormList{group,
                     [=](const RadioData& data) { return FillGroupCombo(data.ChannelGroupModel, zone.Get(data, 0)); }}};
}

} // namespace tl58
