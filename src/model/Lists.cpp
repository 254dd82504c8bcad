/*
 * Builds the pick lists as pairs of shown text and code. Texts count from 1 while codes count from
 * 0, and entries that are off, unused or unprogrammed are left out, so a choice has to be read
 * from its item's code and not from its position.
 */
#include "model/Lists.h"

#include "model/CommonSection.h"

#include <fmt/printf.h>

namespace tl58 {

std::string GetZoneText(int zone) {
    return zone == kNone ? "None" : fmt::sprintf("Zone %2d", zone + 1);
}

std::string GetGroupText(int group) {
    return group == kNone ? "None" : fmt::sprintf("Grp %2d", group + 1);
}

CodeTable FillZoneCombo(const CChannelGroupModel& model) {
    CodeTable list{.Items = {{GetZoneText(kNone), kNone}}};
    for (int zone = 0; zone < kZoneCount; ++zone)
        if (model.IsZoneOn(zone))
            list.Items.push_back({GetZoneText(zone), zone});
    return list;
}

CodeTable FillGroupCombo(const CChannelGroupModel& model, int zone) {
    CodeTable list{.Items = {{GetGroupText(kNone), kNone}}};
    // A zone past the end yields just the item for none. The loop below needs FirstGroup(zone + 1)
    // as its end, even for the last zone.
    if (zone >= kZoneCount)
        return list;
    for (int group = model.FirstGroup(zone), end = model.FirstGroup(zone + 1); group < end; ++group)
        if (model.IsGroupInUse(group))
            list.Items.push_back({GetGroupText(group), group});
    return list;
}

CodeTable FillGroupList(const CChannelGroupModel& model, int zone) {
    CodeTable list = FillGroupCombo(model, zone);
    // The item for none keeps its code. If the zone's first group is 20, group 23 keeps the text
    // "Grp 24" but gets code 3.
    for (Choice& item : std::span(list.Items).subspan(1))
        item.Code -= model.FirstGroup(zone);
    return list;
}

CodeTable FillChannelList(const CChannelGroupModel& model) {
    CodeTable list{.Items = {{"None TX       RX", kNoChannel}}};
    for (int index = 0; index < kChannelCount; ++index) {
        const CRfChannel& channel = model.Channels[index];
        if (channel.Programmed)
            list.Items.push_back(
                {fmt::sprintf("%3d   %s %s %s", index + 1, channel.TxText(), channel.RxText(), channel.BandwidthText()),
                 index});
    }
    return list;
}

} // namespace tl58
