// The 5-Tone Common/System settings.
#pragma once

#include "model/ModelProfile.h"
#include "model/RadioImage.h"

namespace tl58 {

struct CFiveToneCommonSection {
    Byte TagDisplay = 0;
    Byte DisplayDigit = 0; // five flags, digit 1 in bit 0
    Byte AniDisplay = 1;
    Byte CompareDigit = 0; // five flags
    Byte GroupTone = 10;
    Byte RepeatTone = 14;
    Byte AutoResetBeep = 1;
    Byte PttCall = 1;
    Byte Call1Code = 0;
    Byte Call2Code = 0;
    Byte ExtendedFirstTone = 20; // these three in units of 10 ms
    Byte LeadInDelay = 40;
    Byte LeadOutDelay = 30;
    Byte BeepRepeatTimes = 0;
    Byte AutoReset = 0;
    Byte PttSwAfOpen = 1;
    Byte MonitorSw = 3;
    Byte ChannelSw = 0;
    Byte AniTransmission = 3;
    Byte CallToneTable = 0;
    Byte CallEncodeToneNo = 0;
    Byte DecodeCode = 0; // five flags

    void LoadFromImage(const RadioImage& image, const ModelProfile& profile);
    void StoreToImage(RadioImage& image, const ModelProfile& profile) const;
};

} // namespace tl58
