/*
 * Copies the 5-Tone common settings between their byte fields and one 16-byte record, whose
 * address comes from the model profile. A single table gives both directions the byte and bits of
 * each setting, so a new setting needs just one row besides its field.
 */
#include "model/FiveToneCommonSection.h"

#include "model/RecordFields.h"

namespace tl58 {
namespace {

using Section = CFiveToneCommonSection;

constexpr int kRecordSize = 16;
// Two fields can share a byte: with the defaults, GroupTone 10 and RepeatTone 14 make byte 2 0xAE.
// Bytes 9 and 11 have no row, so a store leaves them as they were.
constexpr RecordField<Section> kFields[] = {
    {&Section::TagDisplay, 0, Bit(7)},
    {&Section::DisplayDigit, 0, {4, 0}},
    {&Section::AniDisplay, 1, Bit(7)},
    {&Section::CompareDigit, 1, {4, 0}},
    {&Section::GroupTone, 2, kHighNibble},
    {&Section::RepeatTone, 2, kLowNibble},
    {&Section::AutoResetBeep, 3, Bit(2)},
    {&Section::PttCall, 3, Bit(0)},
    {&Section::Call1Code, 4},
    {&Section::Call2Code, 5},
    {&Section::ExtendedFirstTone, 6},
    {&Section::LeadInDelay, 7},
    {&Section::LeadOutDelay, 8},
    {&Section::BeepRepeatTimes, 10, kHighNibble},
    {&Section::AutoReset, 12, Bit(7)},
    {&Section::PttSwAfOpen, 12, Bit(3)},
    {&Section::MonitorSw, 12, {1, 0}},
    {&Section::ChannelSw, 13, {7, 6}},
    {&Section::AniTransmission, 13, {3, 2}},
    {&Section::CallToneTable, 14, {6, 4}},
    {&Section::CallEncodeToneNo, 14, kLowNibble},
    {&Section::DecodeCode, 15, {4, 0}},
};

} // namespace

void CFiveToneCommonSection::LoadFromImage(const RadioImage& image, const ModelProfile& profile) {
    LoadFields(*this, kFields, image.At(profile.FiveToneCommonAddress, kRecordSize));
}

void CFiveToneCommonSection::StoreToImage(RadioImage& image, const ModelProfile& profile) const {
    // A view into the image, not a copy. The clearing has to come before StoreFields, or it would
    // wipe the settings in these two bytes.
    const Bytes record = image.At(profile.FiveToneCommonAddress, kRecordSize);
    record[0] = record[1] = 0; // their spare bits must be 0; those of the other bytes stay
    StoreFields(*this, kFields, record);
}

} // namespace tl58
