#include "model/CommonSection.h"

#include "model/RadioData.h"

#include <algorithm>

namespace tl58 {
namespace {

using Common = CCommonSection;

struct PlainByte {
    int Address;
    Byte Common::*Member;
    Bits Stored = kLowByte;
};

constexpr PlainByte kSharedBytes[] = {
    {0x1E, &Common::Options1E},
    {0x1F, &Common::Options1F},
    {kHardwareCodeAddress, &Common::HardwareCode},
    {0x2A, &Common::Options2A},
    {0xB6, &Common::OptionsB6},
    {0xB7, &Common::ScanResumeTimes},
    {0xB8, &Common::DualWatchTimeA},
    {0xB9, &Common::OptionsB9},
    {0xBA, &Common::OptionsBA},
    {0xBB, &Common::DualWatchTimeB},
    {0xC8, &Common::TotTimes},
    {0xCA, &Common::OptionsCA, kLowNibble}, // the high nibble is a key's
    {0xCC, &Common::OptionsCC},
    {0xCD, &Common::OptionsCD},
    {0xCE, &Common::EmergencyTimes},
    {0xCF, &Common::EmergencyOptions},
    {0xD0, &Common::OptionsD0},
    {0xD1, &Common::OptionsD1},
    {0xD4, &Common::AniSpeed},
    {0xD5, &Common::SignallingOptions},
    {0xDE, &Common::MicSensitivity},
    {0xDF, &Common::BeepLevel},
    {0xE0, &Common::ReservedE0},
    {0xE1, &Common::ReservedE1},
    {0xE2, &Common::AfMinLevel},
    {0xE3, &Common::ReservedE3},
    {0xE4, &Common::ReservedE4},
    {0xE5, &Common::ReservedE5},
    {0xE6, &Common::ReservedE6},
    {0xE7, &Common::ReservedE7},
    {0xE8, &Common::ReservedE8},
    {0xE9, &Common::DataMode},
    {kLastChannelBlockAddress, &Common::LastChannelBlock},
    {kLastGroupBlockAddress, &Common::LastGroupBlock},
};

constexpr PlainByte kMobileBytes[] = {
    {0x2B, &Common::Options2B},       {0xF4, &Common::BackLightDimmer},    {0xF6, &Common::OptionsF6},
    {0xF7, &Common::OptionBoard},     {0xFB, &Common::OptionsFB},          {0x2C0, &Common::Options2C0},
    {0x2C1, &Common::Options2C1},     {0x2CF, &Common::AccPort1Input},     {0x2D0, &Common::AccPort2Input},
    {0x2D1, &Common::AccPort3Input},  {0x2D2, &Common::AccPort4Input},     {0x2D3, &Common::AccPort5Output},
    {0x2D5, &Common::AccPort1Output}, {0x2D6, &Common::AccPort2Output},    {0x2D7, &Common::AccPort3Output},
    {0x2D8, &Common::AccPort4Output}, {0x2DA, &Common::AccPort6Input},     {0x2DB, &Common::GroupSwitchZone},
    {0x2EC, &Common::Options2EC},     {0x2F3, &Common::UserLedOnTime},     {0x2F4, &Common::UserLedOffTime},
    {0x2F5, &Common::Options2F5},     {0x2F6, &Common::ExtMicSensitivity},
};

constexpr PlainByte kPortableBytes[] = {{0x2B, &Common::Options2B, kLowNibble}};

constexpr int kDataZoneAddress = 0xD3;
constexpr int kEmergencyCodeAddress = 0x286;
constexpr int kGroupSwitchAddress = 0x2DC;

template <typename Visit>
void ForEachPlainByte(bool isPortable, Visit visit) {
    using Table = std::span<const PlainByte>;
    std::ranges::for_each(kSharedBytes, visit);
    std::ranges::for_each(isPortable ? Table(kPortableBytes) : Table(kMobileBytes), visit);
}

// Each selection is two bytes: the group within its zone, then the zone.
template <typename Visit>
void ForEachSelection(Common& common, Visit visit) {
    visit(common.Home, 0x8C);
    visit(common.Data, 0xD2);
    for (int i = 0; i < std::ssize(common.ShortCut); ++i)
        visit(common.ShortCut[i], 0xD6 + 2 * i);
    visit(common.Emergency, 0xEA);
}

// A byte that already stands for the group stays: one that points past its zone would otherwise wander with each save.
void StoreGroupNumber(Byte& stored, Byte group, Byte zone, const CChannelGroupModel& model) {
    if (group == kNone || model.ZoneGroupToAbsolute(stored, zone) != group)
        stored = model.AbsoluteToZoneGroup(group);
}

void ForceRequiredBits(Common& common, const RadioData& data) {
    Bit(4).Set(common.Options2A, 0);
    Bit(6).Set(common.OptionsB6, common.BackLight);
    Bit(4).Set(common.OptionsBA, 0);
    Bit(1).Set(common.OptionsCA, 1);
    Bits{5, 4}.Set(common.OptionsCD, 3);
    if (data.IsPortable) {
        Bit(2).Set(common.Options2A, common.BackLight != 0);
        common.AfMinLevel = 0;
    } else {
        Bit(6).Set(common.Options2C1, 1);
    }
    if (data.DialMemorySection.HasPagingOn())
        Bit(7).Set(common.Options1E, 0);
    if (data.KeySection.Carries(kPhoneKey))
        kRevertGroup.Set(common.OptionsD0, 3);
}

void FindLastBlocks(Common& common, const RadioData& data, const MemoryLayout& layout) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!model.Channels[channel].Programmed)
            continue;
        // The portable's records straddle blocks, so it counts from the byte behind the record.
        const int address = ChannelAddress(data.IsPortable ? channel + 1 : channel, data.IsPortable);
        common.LastChannelBlock = static_cast<Byte>(std::min(address / kBlockSize, layout.LastChannelBlock));
    }
    for (int group = 0; group < kGroupCount; ++group)
        if (model.Groups[group].InUse())
            common.LastGroupBlock = static_cast<Byte>(GroupAddress(group) / kBlockSize);
}

} // namespace

void CCommonSection::SetDefaults(bool isPortable) {
    *this = {.BandCode = BandCode, .HardwareCode = HardwareCode, .FamilyCode = FamilyCode};
    GroupSwitchGroups.fill(kNone);
    if (isPortable) {
        Options2B = 0x04;
        Data.Zone = 0;
        AfMinLevel = 0;
        LastChannelBlock = 0xA6;
    }
}

void CCommonSection::LoadFromImage(const RadioImage& image, const RadioData& data) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    ForEachPlainByte(data.IsPortable, [&](const PlainByte& byte) { this->*byte.Member = image[byte.Address]; });
    ForEachSelection(*this, [&](ZoneGroup& selection, int address) {
        selection = {image[address + 1], model.ZoneGroupToAbsolute(image[address], image[address + 1])};
    });
    image.Read(kPasswordAddress, RadioPassword);
    image.Read(kEmergencyCodeAddress, EmergencyCode);
    FamilyCode = image[kFamilyCodeAddress];
    BandCode = HardwareCode & (data.IsPortable ? 0x80 : 0xE0);
    BackLight = static_cast<Byte>(data.IsPortable ? Bit(2).Get(Options2A) : Bit(6).Get(OptionsB6));
    Bit(5).Set(Options2A, 0);
    Bit(4).Set(OptionsCD, 1);

    if (data.IsPortable) {
        kHighNibble.Set(Options2B, 0);
        if (Bit(2).Get(Options1F))
            Bits{6, 3}.Set(Options1F, 0b0011);
    } else {
        for (int i = 0; i < std::ssize(GroupSwitchGroups); ++i)
            GroupSwitchGroups[i] = model.ZoneGroupToAbsolute(image[kGroupSwitchAddress + i], GroupSwitchZone);
    }
}

void CCommonSection::StoreToImage(RadioImage& image, const RadioData& data, const MemoryLayout& layout) {
    const CChannelGroupModel& model = data.ChannelGroupModel;
    ForceRequiredBits(*this, data);
    FindLastBlocks(*this, data, layout);

    ForEachPlainByte(data.IsPortable,
                     [&](const PlainByte& byte) { byte.Stored.Set(image[byte.Address], this->*byte.Member); });
    ForEachSelection(*this, [&](const ZoneGroup& selection, int address) {
        StoreGroupNumber(image[address], selection.Group, selection.Zone, model);
        image[address + 1] = selection.Zone;
    });
    image.Write(kPasswordAddress, RadioPassword);
    image.Write(kEmergencyCodeAddress, EmergencyCode);
    Bits{6, 5}.Set(image[0x1E], 0b01);
    kLowNibble.Set(image[0xD5], 9);

    if (data.IsPortable) {
        Bits{7, 5}.Set(image[kDataZoneAddress], 0);
    } else {
        for (int i = 0; i < std::ssize(GroupSwitchGroups); ++i)
            StoreGroupNumber(image[kGroupSwitchAddress + i], GroupSwitchGroups[i], GroupSwitchZone, model);
    }
}

void CCommonSection::WriteDefaultImage(RadioImage& image, bool isPortable) const {
    image[0x21] = 0x00;
    image[0x2B] = Options2B;
    image[0xEC] = 0x37;
    image[kFamilyCodeAddress] = FamilyCode;
    if (isPortable) {
        image.Fill(0xF0, 0xF4, kBlankByte);
        image[0xF6] = 0x20;
        image[0xF7] = 0x9F;
        image.Fill(0x2C0, 0x2FB, kBlankByte);
    } else {
        image.SetEepromWord(kEndMarkerWord, kEndMarker);
        image.Fill(0x2C2, 0x2CE, 0x00);
        image[0x2D4] = 0x00;
        image[0x2D9] = 0x00;
        image.Fill(0x2ED, 0x2F2, 0x0A);
        image.Write(0x2F7, std::to_array<Byte>({0x0A, 0x80, 0xA8, 0x1B, 0x00}));
    }
}

} // namespace tl58
