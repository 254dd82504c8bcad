// Read-only views of header bytes that other sections store, and the default TX split, which is stored nowhere.
#pragma once

#include "model/ChannelGroupModel.h"

namespace tl58 {

struct CFlagSection {
    bool Flag = true;

    void LoadFromImage(const RadioImage& image);
};

struct CHomeZoneSection {
    Byte HomeGroupNumber = 0; // both counted from 1
    Byte HomeZoneNumber = 0;
    bool HomeFlagB6Bit5 = false;
    bool HomeFlagB6Bit4 = true;
    Byte HomeTimeB8 = 0x0A;
    Byte HomeTimeBB = 0x0A;
    Byte HomeModeD0 = 0;

    void LoadFromImage(const RadioImage& image, const CChannelGroupModel& model);
};

struct CPowerOnMessageSection {
    // What a new channel's TX frequency lies above its RX frequency. A load leaves it alone.
    Frequency DefaultSplit = 0;
    bool PowerOnFlagB6 = false;
    bool PowerOnFlagBA = true;
    bool PowerOnFlagCD = false;
    bool PowerOnFlagD1 = false;
    RadioText PowerOnMessage = MakeRadioText("SELFTEST");

    void LoadFromImage(const RadioImage& image);
};

} // namespace tl58
