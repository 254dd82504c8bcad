// The eight 5-Tone codes that the radio sends and the eight that it answers.
#pragma once

#include "model/ModelProfile.h"
#include "model/RadioImage.h"
#include "model/RadioText.h"

#include <optional>

namespace tl58 {

constexpr int kFiveToneEntries = 8;
constexpr int kNamedDecodeEntries = 5; // then STUN, KILL and REVIVE, whose names are the radio's own
constexpr std::size_t kFiveToneCodeLength = 5;

// The columns of the list dialogs: 1 is the code, 2 the name, and those from 3 on are stepped through.
constexpr int kCodeColumn = 1;
constexpr int kNameColumn = 2;

struct FiveToneEntry {
    std::string Code = "     "; // digits 0-9 and A-E; a blank ends it
    RadioText Name = MakeRadioText("--------");

    // Nothing for a column that holds no text.
    std::optional<std::string> FormatColumn(int column) const;
    void SetColumnText(int column, std::string_view text);
};

struct CFiveToneEncodeEntry : FiveToneEntry {
    Byte Mute = 3;           // column 3
    Byte SelectMode = 0;     // column 4
    Byte FirstExt = 1;       // column 5
    Byte InputDigits = 0xFF; // columns 6-10, digit 1 in bit 0
    Byte EncodeFlag = 0;

    int ColumnValue(int column) const;
    void ToggleColumn(int column);
};

struct CFiveToneDecodeEntry : FiveToneEntry {
    Byte BeepTone = 7; // column 3
    Byte BeepMode = 3; // column 4
    Byte LedBlink = 0; // column 5
    Byte Ptt = 0;      // column 6
    Byte DecodeFlag = 0;

    int ColumnValue(int column) const;
    void ToggleColumn(int column);
};

struct CFiveToneEncodeList : std::array<CFiveToneEncodeEntry, kFiveToneEntries> {
    void LoadFromImage(const RadioImage& image, const ModelProfile& profile);
    void StoreToImage(RadioImage& image, const ModelProfile& profile) const;
};

struct CFiveToneDecodeList : std::array<CFiveToneDecodeEntry, kFiveToneEntries> {
    void LoadFromImage(const RadioImage& image, const ModelProfile& profile);
    void StoreToImage(RadioImage& image, const ModelProfile& profile) const;
};

} // namespace tl58
