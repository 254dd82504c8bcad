// All that is known of one radio, as a value: its image, and the sections that hold the image decoded.
#pragma once

#include "model/AlignmentData.h"
#include "model/BandSection.h"
#include "model/ChannelGroupModel.h"
#include "model/CommonSection.h"
#include "model/DialMemorySection.h"
#include "model/FiveToneCommonSection.h"
#include "model/FiveToneLists.h"
#include "model/FiveToneTable.h"
#include "model/HeaderViews.h"
#include "model/IdentitySection.h"
#include "model/KeySection.h"
#include "model/Refusal.h"

namespace tl58 {

struct RadioData {
    // A blank image under the built-in settings of that radio.
    explicit RadioData(const Variant& variant = kVariants[0]);

    bool IsPortable;
    tl58::RadioImage RadioImage;
    tl58::AdjustmentBuffer AdjustmentBuffer;

    CBandSection BandSection;
    CCommonSection CommonSection;
    CHomeZoneSection HomeZoneSection;
    CDialMemorySection DialMemorySection;
    CKeySection KeySection;
    CFlagSection FlagSection;
    CPowerOnMessageSection PowerOnMessageSection;
    CIdentitySection IdentitySection;
    CChannelGroupModel ChannelGroupModel;
    AlignmentData Alignment;
    CFiveToneCommonSection FiveToneCommonSection;
    CFiveToneTable FiveToneTable;
    CFiveToneEncodeList FiveToneEncodeList;
    CFiveToneDecodeList FiveToneDecodeList;
    // Each model has a default split and Default group values of its own, which no load changes.
    Frequency OtherModelsSplit = 0;
    CGroup OtherModelsGroupDefaults = kFirstGroupDefaults;

    // On a change of model the sections start afresh as that model's; the image and the adjustment buffer stay.
    void SetModel(bool isPortable);

    const ModelProfile& Profile() const { return ProfileOf(IsPortable); }
    // Never true for a portable, which keeps half of its checksum where the mobile has its type code.
    bool HasMobileTypeCode() const {
        return !IsPortable && IsMobileTypeCode(kHighByte.Get(ChannelGroupModel.TypeWord));
    }
    // The portables of the later family have the phone interconnect and a few more settings.
    bool IsLaterPortable() const { return IsPortable && Bit(5).Get(CommonSection.FamilyCode); }
    // The index in kVariants of the name to show.
    int ModelIndex() const { return tl58::ModelIndex(CommonSection.HardwareCode, CommonSection.FamilyCode); }
};

// Gives the sections their built-in settings. The identity, the 5-Tone lists and the tone table stay.
void ResetDataModel(RadioData& data);

// Decodes the image into every section but the identity and the alignment.
void UnpackImage(RadioData& data);

// Decodes those two, from the image and the adjustment buffer.
enum class AlignmentTable { Keep, Load };
void UnpackImageExtra(RadioData& data, AlignmentTable table);

// Runs the pre-write checks and, if they pass, encodes every section into the image.
[[nodiscard]] Refusal PackImage(RadioData& data, const MemoryLayout& layout);
[[nodiscard]] Refusal PackImage(RadioData& data);

} // namespace tl58
