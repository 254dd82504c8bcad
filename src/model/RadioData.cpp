/*
 * Carries a whole radio between its raw image and the decoded sections, and gives the sections
 * their built-in settings. UnpackImage decodes most of the image and UnpackImageExtra adds the
 * alignment and the identity; PackImage goes the other way. The steps work on one shared RadioData
 * and lean on each other's results, so their order matters. Channel records get their tuning
 * values from the alignment when they are packed, so the radio's alignment must be in place before
 * PackImage.
 */
#include "model/RadioData.h"

#include "model/WriteChecks.h"

namespace tl58 {

// The codes are set first because ResetDataModel asks the common section for the band before it
// gives that section its defaults.
RadioData::RadioData(const Variant& variant) : IsPortable(variant.IsPortable) {
    CommonSection.BandCode = variant.BandCode;
    CommonSection.HardwareCode = variant.HardwareCode;
    ResetDataModel(*this);
}

void RadioData::SetModel(bool isPortable) {
    // For the model already set nothing may happen: the swap below would hand it the other model's
    // values.
    if (isPortable == IsPortable)
        return;
    // The new model starts as its UHF variant, whatever the band was before.
    RadioData fresh(VariantOf(isPortable, true));
    fresh.RadioImage = RadioImage;
    fresh.AdjustmentBuffer = AdjustmentBuffer;
    // The two models' values trade places, so a second change of model brings the first one's
    // back.
    fresh.PowerOnMessageSection.DefaultSplit = OtherModelsSplit;
    fresh.OtherModelsSplit = PowerOnMessageSection.DefaultSplit;
    fresh.ChannelGroupModel.GroupDefaults = OtherModelsGroupDefaults;
    fresh.OtherModelsGroupDefaults = ChannelGroupModel.GroupDefaults;
    *this = fresh;
}

void ResetDataModel(RadioData& data) {
    const bool isUhf = data.CommonSection.IsUhf();
    data.BandSection.SetDefaults(data.IsPortable, isUhf);
    data.CommonSection.SetDefaults(data.IsPortable);
    data.HomeZoneSection = {};
    data.DialMemorySection.SetDefaults();
    data.KeySection.SetDefaults(data.IsPortable);
    data.FlagSection = {};
    // Reset before the group model, since a channel's defaults add DefaultSplit to the receive
    // frequency.
    data.PowerOnMessageSection = {};
    data.ChannelGroupModel.SetDefaults(data);
    data.Alignment.SetDefaults(data.IsPortable, isUhf);
    data.FiveToneCommonSection = {};
}

void UnpackImage(RadioData& data) {
    const RadioImage& image = data.RadioImage;
    CChannelGroupModel& model = data.ChannelGroupModel;

    // The selections need the zones' group counts, and the channels need the band.
    model.LoadFromImage(image);
    data.CommonSection.LoadFromImage(image, data);
    data.BandSection.LoadFromImage(image);
    for (int group = 0; group < kGroupCount; ++group)
        model.Groups[group].LoadFromImage(image.At(GroupAddress(group), kGroupRecordSize));
    // Channel 7 lies at 57 * 128 + 128 + 2 * 25 = 7474 on a mobile, and at 57 * 128 + 7 * 22 =
    // 7450 on a portable.
    for (int channel = 0; channel < kChannelCount; ++channel)
        model.Channels[channel].LoadFromImage(
            image.At(ChannelAddress(channel, data.IsPortable), ChannelRecordSize(data.IsPortable)), data);

    data.HomeZoneSection.LoadFromImage(image, model);
    data.DialMemorySection.LoadFromImage(image);
    data.KeySection.LoadFromImage(image);
    data.FlagSection.LoadFromImage(image);
    data.PowerOnMessageSection.LoadFromImage(image);
    data.FiveToneCommonSection.LoadFromImage(image, data.Profile());
    data.FiveToneEncodeList.LoadFromImage(image, data.Profile());
    data.FiveToneDecodeList.LoadFromImage(image, data.Profile());
    data.FiveToneTable.LoadFromImage(image, data.Profile());
}

void UnpackImageExtra(RadioData& data, AlignmentTable table) {
    data.Alignment.LoadEeprom(data.RadioImage, data.Profile());
    if (table == AlignmentTable::Load)
        data.Alignment.LoadAdjustment(data.AdjustmentBuffer, data.Profile());
    data.IdentitySection.LoadFromImage(data.RadioImage, data.AdjustmentBuffer, data);
}

// A refusal comes back before any byte of the image has changed, but ReleaseUnownedGroups has
// already run on the model by then.
Refusal PackImage(RadioData& data, const MemoryLayout& layout) {
    RadioImage& image = data.RadioImage;
    CChannelGroupModel& model = data.ChannelGroupModel;
    const ModelProfile& profile = data.Profile();

    model.ReleaseUnownedGroups();
    if (Refusal refusal = CheckBeforeWrite(data))
        return refusal;

    data.CommonSection.StoreToImage(image, data, layout);
    model.StoreZones(image, data.IsPortable);
    data.DialMemorySection.StoreToImage(image);
    data.KeySection.StoreToImage(image); // after the common section, two of whose bytes it shares
    for (int group = 0; group < kGroupCount; ++group)
        model.Groups[group].StoreToImage(image.At(GroupAddress(group), kGroupRecordSize), data);
    for (int channel = 0; channel < kChannelCount; ++channel)
        model.Channels[channel].StoreToImage(
            image.At(ChannelAddress(channel, data.IsPortable), ChannelRecordSize(data.IsPortable)), data);

    // A data file takes the identity from the adjustment buffer, not from the image.
    data.IdentitySection.StoreToImage(image.At(profile.IdentityAddress, profile.IdentitySize), profile);
    data.IdentitySection.StoreToImage(data.AdjustmentBuffer, profile);

    data.FiveToneCommonSection.StoreToImage(image, profile);
    data.FiveToneEncodeList.StoreToImage(image, profile);
    data.FiveToneDecodeList.StoreToImage(image, profile);
    data.FiveToneTable.StoreToImage(image, profile);
    return std::nullopt;
}

Refusal PackImage(RadioData& data) {
    return PackImage(data, StandardLayout(data.IsPortable));
}

} // namespace tl58
