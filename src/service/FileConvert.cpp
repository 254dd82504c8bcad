#include "service/FileConvert.h"

#include "model/FrequencyRules.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

template <typename T>
void Carry(Bits bits, T from, T& to) {
    bits.Set(to, bits.Get(from));
}

Refusal ConvertChannel(const CRfChannel& source, int index, RadioData& target) {
    CRfChannel& channel = target.ChannelGroupModel.Channels[index];
    channel.Programmed = source.Programmed;
    if (!source.Programmed)
        return std::nullopt;

    for (const Frequency frequency : {source.RxFrequency, source.TxFrequency}) {
        const bool inBand = BandLimits(target).Contains(frequency);
        if (SnapFrequency(frequency, target).Value != frequency)
            return fmt::sprintf("RF Ch. #%d cannot be converted: %.5f MHz is outside the %s of the %s.", index + 1,
                                ToMHz(frequency), inBand ? "channel raster" : "band",
                                kVariants[target.ModelIndex()].Name);
    }
    channel.Bandwidth = source.Bandwidth == kWide ? kWide : kNarrow;
    channel.TuneRx(source.RxFrequency, target);
    channel.TuneTx(source.TxFrequency, target);
    if (!target.IsPortable) {
        channel.RxShift = LookupSubBand(channel.RxFrequency, target).value_or(channel.RxShift);
        channel.TxShift = LookupSubBand(channel.TxFrequency, target).value_or(channel.TxShift);
    }
    return std::nullopt;
}

void ConvertZone(const CChannelGroupModel& source, int zone, RadioData& target) {
    constexpr Bits kTxPower{2, 0}, kEndOfTxTones{4, 3}; // of byte 0
    constexpr int kHighPower = 0, kLowPower = 4;
    constexpr int kRiseTimeByte = 9; // the high nibble, in an LTR zone: it depends on the transmitter

    CChannelGroupModel& model = target.ChannelGroupModel;
    model.SetZoneDefaults(zone, kLtrFormat, target.IsPortable);
    auto settings = source.ZoneSettings[zone];
    if (source.IsLtr(zone))
        Carry(kHighNibble, model.ZoneSettings[zone][kRiseTimeByte], settings[kRiseTimeByte]);
    kTxPower.Set(settings[0], kTxPower.Get(settings[0]) < kLowPower ? kHighPower : kLowPower);
    kEndOfTxTones.Set(settings[0], 0);

    model.ZoneSettings[zone] = settings;
    model.RepeaterWords[zone] = source.RepeaterWords[zone];
    model.ZoneNames[zone] = source.ZoneNames[zone];
    for (const Bits flag : {kZoneOn, kZoneScan})
        flag.Set(model.ZoneFlags[zone], source.IsZoneOn(zone));
}

CGroup ConvertGroup(const CGroup& source) {
    constexpr Bits kMonitorCompanderTxInhibit{7, 5}, kSubAudibleTypes{5, 0}, kTimerAndBusyLockOut{14, 12};
    CGroup group{.TxId = source.TxId, .RxId = source.RxId, .Tag = source.Tag, .GroupFlags = source.GroupFlags};
    Carry(kMonitorCompanderTxInhibit, source.OptionBytes[0], group.OptionBytes[0]);
    Carry(kSubAudibleTypes, source.OptionBytes[2], group.OptionBytes[2]);
    Carry(kTimerAndBusyLockOut, source.ChannelWord, group.ChannelWord);
    Carry(kChannelIndex, source.ChannelWord, group.ChannelWord);
    return group;
}

} // namespace

Refusal ConvertData(const RadioData& source, RadioData& target) {
    const CChannelGroupModel& from = source.ChannelGroupModel;
    CChannelGroupModel& to = target.ChannelGroupModel;
    for (int index = 0; index < kChannelCount; ++index)
        if (Refusal refusal = ConvertChannel(from.Channels[index], index, target))
            return refusal;
    to.ZoneGroupCount = from.ZoneGroupCount;
    for (int zone = 0; zone < kZoneCount; ++zone)
        ConvertZone(from, zone, target);
    for (int group = 0; group < kGroupCount; ++group)
        to.Groups[group] = ConvertGroup(from.Groups[group]);
    to.PowerOnText = from.PowerOnText;

    target.DialMemorySection.DialDigits = source.DialMemorySection.DialDigits;
    target.DialMemorySection.DialTags = source.DialMemorySection.DialTags;
    target.FiveToneEncodeList = source.FiveToneEncodeList;
    target.FiveToneDecodeList = source.FiveToneDecodeList;
    return PackImage(target);
}

} // namespace tl58
