/*
 * Stores a choice for a conventional group together with the settings that must follow it. The sub
 * audible functions set a type and its first code, and the RX one may call the TX one.
 * ChooseSignalling builds on SpreadSignalling and adds the reset of the number.
 */
#include "pages/convgroup/ConvGroupRules.h"

#include "pages/group/GroupRows.h"

namespace tl58 {
namespace {

constexpr int kFirstFormat = 1; // of the option board's three

Byte FirstCodeOf(int type) {
    return type == kNoSubAudible ? kNone : 0;
}

} // namespace

void SwitchConvGroup(RadioData& data, int group, int on) {
    CGroup& record = GroupAt(data, group);
    // Has to come before the flag is set, as it asks whether the group was off until now.
    // Switching on a group that is on already keeps its channel.
    if (on && !record.InUse() && !data.IsPortable)
        kChannelIndex.Set(record.ChannelWord, 0);
    kGroupInUse.Set(record.GroupFlags, on);
}

void SetRxSubAudibleType(RadioData& data, int group, int type) {
    CGroup& record = GroupAt(data, group);
    // Has to read the old RX type before it is overwritten. Going from NONE to DCS with TxId at
    // kNone gives TX the DCS type and code 0; going from CTCSS to DCS leaves TX alone.
    if (type != kNoSubAudible && kRxSubAudibleType.Get(record.OptionBytes[2]) == kNoSubAudible && record.TxId == kNone)
        SetTxSubAudibleType(data, group, type);
    kRxSubAudibleType.Set(record.OptionBytes[2], type);
    record.RxId = FirstCodeOf(type);
}

void SetTxSubAudibleType(RadioData& data, int group, int type) {
    CGroup& record = GroupAt(data, group);
    kTxSubAudibleType.Set(record.OptionBytes[2], type);
    record.TxId = FirstCodeOf(type);
}

void ChooseSignalling(RadioData& data, int group, int mode) {
    Byte& options = GroupAt(data, group).OptionBytes[1];
    // Must be a copy, since the call below changes the byte behind the reference. Choosing the
    // same mode again then keeps the number.
    const Byte before = options;
    SpreadSignalling(data, group, mode);
    if (Bits{6, 4}.Get(options) != Bits{6, 4}.Get(before))
        kSignallingNumber.Set(options, mode == kOptionSignalling ? kFirstFormat : 0);
}

void SpreadSignalling(RadioData& data, int group, int mode) {
    Byte& options = GroupAt(data, group).OptionBytes[1];
    SetSignalling(data, group, mode);
    if (mode >= kOptionSignalling && data.HasMobileTypeCode())
        kAni.Set(options, 0);
}

} // namespace tl58
