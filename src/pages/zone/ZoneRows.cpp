/*
 * Describes the settings of a zone as grid rows, which tie a caption to a place in the radio's
 * data, to its choices and to what storing it sets off. Rows whose change reaches beyond their own
 * bits store through ZoneRules.cpp, and the two that can switch a zone off run ReleaseSystems()
 * afterwards. The Zone page shows these rows, and the listing looks them up by caption.
 */
#include "pages/zone/ZoneRows.h"

#include "controls/FormRows.h"
#include "model/Lists.h"
#include "model/Numbers.h"
#include "pages/zone/ZoneRules.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

constexpr int kLongList = 4; // cells high
// In half minutes, the unit of the timer's codes.
constexpr int kThreeMinutes = 6;

Field ZoneFlag(Bits bit) {
    return FieldAt(
        [](auto& data, int zone) -> auto& { return data.ChannelGroupModel.ZoneFlags[zone]; }, bit);
}

GridRow OnOffRow() {
    // Switching off gives up the zone's groups. ResizeZoneGroups() then sets the flag again from
    // the count, so a zone that holds the last groups of the radio comes back on with one group.
    GridRow row = GridRow::OnOff(ZoneFlag(kZoneOn)).Storing([](RadioData& data, int zone, int on) {
        kZoneOn.Set(data.ChannelGroupModel.ZoneFlags[zone], on);
        if (!on)
            ResizeZoneGroups(data, zone, 0);
    });
    // A zone stays on only if it is then given groups.
    std::get<GridList>(row.Control).Prompts = [](const RadioData& data, int zone, int on) {
        return on && !IsZoneOn(data, zone) && data.ChannelGroupModel.ZoneGroupCount[zone] == 0;
    };
    row.AfterStore = ReleaseSystems;
    return row;
}

GridRow GroupCountRow() {
    // A count that is too large is refused here with a message; ResizeZoneGroups() by itself would
    // leave the groups as they were and say nothing.
    const auto check = [](const RadioData& data, int zone, const std::string& text) {
        return GroupCountFits(data.ChannelGroupModel, zone, LeadingInteger(text)) ? Refusal() : "Too many groups";
    };
    const auto commit = [](RadioData& data, int zone, const std::string& text) {
        ResizeZoneGroups(data, zone, LeadingInteger(text));
    };
    const auto text = [](const RadioData& data, int zone, int) {
        return fmt::to_string(data.ChannelGroupModel.ZoneGroupCount[zone]);
    };
    return {.Caption = "Number of Groups",
            .Control = GridEdit{.Check = check, .Commit = commit},
            .Text = text,
            .AfterStore = ReleaseSystems};
}

GridRow RevertGroupRow() {
    const auto groups = [](const RadioData& data, int zone) {
        // The default item is not a zone and must not be used as an index, so its list offers none
        // and no groups.
        return zone == kDefaultItem ? CodeTable{{{GetGroupText(kNone), kNone}}}
                                    : FillGroupList(data.ChannelGroupModel, zone);
    };
    const auto text = [](const RadioData& data, int zone, int index) {
        // The setting holds a place within the zone, the text needs one among all groups: index 3
        // in a zone that starts at record 20 gives group 23. kNone is no place, so nothing is
        // added to it.
        return GetGroupText(index == kNone ? kNone : data.ChannelGroupModel.FirstGroup(zone) + index);
    };
    return {"Revert Group", GridList{groups, kLongList}, ZoneSetting(kRevertGroupByte), text,
            GridDefault{.Start = kNone}};
}

CodeTable FillHomeChannelList(const RadioData& data, int zone) {
    CodeTable slotList{{{"None", 0}}};
    // Offers just the slots that lead to a channel, under their own numbers: with slots 1 and 3
    // filled, the codes are 0, 1 and 3. As 0 means none, slots count from 1 and the words are read
    // at `slot - 1`.
    for (int slot = 1; slot <= kRepeaterSlots; ++slot)
        if (ChannelAt(data, kChannelIndex.Get(data.ChannelGroupModel.RepeaterWords[zone][slot - 1])))
            slotList.Items.push_back({fmt::sprintf("%2d", slot), slot});
    return slotList;
}

} // namespace

std::vector<GridRow> ZoneRows(bool isPortable) {
    const CodeTable formats{{{"LTR", kLtrFormat}, {"Conventional", kConventionalFormat}}};
    const CodeTable powers =
        isPortable ? CodeTable{{{"High", 0}, {"Low", 4}}} : CodeTable{{{"High", 0}, {"Low-High", 4}, {"Low-Mid", 5}}};
    std::vector<GridRow> rows{
        OnOffRow(),
        GroupCountRow(),
        GridRow::List("Zone format", ZoneSetting(kZoneFormatByte, kZoneFormat), formats).Storing(SetZoneFormat),
        GridRow::Tag(
            "Alias", [](auto& data, int zone) -> auto& { return data.ChannelGroupModel.ZoneNames[zone]; }),
    };
    if (isPortable)
        rows.push_back(GridRow::List("End of TX Tone", ZoneSetting(0, Bit(4)), DisableEnable()).WithDefault({}));
    rows.push_back(GridRow::List("TX Timeout Timer", ZoneSetting(1, kHighNibble), TxTimeouts(), kLongList)
                       .WithDefault({.Start = kThreeMinutes}));
    rows.push_back(
        GridRow::List("Primary TX Power", ZoneSetting(0, Bits{2, 0}), powers, isPortable ? 2 : 3).WithDefault({}));
    rows.push_back(RevertGroupRow());
    if (!isPortable)
        rows.push_back(GridRow::List("Zone Scan", ZoneFlag(kZoneScan), DisableEnable()));
    return rows;
}

std::vector<GridRow> LtrInformationRows() {
    std::vector<GridRow> rows{
        GridRow::List("AREA Code", ZoneSetting(2, Bit(7)), Numbered({"Area0", "Area1"})),
        GridRow{"Home Channel Number", GridList{FillHomeChannelList, kLongList},
                ZoneSetting(kHomeRepeaterByte, kHomeRepeater)}
            .Storing(SetHomeChannel),
        GridRow::List("Talk Permit Tone", ZoneSetting(12, Bit(7)), DisableEnable()),
        GridRow::List("Multiple Group Decode", ZoneSetting(12, Bit(5)), DisableEnable()),
        GridRow::List("Scan words", ZoneSetting(9, kLowNibble), Series("%2d", 16, 5, 1, /*fallback=*/5), kLongList),
    };
    // Set here for the whole section, so that a row added to the list above is disabled for
    // conventional zones as well.
    for (GridRow& row : rows)
        row.Enabled = IsNotConventional;
    return rows;
}

CodeTable TxTimeouts() {
    // The fallback is a position counted from 0, while the codes start at 1: position 5 holds code
    // 6, which reads 3.0min.
    CodeTable timeouts{.Fallback = kThreeMinutes - 1};
    for (int halfMinutes = 1; halfMinutes <= 14; ++halfMinutes)
        timeouts.Items.push_back({fmt::sprintf("%.1fmin", halfMinutes / 2.0), halfMinutes});
    return timeouts;
}

bool IsZoneOn(const RadioData& data, int zone) {
    return data.ChannelGroupModel.IsZoneOn(zone);
}

bool IsNotConventional(const RadioData& data, int zone) {
    return kZoneFormat.Get(data.ChannelGroupModel.ZoneSettings[zone][kZoneFormatByte]) != kConventionalFormat;
}

} // namespace tl58
