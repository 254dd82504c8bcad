// One talk group: 16 bytes in the image, and three flags in the header's bit arrays.
#pragma once

#include "model/RadioImage.h"
#include "model/RadioText.h"

namespace tl58 {

struct RadioData;

constexpr int kGroupCount = 250;
constexpr int kGroupRecordSize = 16;

constexpr int GroupAddress(int group) {
    return kFirstGroupBlock * kBlockSize + kGroupRecordSize * group;
}

// Of a group's channel word and of a repeater word.
constexpr Bits kChannelIndex{9, 0};
constexpr Word kNoChannel = 0x3FF;

// Of GroupFlags.
constexpr Bits kGroupInUse = Bit(0);
constexpr Bits kUserScanMemory = Bit(1);
constexpr Bits kDealerScanMemory = Bit(4);

constexpr Bits kEncryption{4, 3}; // of a mobile's option byte 0

// Of a conventional group's option byte 2.
constexpr Bits kTxSubAudibleType{2, 0};
constexpr Bits kRxSubAudibleType{5, 3};
enum SubAudibleType { kNoSubAudible, kCtcss, kDcs, kDcsInverted };

struct CGroup {
    std::array<Byte, 4> OptionBytes{0x87, 0x00, 0x00, 0x00};
    // An LTR group's IDs (1-250, 255 for none), or a conventional group's tone or code numbers.
    Byte TxId = 0xFF;
    Byte RxId = 0xFF;
    Word ChannelWord = kNoChannel;
    RadioText Tag{};
    Byte GroupFlags = 0;

    // Leaves the flags alone.
    void LoadFromImage(ConstBytes record);
    // Also clears, in the fields, the options that this radio cannot have.
    void StoreToImage(Bytes record, const RadioData& data);

    bool InUse() const { return kGroupInUse.Get(GroupFlags) != 0; }
    bool operator==(const CGroup&) const = default;
};

} // namespace tl58
