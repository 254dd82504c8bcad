// Everything that is organised by zone, group or RF channel. The radio's messages call a zone a system.
#pragma once

#include "model/Frequency.h"
#include "model/Group.h"
#include "model/RfChannel.h"

#include <optional>

namespace tl58 {

constexpr int kZoneCount = 32;
constexpr int kRepeaterSlots = 20;
constexpr int kPowerOnTextAddress = 0x300;

// Of ZoneFlags.
constexpr Bits kZoneOn = Bit(0);
constexpr Bits kZoneScan = Bit(4);

// The zone setting bytes that the model itself must understand.
constexpr int kHomeRepeaterByte = 2;
constexpr Bits kHomeRepeater{6, 0}; // slot 1-20, 0 for none
constexpr int kRevertGroupByte = 10;
constexpr int kZoneFormatByte = 12;
constexpr Bits kZoneFormat{3, 2};
constexpr int kLtrFormat = 1;
constexpr int kConventionalFormat = 2;

// Of a repeater word: interconnect and dispatch, which the home repeater always has.
constexpr Bits kHomeRepeaterFlags{14, 13};

// The "Default" column of the group pages starts as a new group with its time-out timer on.
constexpr CGroup kFirstGroupDefaults{.ChannelWord = 0x4000};

struct CChannelGroupModel {
    template <typename T>
    using PerZone = std::array<T, kZoneCount>;

    std::array<CRfChannel, kChannelCount> Channels;
    // In zone order: each zone owns as many as its count says, behind those of the zones before it.
    std::array<CGroup, kGroupCount> Groups;
    // The "Default" column of the group pages. It is in no image, and a load leaves it alone.
    CGroup GroupDefaults = kFirstGroupDefaults;
    Word TypeWord = 0;
    RadioText PowerOnText{};
    std::array<RadioText, 15> DisplayMessages{};
    PerZone<Byte> ZoneGroupCount{};
    PerZone<RadioText> ZoneNames{};
    PerZone<Byte> ZoneGroupRef{}; // a group counted from 1, 0 for none; loaded, never stored
    PerZone<Byte> ZoneAuxByte{};
    PerZone<Byte> ZoneFlags{};
    PerZone<std::array<Byte, 16>> ZoneSettings{};
    PerZone<std::array<Word, kRepeaterSlots>> RepeaterWords{};

    // One conventional zone with one group on channel 1. The band of `data` must be set.
    void SetDefaults(const RadioData& data);
    // Everything but the group and channel records.
    void LoadFromImage(const RadioImage& image);
    void StoreZones(RadioImage& image, bool isPortable);

    void SetZoneDefaults(int zone, int format, bool isPortable);
    // Default options, IDs and channel for the zone's groups; their tags and flags stay.
    void ResetZoneGroups(int zone);
    void ResetGroupTags();
    // The record as a new group of that zone, not yet in use.
    void InitDefaultGroup(int group, int zone);
    // A group that no zone owns is not in use.
    void ReleaseUnownedGroups();
    // Clears every repeater slot and group that refers to the channel.
    void ForgetChannel(int channel);

    // These two take any number and say no to one that does not exist.
    bool IsZoneOn(int zone) const;
    bool IsGroupInUse(int group) const;

    bool IsLtr(int zone) const { return kZoneFormat.Get(ZoneSettings[zone][kZoneFormatByte]) == kLtrFormat; }
    // An LTR zone's home slot, counted from 1, if that slot has a channel.
    std::optional<int> HomeRepeater(int zone) const;
    // Takes kZoneCount too, for the end of the last zone.
    int FirstGroup(int zone) const;
    int FreeGroupCount() const { return kGroupCount - FirstGroup(kZoneCount); }
    std::optional<int> ZoneOfGroup(int group) const;
    // Between a group's index in its zone and in the radio; 0xFF stands for none on both sides.
    Byte ZoneGroupToAbsolute(Byte index, Byte zone) const;
    Byte AbsoluteToZoneGroup(Byte group) const;

    bool operator==(const CChannelGroupModel&) const = default;
};

} // namespace tl58
