// A radio with every channel, zone and group in use, which passes the pre-write checks.
#pragma once

#include "model/DefaultData.h"
#include "model/FrequencyRules.h"

#include <stdexcept>

namespace tl58 {

// Channel k receives k times 25 kHz above the start of the band and sends 5 MHz higher; the odd ones are narrow.
inline void ProgramAllChannels(RadioData& data) {
    for (int index = 0; index < kChannelCount; ++index) {
        CRfChannel& channel = data.ChannelGroupModel.Channels[index];
        channel = {.Programmed = true, .Bandwidth = index % 2 == 0 ? kWide : kNarrow};
        channel.TuneRx(BandLimits(data).Low + index * FromMHz(0.025), data);
        channel.TuneTx(channel.RxFrequency + FromMHz(5), data);
    }
}

// Slot s is on channel 20 * zone + s, and group g has the ID g + 1.
inline void ProgramLtrZone(CChannelGroupModel& model, int zone) {
    for (int slot = 0; slot < kRepeaterSlots; ++slot)
        kChannelIndex.Set(model.RepeaterWords[zone][slot], kRepeaterSlots * zone + slot);
    for (int group = model.FirstGroup(zone); group < model.FirstGroup(zone + 1); ++group)
        model.Groups[group].TxId = model.Groups[group].RxId = static_cast<Byte>(group + 1);
}

// Group g is on channel g, with CTCSS tone g % 50.
inline void ProgramConventionalZone(CChannelGroupModel& model, int zone) {
    for (int index = model.FirstGroup(zone); index < model.FirstGroup(zone + 1); ++index) {
        CGroup& group = model.Groups[index];
        kChannelIndex.Set(group.ChannelWord, index);
        kTxSubAudibleType.Set(group.OptionBytes[2], kCtcss);
        kRxSubAudibleType.Set(group.OptionBytes[2], kCtcss);
        group.TxId = group.RxId = static_cast<Byte>(index % 50);
    }
}

// Counted from 0, the even zones are LTR and the odd ones conventional; zones 0-25 have 8 groups, the others 7.
// The image holds what the sections do.
inline RadioData MakeFullRadio(const Variant& variant) {
    RadioData data = MakeDefaultData(variant);
    CChannelGroupModel& model = data.ChannelGroupModel;
    ProgramAllChannels(data);
    for (CGroup& group : model.Groups)
        kGroupInUse.Set(group.GroupFlags, 1);
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const bool isLtr = zone % 2 == 0;
        model.ZoneFlags[zone] = static_cast<Byte>(kZoneOn.Mask() | kZoneScan.Mask());
        model.ZoneGroupCount[zone] = zone < 26 ? 8 : 7;
        model.SetZoneDefaults(zone, isLtr ? kLtrFormat : kConventionalFormat, data.IsPortable);
        model.ResetZoneGroups(zone);
        (isLtr ? ProgramLtrZone : ProgramConventionalZone)(model, zone);
    }
    if (const Refusal refusal = PackImage(data))
        throw std::logic_error(*refusal);
    return data;
}

} // namespace tl58
