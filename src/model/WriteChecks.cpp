/*
 * Judges whether the decoded settings fit together before they are encoded into an image. Each
 * check looks at one feature and returns a text for the user, or nothing if all is well or the
 * feature is not in use. CheckBeforeWrite runs them in turn and stops at the first refusal. The
 * checks only read the data, and PackImage calls them after it has released unowned groups, so
 * they see the groups as they will be stored.
 */
#include "model/WriteChecks.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

Refusal CheckHome(const RadioData& data) {
    const CCommonSection& common = data.CommonSection;
    constexpr int kRevertToHome = 1;
    // Home may stay unset as long as nothing leads to it: no Home key, no Home group scan and no
    // revert to Home.
    if (!data.KeySection.Carries(kHomeKey) && !kHomeGroupScan.Get(common.OptionsB6) &&
        kRevertGroup.Get(common.OptionsD0) != kRevertToHome)
        return std::nullopt;
    if (!data.ChannelGroupModel.IsZoneOn(common.Home.Zone))
        return "Home System has not been programmed";
    if (!data.ChannelGroupModel.IsGroupInUse(common.Home.Group))
        return "Please assign the Home System/Group at the Common 2 menu or delete the Home key assignment\r\n"
               "and disable the Home Group Scan at the Common 1 menu.";
    return std::nullopt;
}

Refusal CheckPowerOnGroup(const RadioData& data) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    constexpr int kStartOnFirstZone = 1;
    // Only this start-up choice needs the first zone and group, which are index 0 here and number
    // 1 in the message.
    if (kPowerOnStatus.Get(data.CommonSection.OptionsD0) == kStartOnFirstZone &&
        !(model.IsZoneOn(0) && model.IsGroupInUse(0)))
        return "Please set up the System 1/Group 1.";
    return std::nullopt;
}

Refusal CheckShortCuts(const RadioData& data) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    for (int i = 0; i < std::ssize(data.CommonSection.ShortCut); ++i) {
        const ZoneGroup& shortCut = data.CommonSection.ShortCut[i];
        // The short cut keys have consecutive codes: index 2 goes with kShortCut1Key + 2 and is
        // called # 3 in the message. A short cut without a key is not checked.
        if (data.KeySection.Carries(kShortCut1Key + i) &&
            !(model.IsZoneOn(shortCut.Zone) && model.IsGroupInUse(shortCut.Group)))
            return fmt::sprintf("Short cut # %d has not been programmed", i + 1);
    }
    return std::nullopt;
}

Refusal CheckEmergency(const RadioData& data) {
    if (!data.KeySection.Carries(kEmergencyKey))
        return std::nullopt;
    if (!data.ChannelGroupModel.IsZoneOn(data.CommonSection.Emergency.Zone))
        return "Emergency System has not been programmed";
    if (!data.ChannelGroupModel.IsGroupInUse(data.CommonSection.Emergency.Group))
        return "Emergency Group has not been programmed";
    return std::nullopt;
}

// Either both ends are unset, or both lie in 1 to 250 in rising order. 10 to 10 passes as a range
// of one ID; 20 to 10 and 200 to 251 do not.
bool IsValidIdRange(Byte start, Byte end) {
    constexpr int kLastId = 250;
    return (start == kNone && end == kNone) || (start >= 1 && start <= end && end <= kLastId);
}

Refusal CheckZone(const RadioData& data, int zone) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    const auto& settings = model.ZoneSettings[zone];
    // The phone counts as used only when a key carries it and the zone itself has it switched on.
    const bool hasPhone = data.KeySection.Carries(kPhoneKey) && Bit(7).Get(settings[0]);
    // Zones that are not LTR end here, so the ID bytes read further down are judged for LTR zones
    // only.
    if (!model.IsLtr(zone)) {
        const int connectDialLength = kHighNibble.Get(settings[2]);
        if (hasPhone && connectDialLength == 0)
            return "Please set up the Connect Dial or disable the Phone Interconnect function.";
        return std::nullopt;
    }

    const Byte interconnectId = settings[3];
    if (hasPhone && interconnectId == kNone)
        return "Please set up the Interconnect ID or disable the Phone Interconnect function.";
    // Needed by each LTR zone, with or without the phone.
    if (!model.HomeRepeater(zone))
        return fmt::sprintf("Home Channel of SYS # %d has not been programmed", zone + 1);
    if (!IsValidIdRange(settings[4], settings[5]) || !IsValidIdRange(settings[6], settings[7]))
        return fmt::sprintf("LTR Block decode Start ID must be less than Block decode End ID on System %d ", zone + 1);
    return std::nullopt;
}

Refusal CheckZones(const RadioData& data) {
    // Zones that are switched off are passed over, so values left in them cannot block a write.
    for (int zone = 0; zone < kZoneCount; ++zone)
        if (data.ChannelGroupModel.IsZoneOn(zone))
            if (Refusal refusal = CheckZone(data, zone))
                return refusal;
    return std::nullopt;
}

Refusal CheckPortablePaging(const RadioData& data) {
    if (data.IsPortable && data.DialMemorySection.HasPagingOn() && data.KeySection.Carries(kScanKey))
        return "Paging function does not arrow the Scanning function to achieve \r\nreliable paging operation.\r\n"
               "Delete assignment of Scan Key or disable Paging function setting.";
    return std::nullopt;
}

Refusal CheckPhoneKey(const RadioData& data) {
    const bool offersPhone = data.HasMobileTypeCode() || data.IsLaterPortable();
    // The first nibble of a dial memory is its number of digits, so 0 means an empty memory.
    const int digits = ReadNibble(data.DialMemorySection.DialDigits[kDialMemoryZero], 0);
    if (offersPhone && data.KeySection.Carries(kPhoneKey) && digits == 0)
        return "Please set up the Individual Dial memory #0 or disable the Phone Interconnect function.";
    return std::nullopt;
}

Refusal CheckPortableGroup(const CGroup& group, int zone, bool isLtr) {
    const auto isDcs = [](int type) { return type == kDcs || type == kDcsInverted; };
    const int rxType = kRxSubAudibleType.Get(group.OptionBytes[2]);
    const int txType = kTxSubAudibleType.Get(group.OptionBytes[2]);
    // True for the values 2 and 3 of this two-bit field.
    const bool locksOutByTone = Bits{13, 12}.Get(group.ChannelWord) >= 2;
    const bool hasCallAlert = !isLtr && Bit(3).Get(group.OptionBytes[3]);
    const bool hasProx = Bit(15).Get(group.ChannelWord);

    // The alert needs a tone or code on the receive side only, whereas PROX below needs DCS on
    // both sides. A group with CTCSS on receive therefore passes here and is still refused if PROX
    // is on.
    if ((locksOutByTone || hasCallAlert) && rxType != kCtcss && !isDcs(rxType))
        return "Please set up the CTCSS/DCS information or disable the Horn alert function.";
    if (hasProx && !(isDcs(rxType) && isDcs(txType)))
        return fmt::sprintf("DCS code not been programmed for the PROX function on System %d", zone + 1);
    return std::nullopt;
}

Refusal CheckPortableGroups(const RadioData& data) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    // For a mobile the loop ends before its first zone. A zone's groups are a run in one common
    // array: ZoneGroupCount of them from FirstGroup on.
    for (int zone = 0; data.IsPortable && zone < kZoneCount; ++zone)
        for (const CGroup& group : std::span(model.Groups).subspan(model.FirstGroup(zone), model.ZoneGroupCount[zone]))
            if (group.InUse())
                if (Refusal refusal = CheckPortableGroup(group, zone, model.IsLtr(zone)))
                    return refusal;
    return std::nullopt;
}

} // namespace

Refusal CheckBeforeWrite(const RadioData& data) {
    // The order decides which of several problems the user is told of first. A new check needs the
    // same signature to join the list.
    for (const auto check : {CheckHome, CheckPowerOnGroup, CheckShortCuts, CheckEmergency, CheckZones,
                             CheckPortablePaging, CheckPhoneKey, CheckPortableGroups})
        if (Refusal refusal = check(data))
            return refusal;
    return std::nullopt;
}

} // namespace tl58
