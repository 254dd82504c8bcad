/*
 * Loads, stores and edits the entries of the 5-Tone encode and decode lists. A 13-byte record
 * holds two option bytes, handled by the field tables, then three bytes of code nibbles and eight
 * of name, handled by the text helpers that both lists share. Editing goes by column number: text
 * columns through FormatColumn and SetColumnText, the rest through ColumnValue and ToggleColumn.
 * Edits change the entry only; StoreToImage carries them to the image.
 */
#include "model/FiveToneLists.h"

#include "model/RecordFields.h"

#include <fmt/printf.h>

#include <algorithm>

namespace tl58 {
namespace {

using Encode = CFiveToneEncodeEntry;
using Decode = CFiveToneDecodeEntry;

constexpr int kRecordSize = 13;
constexpr int kCodeOffset = 2;
constexpr int kCodeSize = 3;
constexpr int kNameOffset = 5;
constexpr int kEndOfCode = 0xF;
constexpr Byte kCharacterMask = 0x7F;

constexpr RecordField<Encode> kEncodeFields[] = {
    {&Encode::SelectMode, 0, Bit(7)}, {&Encode::Mute, 0, {6, 5}}, {&Encode::FirstExt, 0, Bit(4)},
    {&Encode::EncodeFlag, 0, Bit(0)}, {&Encode::InputDigits, 1},
};

constexpr RecordField<Decode> kDecodeFields[] = {
    {&Decode::BeepMode, 0, {7, 6}}, {&Decode::BeepTone, 0, {2, 0}}, {&Decode::DecodeFlag, 1, Bit(7)},
    {&Decode::LedBlink, 1, Bit(6)}, {&Decode::Ptt, 1, Bit(5)},
};

// Tells the radio what a decode entry is for: a call, STUN, KILL or REVIVE.
constexpr Bits kSlotType{5, 4};
// Indexed by entry and not editable: the value goes into bits 5-4 of byte 0, so entry 0 puts 0x30
// there and entry 5 puts 0x10.
constexpr std::array<int, kFiveToneEntries> kSlotTypes{3, 3, 3, 3, 3, 1, 2, 0};

void LoadTexts(FiveToneEntry& entry, ConstBytes record) {
    const ConstBytes code = record.subspan(kCodeOffset, kCodeSize);
    // Blanks first, so a code that ends early at an F nibble comes out padded: nibbles 1, 2, F
    // give "12" and three blanks.
    entry.Code.assign(kFiveToneCodeLength, ' ');
    for (std::size_t i = 0; i < kFiveToneCodeLength && ReadNibble(code, i) != kEndOfCode; ++i)
        entry.Code[i] = HexDigitToChar(ReadNibble(code, i));
    for (std::size_t i = 0; i < entry.Name.size(); ++i)
        entry.Name[i] = record[kNameOffset + i] & kCharacterMask;
}

void StoreCode(const FiveToneEntry& entry, Bytes record) {
    const Bytes code = record.subspan(kCodeOffset, kCodeSize);
    // Without the fill, digits of a longer former code would stay behind a shorter one.
    std::ranges::fill(code, kBlankByte);
    // Stops at the first blank, so "12 45" keeps only 12.
    for (std::size_t i = 0; i < std::min(entry.Code.size(), kFiveToneCodeLength) && entry.Code[i] != ' '; ++i)
        WriteNibble(code, i, HexDigitValue(entry.Code[i]));
}

void StoreName(const FiveToneEntry& entry, Bytes record) {
    for (std::size_t i = 0; i < entry.Name.size(); ++i)
        record[kNameOffset + i] = entry.Name[i] & kCharacterMask;
}

} // namespace

std::optional<std::string> FiveToneEntry::FormatColumn(int column) const {
    switch (column) {
    case kCodeColumn: return Code;
    case kNameColumn: return fmt::sprintf("%-8.8s", ToString(Name));
    default: return std::nullopt;
    }
}

void FiveToneEntry::SetColumnText(int column, std::string_view text) {
    if (column == kCodeColumn)
        Code = fmt::sprintf("%-5.5s", std::string(text));
    else if (column == kNameColumn)
        Name = MakeRadioText(text);
}

int CFiveToneEncodeEntry::ColumnValue(int column) const {
    // Columns 3 to 5 index the array and columns from 6 on pick a digit flag, so column 8 reads
    // bit 2. The column must be at least 3, as the text columns have no value here.
    return column >= 6 ? Bit(column - 6).Get(InputDigits) : std::array{Mute, SelectMode, FirstExt}[column - 3];
}

void CFiveToneEncodeEntry::ToggleColumn(int column) {
    if (column == 3)
        Mute = Mute < 2 ? Mute + 1 : 0;
    else if (column == 4)
        SelectMode ^= 1;
    else if (column == 5)
        FirstExt ^= 1;
    else if (column >= 6 && column <= 10)
        InputDigits ^= 1 << (column - 6);
}

int CFiveToneDecodeEntry::ColumnValue(int column) const {
    // Callers must pass 3 to 6, the columns that ToggleColumn below also handles.
    return std::array{BeepTone, BeepMode, LedBlink, Ptt}[column - 3];
}

void CFiveToneDecodeEntry::ToggleColumn(int column) {
    // BeepTone steps through 0 to 7 and starts again. BeepMode only switches between 0 and 3: a
    // loaded 1 or 2 goes to 3.
    if (column == 3)
        BeepTone = BeepTone < 7 ? BeepTone + 1 : 0;
    else if (column == 4)
        BeepMode = BeepMode < 3 ? 3 : 0;
    else if (column == 5)
        LedBlink ^= 1;
    else if (column == 6)
        Ptt ^= 1;
}

void CFiveToneEncodeList::LoadFromImage(const RadioImage& image, const ModelProfile& profile) {
    for (int i = 0; i < kFiveToneEntries; ++i) {
        // The profile gives the spacing of encode records, whereas decode records lie 13 bytes
        // apart.
        const ConstBytes record = image.At(profile.EncodeListAddress + profile.EncodeListStride * i, kRecordSize);
        LoadFields(at(i), kEncodeFields, record);
        LoadTexts(at(i), record);
    }
}

void CFiveToneEncodeList::StoreToImage(RadioImage& image, const ModelProfile& profile) const {
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const Bytes record = image.At(profile.EncodeListAddress + profile.EncodeListStride * i, kRecordSize);
        StoreFields(at(i), kEncodeFields, record);
        StoreCode(at(i), record);
        StoreName(at(i), record);
    }
}

void CFiveToneDecodeList::LoadFromImage(const RadioImage& image, const ModelProfile& profile) {
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const ConstBytes record = image.At(profile.DecodeListAddress + kRecordSize * i, kRecordSize);
        LoadFields(at(i), kDecodeFields, record);
        LoadTexts(at(i), record);
    }
}

void CFiveToneDecodeList::StoreToImage(RadioImage& image, const ModelProfile& profile) const {
    for (int i = 0; i < kFiveToneEntries; ++i) {
        const Bytes record = image.At(profile.DecodeListAddress + kRecordSize * i, kRecordSize);
        StoreFields(at(i), kDecodeFields, record);
        // These bits are not in the field table, so a load ignores them and a store sets them
        // again from the entry's position.
        kSlotType.Set(record[0], kSlotTypes[i]);
        StoreCode(at(i), record);
        // Names are loaded for every entry but written back just for those below this limit; the
        // others keep the image's bytes.
        if (i < kNamedDecodeEntries)
            StoreName(at(i), record);
    }
}

} // namespace tl58
