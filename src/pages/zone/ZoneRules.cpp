/*
 * Carries out the changes to a zone that reach beyond a single setting. The groups of all zones
 * lie one after another in one array, so a new count for one zone moves the records of those
 * behind it: ResizeZoneGroups() checks the room, Reallocate() moves the records and
 * FollowRecords() corrects the selections that name them. ReleaseSystems() has to come after that,
 * as it goes by the zone's new on/off state.
 */
#include "pages/zone/ZoneRules.h"

#include <fmt/printf.h>

#include <algorithm>

namespace tl58 {
namespace {

// Bytes 0 to 12; the last of them holds Talk Permit Tone and Multiple Group Decode.
constexpr int kCopiedSettingBytes = 13;

// The records from `end` on have moved by `change`; where that is down, over the ones just before `end`.
void FollowRecords(CCommonSection& common, int end, int change) {
    const auto follow = [=](Byte& group) {
        // With `end` at 20 and a change of -3, groups 17 to 19 become none and 25 becomes 22; with
        // +3, 19 stays and 20 becomes 23. A number from kGroupCount up names no record and is left
        // alone.
        if (group >= kGroupCount || group < end + std::min(change, 0))
            return;
        group = group < end || group + change >= kGroupCount ? kNone : static_cast<Byte>(group + change);
    };
    for (ZoneGroup* selection : {&common.Home, &common.Emergency, &common.Data})
        follow(selection->Group);
    std::ranges::for_each(common.ShortCut, follow, &ZoneGroup::Group);
    std::ranges::for_each(common.GroupSwitchGroups, follow);
}

void Reallocate(RadioData& data, int zone, int count) {
    CChannelGroupModel& model = data.ChannelGroupModel;
    const int change = count - model.ZoneGroupCount[zone];
    if (change == 0)
        return;
    // Both are read while the old count still stands. If the zones have 5, 3 and 4 groups, the
    // middle one has `end` 8 and `used` 12. Two groups more move records 8 to 11 up to 10 to 13
    // and make 8 and 9 fresh; two fewer move them down to 6 to 9 and make 10 and 11 fresh.
    const int end = model.FirstGroup(zone + 1);
    const int used = model.FirstGroup(kZoneCount);
    CGroup* groups = model.Groups.data();
    if (change > 0)
        std::shift_right(groups + end, groups + used + change, change);
    else
        std::shift_left(groups + end + change, groups + used, -change);

    const int firstFresh = change > 0 ? end : used + change;
    for (int group = firstFresh; group < firstFresh + std::abs(change); ++group)
        model.InitDefaultGroup(group, zone);
    FollowRecords(data.CommonSection, end, change);
    model.ZoneSettings[zone][kRevertGroupByte] = kNone;
    model.ZoneGroupCount[zone] = static_cast<Byte>(count);
}

} // namespace

bool GroupCountFits(const CChannelGroupModel& model, int zone, int count) {
    return count <= model.FreeGroupCount() + model.ZoneGroupCount[zone];
}

void ResizeZoneGroups(RadioData& data, int zone, int count) {
    CChannelGroupModel& model = data.ChannelGroupModel;
    // A count that does not fit moves no records, and a negative one is taken as 0.
    if (GroupCountFits(model, zone, count))
        Reallocate(data, zone, std::max(count, 0));
    // No zone has a group left, so this one gets record 0 back, which Reallocate() reset when it
    // removed the last group.
    if (model.FreeGroupCount() == kGroupCount)
        model.ZoneGroupCount[zone] = 1;
    if (model.ZoneGroupCount[zone] == 0)
        model.ZoneGroupRef[zone] = 0;
    kZoneOn.Set(model.ZoneFlags[zone], model.ZoneGroupCount[zone] > 0);
}

std::vector<std::string> ReleaseSystems(RadioData& data, int zone) {
    std::vector<std::string> notices;
    const auto release = [&](ZoneGroup& selection, const char* name) {
        if (selection.Zone != zone || data.ChannelGroupModel.IsZoneOn(zone))
            return;
        selection.Zone = kNone;
        notices.push_back(fmt::sprintf("Delete %s System %d", name, zone + 1));
    };
    release(data.CommonSection.Emergency, "Emergency");
    release(data.CommonSection.Home, "Home");
    return notices;
}

void SetZoneFormat(RadioData& data, int zone, int format) {
    CChannelGroupModel& model = data.ChannelGroupModel;
    // Choosing the format that the zone already has must not wipe its settings and groups.
    if (kZoneFormat.Get(model.ZoneSettings[zone][kZoneFormatByte]) == format)
        return;
    model.SetZoneDefaults(zone, format, data.IsPortable);
    model.ResetZoneGroups(zone);
}

void SetHomeChannel(RadioData& data, int zone, int slot) {
    CChannelGroupModel& model = data.ChannelGroupModel;
    kHomeRepeater.Set(model.ZoneSettings[zone][kHomeRepeaterByte], slot);
    // Slot 0 means none and has no word, so it must not be used for the index.
    if (slot > 0)
        kHomeRepeaterFlags.Set(model.RepeaterWords[zone][slot - 1], 0b11);
}

void CopyZoneSettings(RadioData& data, int destination, int source) {
    auto& settings = data.ChannelGroupModel.ZoneSettings;
    std::copy_n(settings[source].begin(), kCopiedSettingBytes, settings[destination].begin());
}

} // namespace tl58
