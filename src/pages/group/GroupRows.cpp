/*
 * Makes the grid rows for a group's settings, tying captions and choices to a few bits of the
 * group's flags, option bytes or channel word. Most rows go through GroupList, which adds the
 * Default cell. Scan memory and the signalling mode are each put together from two separate bits,
 * so they have a function to read and one to write in place of a plain field, and the two must
 * agree on the bits.
 */
#include "pages/group/GroupRows.h"

#include "controls/FormRows.h"

namespace tl58 {
namespace {

constexpr Bits kLowModeBit = Bit(4); // of option byte 1

struct OptionBit {
    int Byte;
    Bits Place;
};

// Reading and writing the mode both ask here, so they use the same place. It turns on the type
// code, not on IsPortable.
OptionBit HighModeBit(const RadioData& data) {
    return data.HasMobileTypeCode() ? OptionBit{1, Bit(6)} : OptionBit{3, Bit(7)};
}

// Only the first two can be chosen; the others come from a radio.
const CodeTable kScanMemories{{{"Enable", 0b11}, {"Disable", 0b00}, {"User", 0b01}, {"Dealer", 0b10}}};

// The dealer bit counts 2 and the user bit 1, so the user bit alone gives 0b01, shown as "User".
int DecodeScanMemory(const RadioData& data, int group) {
    const Byte flags = GroupAt(data, group).GroupFlags;
    return kDealerScanMemory.Get(flags) << 1 | kUserScanMemory.Get(flags);
}

// The whole code goes to the user bit, which relies on Set keeping just the lowest bit: 0b10
// clears the user bit, and shifted to 1 it sets the dealer bit.
void EncodeScanMemory(RadioData& data, int group, int code) {
    kUserScanMemory.Set(GroupAt(data, group).GroupFlags, code);
    kDealerScanMemory.Set(GroupAt(data, group).GroupFlags, code >> 1);
}

// Without the mobile type code nothing is restricted. With it, a group's own signalling mode can
// rule encryption out, and a selected encryption board rules it out for all groups.
bool MayEncrypt(const RadioData& data, int group) {
    return !data.HasMobileTypeCode() ||
           (SignallingOf(data, group) != kOptionSignalling && !data.CommonSection.EncryptionBoardSelected());
}

} // namespace

GridRow GroupList(std::string caption, const Field& field, CodeTable choices, int height) {
    // The Default cell goes through the same field as the groups, so both hold the same codes.
    return GridRow::List(std::move(caption), field, std::move(choices), height).WithDefault({.Field = field});
}

bool IsGroupOn(const RadioData& data, int group) {
    return data.ChannelGroupModel.IsGroupInUse(group);
}

GridRow GroupOnOffRow() {
    GridRow row = GridRow::OnOff(GroupByte(&CGroup::GroupFlags, kGroupInUse));
    row.AfterStore = [](RadioData& data, int group) {
        CChannelGroupModel& model = data.ChannelGroupModel;
        // A group may lie in no zone, and then there is no Revert Group to clear.
        if (const auto zone = model.ZoneOfGroup(group))
            model.ZoneSettings[*zone][kRevertGroupByte] = kNone;
        return Notices();
    };
    return row;
}

GridRow TagRow(bool liveIfOff) {
    // With auto& one accessor serves both reading from const data and writing.
    GridRow row = GridRow::Tag(
        "Tag", [](auto& data, int group) -> auto& { return GroupAt(data, group).Tag; });
    row.LiveIfOff = liveIfOff;
    return row;
}

GridRow TxInhibitRow() {
    return GroupList("TX Inhibit", GroupOption(0, Bit(5)), Numbered({"TX Enable", "TX Disable"}));
}

GridRow TimeOutTimerRow() {
    return GroupList("Time Out Timer", GroupChannelWord(Bit(14)), DisableEnable());
}

GridRow CompanderRow() {
    return GroupList("Compander", GroupOption(0, Bit(6)), DisableEnable());
}

GridRow ScanMemoryRow() {
    // The choices are taken by position, so Enable and Disable must stay first in kScanMemories.
    // Showing uses the whole table, so a "User" or "Dealer" code still gets its name.
    return GroupList("Scan Memory", {DecodeScanMemory, EncodeScanMemory},
                     {{kScanMemories.Items[0], kScanMemories.Items[1]}})
        .Showing([](const RadioData&, int, int code) { return CodeToText(kScanMemories, code); });
}

GridRow CallAlertRow() {
    return GroupList("Call Alert [Horn]", GroupOption(3, Bit(3)), DisableEnable());
}

GridRow AniRow() {
    return GroupList("ANI", GroupOption(1, kAni), DisableEnable());
}

GridRow TalkAroundByUserRow() {
    return GroupList("Talk Around (by User)", GroupOption(3, Bit(5)), DisableEnable());
}

GridRow TalkAroundFixedRow() {
    return GroupList("Talk Around (Fixed)", GroupOption(3, Bit(4)), DisableEnable());
}

GridRow SecondTxPowerRow(const RadioData& data) {
    // Code 4 is "Low-High" in one table and "Low" in the other. A field of zero bits means "High",
    // not "Disable", which is 7.
    const CodeTable powers = data.HasMobileTypeCode()
                                 ? CodeTable{{{"Disable", 7}, {"High", 0}, {"Low-High", 4}, {"Low-Mid", 5}}}
                                 : CodeTable{{{"Disable", 7}, {"High", 0}, {"Low", 4}}};
    return GroupList("2nd Tx Power", GroupOption(0, Bits{2, 0}), powers, 3);
}

GridRow FlatAfRow() {
    return GroupList("Flat AF", GroupOption(2, Bit(6)), Numbered({"Normal", "Flat"}));
}

GridRow RxSaveRow() {
    return GroupList("RX save", GroupOption(2, Bit(7)), DisableEnable());
}

GridRow TxSaveRow() {
    // This is the bit that Flat AF uses in a mobile, so a page may show only one of the two rows.
    return GroupList("TX save", GroupOption(2, Bit(6)), DisableEnable());
}

GridRow EncryptionRow(const RadioData& data) {
    // A portable has a single bit for this, elsewhere a field holds four states, and only there
    // does MayEncrypt apply.
    if (data.IsPortable)
        return GroupList("Encryption", GroupOption(0, Bit(4)), DisableEnable());
    const Field field = GroupOption(0, kEncryption);
    return GridRow::List("Encryption", field, Numbered({"Disable", "Key ON", "Power ON", "ALL ON"}), 4)
        .WithDefault({.Field = field, .Enabled = MayEncrypt, .Shaded = !data.HasMobileTypeCode()})
        .EnabledIf(MayEncrypt);
}

int SignallingOf(const RadioData& data, int group) {
    const auto& options = GroupAt(data, group).OptionBytes;
    const OptionBit high = HighModeBit(data);
    // With the high bit set and the low one clear this gives 2, kOptionSignalling.
    return high.Place.Get(options[high.Byte]) << 1 | kLowModeBit.Get(options[1]);
}

void SetSignalling(RadioData& data, int group, int mode) {
    auto& options = GroupAt(data, group).OptionBytes;
    const OptionBit high = HighModeBit(data);
    kLowModeBit.Set(options[1], mode);
    high.Place.Set(options[high.Byte], mode >> 1);
}

} // namespace tl58
