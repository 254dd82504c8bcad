/*
 * Builds the data of a new radio from constants and a variant, with no file needed.
 * MakeDefaultData sets the codes and tunes channel 1, fills the image, and then unpacks and packs
 * it once more so that sections and image agree. AdoptVariant instead changes sections alone, so
 * the image shows its work only after a later PackImage.
 */
#include "model/DefaultData.h"

#include <tuple>

namespace tl58 {
namespace {

constexpr Byte kMobileFamilyCode = 0x2F;
constexpr Byte kPortableFamilyCode = 0x3F;
constexpr Byte kMidAlignment = 0x80;

// Writes the parts of the image that no store covers, then the sections. Built-in settings pass every check.
void FillDefaultImage(RadioData& data) {
    RadioImage& image = data.RadioImage;
    const ModelProfile& profile = data.Profile();
    data.BandSection.WriteDefaultImage(image, data.IsPortable, data.CommonSection.IsUhf());
    data.CommonSection.WriteDefaultImage(image, data.IsPortable);
    data.FiveToneTable.WriteDefaultImage(image, profile);
    image.Fill(profile.AlignEepromAddress, profile.AlignEepromAddress + profile.AlignEepromSize - 1, kMidAlignment);
    // The filled EEPROM range feeds the alignment table, the table the adjustment buffer, and the
    // buffer the identity bytes, so these steps cannot change places.
    data.Alignment.LoadEeprom(image, profile);
    data.Alignment.StoreAdjustment(data.AdjustmentBuffer, profile);
    image.Write(profile.IdentityAddress, data.AdjustmentBuffer.At(0, profile.IdentitySize));
    std::ignore = PackImage(data);
}

} // namespace

RadioData MakeDefaultData(const Variant& variant) {
    RadioData data(variant);
    data.CommonSection.FamilyCode = variant.IsPortable ? kPortableFamilyCode : kMobileFamilyCode;
    if (!variant.IsPortable) {
        data.RadioImage[kTypeCodeAddress] = kMobileTypeCode;
        data.ChannelGroupModel.TypeWord = data.RadioImage.EepromWord(1);
    }
    CRfChannel& first = data.ChannelGroupModel.Channels[0];
    first.TuneRx(variant.BandStart, data);
    first.TuneTx(variant.BandStart, data);
    FillDefaultImage(data);
    UpdateHeaderChecksum(data.RadioImage, StandardLayout(data.IsPortable));

    // A tone moves to the nearest that the radio can make; once more round, and a load and save change nothing.
    UnpackImage(data);
    UnpackImageExtra(data, AlignmentTable::Load);
    std::ignore = PackImage(data);
    return data;
}

FileBytes MakeDefaultFile(const Variant& variant) {
    return EncodeDataFile(MakeDefaultData(variant));
}

void AdoptVariant(RadioData& data, const Variant& variant) {
    CCommonSection& common = data.CommonSection;
    common.BandCode = variant.BandCode;
    common.HardwareCode = variant.HardwareCode;
    // Only the high nibble is kept: 0x2F becomes 0x20 and 0x3F becomes 0x30.
    common.FamilyCode = (variant.IsPortable ? kPortableFamilyCode : kMobileFamilyCode) & kHighNibble.Mask();
    // IsUhf reads the band code assigned above; a UHF radio gets a split of 5 MHz, a VHF one 0.
    data.PowerOnMessageSection.DefaultSplit = FromMHz(common.IsUhf() ? 5 : 0);
    CRfChannel& first = data.ChannelGroupModel.Channels[0];
    first.RxFrequency = first.TxFrequency = variant.BandStart;
}

} // namespace tl58
