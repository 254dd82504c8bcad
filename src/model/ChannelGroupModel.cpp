#include "model/ChannelGroupModel.h"

#include "model/RadioData.h"

#include <fmt/printf.h>

#include <algorithm>
#include <numeric>

namespace tl58 {
namespace {

constexpr int kGroupCountsAddress = 0x2C;
constexpr int kGroupRefsAddress = 0x4C;
constexpr int kAuxBytesAddress = 0x6C;
constexpr int kZoneNamesAddress = 0x308;
constexpr int kDisplayMessagesAddress = 0x408;

constexpr int ZoneAddress(int zone) {
    return 0x480 + 64 * zone;
}

constexpr int RepeaterAddress(int zone, int slot) {
    return ZoneAddress(zone) + 16 + 2 * slot;
}

// Flags lie in bit arrays, inverted: an image bit of 0 means that the flag is set.
struct BitArray {
    int Address;
    Bits Flag;
};
constexpr BitArray kGroupArrays[] = {{0x96, kUserScanMemory}, {0x246, kGroupInUse}, {0x266, kDealerScanMemory}};
constexpr int kGroupArraySize = 32;
constexpr int kZoneOnAddress = 0x8E;
constexpr int kZoneScanAddress = 0x92;

// A zone array is two words, low byte first, each with its first zone in the top bit.
constexpr int ZoneByte(int zone) {
    return (zone / 8) ^ 1;
}

constexpr Bits ZoneBit(int zone) {
    return Bit(7 - zone % 8);
}

constexpr std::string_view kDisplayMessages[] = {"-CALLED-", "-TAKARD-", "-TXSAVE-", "- SCAN -", "-Z SCAN-",
                                                 "- SKIP -", "- STOP -", "-DW ON -", "-DW OFF-", "-FDW ON-",
                                                 "-TA ON -", "-TA OFF-", "-TS ON -", "-TS OFF-", "- P A  -"};

// clang-format off
constexpr std::array<Byte, 16> kConventionalSettings{
    0x00, 0x66, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xF0, 0x88, 0x00, 0x00, 0x00};
constexpr std::array<Byte, 16> kMobileLtrSettings{
    0x00, 0x66, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x2A, 0xFF, 0xF0, 0x84, 0x28, 0x04, 0x0A};
constexpr std::array<Byte, 16> kPortableLtrSettings{
    0x00, 0x66, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x0A, 0xFF, 0xF0, 0x84, 0x28, 0x04, 0x0A};
// clang-format on
constexpr Word kLtrChannelWord = 0x13FF;

RadioText DefaultGroupTag(int group) {
    return MakeRadioText(fmt::sprintf("GROUP%3.3d", group + 1));
}

template <typename Visit>
void ForEachText(CChannelGroupModel& model, Visit visit) {
    visit(kPowerOnTextAddress, model.PowerOnText);
    for (int zone = 0; zone < kZoneCount; ++zone)
        visit(kZoneNamesAddress + 8 * zone, model.ZoneNames[zone]);
    for (int i = 0; i < std::ssize(model.DisplayMessages); ++i)
        visit(kDisplayMessagesAddress + 8 * i, model.DisplayMessages[i]);
}

void LoadZone(CChannelGroupModel& model, int zone, const RadioImage& image) {
    Byte& flags = model.ZoneFlags[zone];
    kZoneOn.Set(flags, !ZoneBit(zone).Get(image[kZoneOnAddress + ZoneByte(zone)]));
    kZoneScan.Set(flags, !ZoneBit(zone).Get(image[kZoneScanAddress + ZoneByte(zone)]));

    const Byte reference = image[kGroupRefsAddress + zone];
    model.ZoneGroupRef[zone] = static_cast<Byte>(reference == kNone ? 0 : model.FirstGroup(zone) + reference + 1);

    image.Read(ZoneAddress(zone), model.ZoneSettings[zone]);
    Byte& timers = model.ZoneSettings[zone][1];
    for (const Bits timer : {kHighNibble, kLowNibble})
        if (timer.Get(timers) == 0)
            timer.Set(timers, 6);
    for (int slot = 0; slot < kRepeaterSlots; ++slot)
        model.RepeaterWords[zone][slot] = ReadBigEndian(image, RepeaterAddress(zone, slot));
}

void StoreZone(CChannelGroupModel& model, int zone, RadioImage& image, bool isPortable) {
    const Byte flags = model.ZoneFlags[zone];
    const Bits scanned = isPortable ? kZoneOn : kZoneScan; // the portable scans every zone that is on
    ZoneBit(zone).Set(image[kZoneOnAddress + ZoneByte(zone)], !kZoneOn.Get(flags));
    ZoneBit(zone).Set(image[kZoneScanAddress + ZoneByte(zone)], !scanned.Get(flags));
    image[kGroupRefsAddress + zone] = kNone;
    image[kAuxBytesAddress + zone] = isPortable ? model.ZoneAuxByte[zone] : 0;

    image.Write(ZoneAddress(zone), model.ZoneSettings[zone]);
    const int homeSlot = std::max(kHomeRepeater.Get(model.ZoneSettings[zone][kHomeRepeaterByte]) - 1, 0);
    for (int slot = 0; slot < kRepeaterSlots; ++slot) {
        Word& repeater = model.RepeaterWords[zone][slot];
        if (slot == homeSlot)
            kHomeRepeaterFlags.Set(repeater, 0b11);
        WriteBigEndian(image, RepeaterAddress(zone, slot), repeater);
    }
}

} // namespace

void CChannelGroupModel::SetDefaults(const RadioData& data) {
    CRfChannel channel;
    channel.SetDefaults(data);
    Channels.fill(channel);
    Channels[0].Programmed = true;

    Groups.fill({});
    ResetGroupTags();
    Groups[0].ChannelWord = 0;
    kGroupInUse.Set(Groups[0].GroupFlags, 1);

    PowerOnText = MakeRadioText("SELFTEST");
    std::ranges::transform(kDisplayMessages, DisplayMessages.begin(), MakeRadioText);
    if (data.IsPortable)
        DisplayMessages.back() = {}; // it has no public address

    ZoneGroupCount = {1};
    ZoneFlags = ZoneGroupRef = ZoneAuxByte = {};
    kZoneOn.Set(ZoneFlags[0], 1);
    kZoneScan.Set(ZoneFlags[0], !data.IsPortable);
    for (int zone = 0; zone < kZoneCount; ++zone) {
        ZoneNames[zone] = MakeRadioText(fmt::sprintf("ZONE  %2.2d", zone + 1));
        SetZoneDefaults(zone, kConventionalFormat, data.IsPortable);
    }
}

void CChannelGroupModel::LoadFromImage(const RadioImage& image) {
    TypeWord = image.EepromWord(1);
    ForEachText(*this, [&](int address, RadioText& text) { image.Read(address, text); });
    image.Read(kAuxBytesAddress, ZoneAuxByte);

    image.Read(kGroupCountsAddress, ZoneGroupCount);
    if (const int total = FirstGroup(kZoneCount); total == 0 || total > kGroupCount)
        ZoneGroupCount = {kGroupCount};

    for (const BitArray& array : kGroupArrays)
        for (int group = 0; group < kGroupCount; ++group)
            array.Flag.Set(Groups[group].GroupFlags, !Bit(group % 8).Get(image[array.Address + group / 8]));
    for (int zone = 0; zone < kZoneCount; ++zone)
        LoadZone(*this, zone, image);
}

void CChannelGroupModel::StoreZones(RadioImage& image, bool isPortable) {
    ForEachText(*this, [&](int address, const RadioText& text) { image.Write(address, text); });
    image.Write(kGroupCountsAddress, ZoneGroupCount);

    for (const BitArray& array : kGroupArrays) {
        image[array.Address + kGroupArraySize - 1] = 0; // its six spare bits
        for (int group = 0; group < kGroupCount; ++group)
            Bit(group % 8).Set(image[array.Address + group / 8], !array.Flag.Get(Groups[group].GroupFlags));
    }
    for (int zone = 0; zone < kZoneCount; ++zone)
        StoreZone(*this, zone, image, isPortable);
}

void CChannelGroupModel::SetZoneDefaults(int zone, int format, bool isPortable) {
    const auto& ltrSettings = isPortable ? kPortableLtrSettings : kMobileLtrSettings;
    ZoneSettings[zone] = format == kConventionalFormat ? kConventionalSettings : ltrSettings;
    RepeaterWords[zone].fill(kNoChannel);
}

void CChannelGroupModel::ResetZoneGroups(int zone) {
    const Word channelWord = IsLtr(zone) ? kLtrChannelWord : kNoChannel;
    for (CGroup& group : std::span(Groups).subspan(FirstGroup(zone), ZoneGroupCount[zone]))
        group = {.ChannelWord = channelWord, .Tag = group.Tag, .GroupFlags = group.GroupFlags};
}

void CChannelGroupModel::ResetGroupTags() {
    for (int group = 0; group < kGroupCount; ++group)
        Groups[group].Tag = DefaultGroupTag(group);
}

void CChannelGroupModel::InitDefaultGroup(int group, int zone) {
    Groups[group] = {.ChannelWord = IsLtr(zone) ? kLtrChannelWord : kNoChannel, .Tag = DefaultGroupTag(group)};
}

void CChannelGroupModel::ReleaseUnownedGroups() {
    for (int group = FirstGroup(kZoneCount); group < kGroupCount; ++group)
        kGroupInUse.Set(Groups[group].GroupFlags, 0);
}

void CChannelGroupModel::ForgetChannel(int channel) {
    const auto forget = [channel](Word& word) {
        if (kChannelIndex.Get(word) == channel)
            kChannelIndex.Set(word, kNoChannel);
    };
    for (auto& repeaters : RepeaterWords)
        std::ranges::for_each(repeaters, forget);
    std::ranges::for_each(Groups, forget, &CGroup::ChannelWord);
}

bool CChannelGroupModel::IsZoneOn(int zone) const {
    return zone >= 0 && zone < kZoneCount && kZoneOn.Get(ZoneFlags[zone]);
}

bool CChannelGroupModel::IsGroupInUse(int group) const {
    return group >= 0 && group < kGroupCount && Groups[group].InUse();
}

std::optional<int> CChannelGroupModel::HomeRepeater(int zone) const {
    const int home = kHomeRepeater.Get(ZoneSettings[zone][kHomeRepeaterByte]);
    if (home == 0 || home > kRepeaterSlots || kChannelIndex.Get(RepeaterWords[zone][home - 1]) == kNoChannel)
        return std::nullopt;
    return home;
}

int CChannelGroupModel::FirstGroup(int zone) const {
    const auto before = std::span(ZoneGroupCount).first(zone);
    return std::accumulate(before.begin(), before.end(), 0);
}

std::optional<int> CChannelGroupModel::ZoneOfGroup(int group) const {
    for (int zone = 0, end = 0; zone < kZoneCount; ++zone) {
        end += ZoneGroupCount[zone];
        if (group < end)
            return zone;
    }
    return std::nullopt;
}

Byte CChannelGroupModel::ZoneGroupToAbsolute(Byte index, Byte zone) const {
    return index == kNone || zone >= kZoneCount ? kNone : static_cast<Byte>(FirstGroup(zone) + index);
}

Byte CChannelGroupModel::AbsoluteToZoneGroup(Byte group) const {
    if (group == kNone)
        return kNone;
    const auto zone = ZoneOfGroup(group);
    return zone ? static_cast<Byte>(group - FirstGroup(*zone)) : ZoneGroupCount.back();
}

} // namespace tl58
