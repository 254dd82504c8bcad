// The radio-wide settings of the image header. Most fields are whole bytes whose bits the pages name.
#pragma once

#include "model/MemoryLayout.h"
#include "model/RadioText.h"
#include "model/Variant.h"

namespace tl58 {

struct RadioData;

constexpr Byte kNone = 0xFF; // no zone, no group, no ID

// The group counts from the radio's first group; the image counts it from the zone's.
struct ZoneGroup {
    Byte Zone = kNone;
    Byte Group = kNone;

    bool operator==(const ZoneGroup&) const = default;
};

constexpr Bits kRevertGroup{4, 3}; // of OptionsD0
constexpr Bits kPowerOnStatus{7, 5};
constexpr Bits kHomeGroupScan = Bit(5); // of OptionsB6
constexpr Bits kCloneEnabled = Bit(0);  // of OptionsCD

// Of OptionBoard: the KDX-81 encryption board, or the PLW-300 voice board with its kind.
constexpr Bits kBoard{2, 0};
constexpr Bits kBoardKind{7, 5};
constexpr int kNoBoard = 0;
constexpr int kKdx81 = 3;
constexpr int kPlw300 = 4;
constexpr int kPlw300Kind = 3;

struct CCommonSection {
    Byte BandCode = kUhfBandCode;
    Byte HardwareCode = kMobileUhfHardware;
    Byte FamilyCode = 0;
    RadioText RadioPassword{};
    std::array<Byte, 8> EmergencyCode{};

    ZoneGroup Home;
    ZoneGroup Data;
    std::array<ZoneGroup, 4> ShortCut;
    ZoneGroup Emergency;

    Byte Options1E = 0x20;
    Byte Options1F = 0x9F;
    Byte Options2A = 0x08;
    Byte Options2B = 0x88;
    Byte OptionsB6 = 0x18;
    Byte ScanResumeTimes = 0x33;
    Byte DualWatchTimeA = 0x07;
    Byte OptionsB9 = 0x1C;
    Byte OptionsBA = 0x00;
    Byte DualWatchTimeB = 0x0A;
    Byte TotTimes = 0x00;
    Byte OptionsCA = 0x00;
    Byte OptionsCC = 0x00;
    Byte OptionsCD = 0x30;
    Byte EmergencyTimes = 0x33;
    Byte EmergencyOptions = 0x00;
    Byte OptionsD0 = 0x01;
    Byte OptionsD1 = 0x0D;
    Byte AniSpeed = 0x99;
    Byte SignallingOptions = 0x48;
    Byte MicSensitivity = 0x50;
    Byte BeepLevel = 0x40;
    Byte ReservedE0 = 0xFF;
    Byte ReservedE1 = 0xFF;
    Byte AfMinLevel = 0x01;
    Byte ReservedE3 = 0xFE;
    Byte ReservedE4 = 0xFF;
    Byte ReservedE5 = 0xFF;
    Byte ReservedE6 = 0x33;
    Byte ReservedE7 = 0xFE;
    Byte ReservedE8 = 0x0F;
    Byte DataMode = 0x25;
    Byte BackLight = 0;

    // The last blocks that hold a programmed channel and a group in use; transfers skip what lies behind them.
    Byte LastChannelBlock = 0xB8;
    Byte LastGroupBlock = 0x00;

    // Mobile only.
    Byte BackLightDimmer = 0xFF;
    Byte OptionsF6 = 0x20;
    Byte OptionBoard = 0x9F;
    Byte OptionsFB = 0xF8;
    Byte Options2C0 = 0x90;
    Byte Options2C1 = 0x10;
    Byte AccPort1Input = 0;
    Byte AccPort2Input = 0;
    Byte AccPort3Input = 0;
    Byte AccPort4Input = 0;
    Byte AccPort5Output = 0;
    Byte AccPort1Output = 0;
    Byte AccPort2Output = 0;
    Byte AccPort3Output = 0;
    Byte AccPort4Output = 0;
    Byte AccPort6Input = 0;
    Byte GroupSwitchZone = kNone;
    std::array<Byte, 16> GroupSwitchGroups{};
    Byte Options2EC = 0x19;
    Byte UserLedOnTime = 0x01;
    Byte UserLedOffTime = 0x14;
    Byte Options2F5 = 0x90;
    Byte ExtMicSensitivity = 0x50;

    // Keeps the three codes that say which radio this is.
    void SetDefaults(bool isPortable);
    // The zones of `data` must be decoded already.
    void LoadFromImage(const RadioImage& image, const RadioData& data);
    // Also sets, in the fields, the bits that the radio requires.
    void StoreToImage(RadioImage& image, const RadioData& data, const MemoryLayout& layout);
    // The header bytes that no setting covers, as a new radio has them.
    void WriteDefaultImage(RadioImage& image, bool isPortable) const;

    bool IsUhf() const { return BandCode != kVhfBandCode; }
    // Empty when the radio has no programming password.
    std::string PasswordText() const { return ToString(RadioPassword); }
    bool VoiceBoardSelected() const {
        return kBoard.Get(OptionBoard) == kPlw300 && kBoardKind.Get(OptionBoard) == kPlw300Kind;
    }
    bool EncryptionBoardSelected() const { return kBoard.Get(OptionBoard) == kKdx81; }
};

} // namespace tl58
