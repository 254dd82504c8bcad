/*
 * Copies a group between its fields and its 16-byte record: four option bytes, two IDs, a
 * big-endian channel word and the tag. Storing can also edit OptionBytes, so the object may differ
 * afterwards.
 */
#include "model/Group.h"

#include "model/RadioData.h"

namespace tl58 {
namespace {

constexpr int kTxIdOffset = 4;
constexpr int kRxIdOffset = 5;
constexpr int kChannelWordOffset = 6;
constexpr int kTagOffset = 8;

constexpr Bits kMobileOnly{6, 5};    // option byte 1
constexpr Bits kCallVerify = Bit(2); // option byte 3

} // namespace

void CGroup::LoadFromImage(ConstBytes record) {
    CopyBytes(record.first(OptionBytes.size()), OptionBytes);
    TxId = record[kTxIdOffset];
    RxId = record[kRxIdOffset];
    ChannelWord = ReadBigEndian(record, kChannelWordOffset);
    CopyBytes(record.subspan(kTagOffset), Tag);
}

void CGroup::StoreToImage(Bytes record, const RadioData& data) {
    if (!data.IsPortable && data.CommonSection.EncryptionBoardSelected())
        kEncryption.Set(OptionBytes[0], 0);
    kCallVerify.Set(OptionBytes[3], 0);

    CopyBytes(OptionBytes, record);
    // Cleared in the record alone, after the copy that would overwrite it; the object keeps these
    // bits, unlike the two options above.
    if (data.IsPortable)
        kMobileOnly.Set(record[1], 0);
    record[kTxIdOffset] = TxId;
    record[kRxIdOffset] = RxId;
    WriteBigEndian(record, kChannelWordOffset, ChannelWord);
    CopyBytes(Tag, record.subspan(kTagOffset));
}

} // namespace tl58
