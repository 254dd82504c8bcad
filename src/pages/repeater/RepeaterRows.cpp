/*
 * Describes the settings of a repeater slot, which is one word holding a channel index and some
 * flags. The rows share one accessor to that word. Choosing a channel goes through SetChannel,
 * which resets flags as well; the frequency and spacing rows only display what the chosen channel
 * has.
 */
#include "pages/repeater/RepeaterRows.h"

#include "controls/FormRows.h"

namespace tl58 {
namespace {

// Of a repeater word.
constexpr Bits kTxDataPhase = Bit(10);
constexpr Bits kRxDataPhase = Bit(11);
constexpr Bits kDataApplication = Bit(12);
constexpr Bits kInterconnect = Bit(13);
constexpr Bits kDispatch = Bit(14);

// Every choice starts the flags afresh, even that of the channel which the slot already has.
void SetChannel(Word& repeater, int index) {
    // An assigned slot gets dispatch, interconnect and an inverted Tx data phase. An emptied one
    // loses dispatch, interconnect and data application. The Rx data phase is left alone in both
    // cases, so it survives a change of channel.
    const bool inUse = index != kNoChannel;
    kChannelIndex.Set(repeater, index);
    kDispatch.Set(repeater, inUse);
    kInterconnect.Set(repeater, inUse);
    if (inUse)
        kTxDataPhase.Set(repeater, 1);
    else
        kDataApplication.Set(repeater, 0);
}

} // namespace

std::vector<GridRow> RepeaterRows(int zone) {
    const auto word = [zone](auto& data, int slot) -> auto& {
        return data.ChannelGroupModel.RepeaterWords[zone][slot];
    };
    // Takes the place of a plain write of the index, so that the flags are reset with it.
    const auto store = [word](RadioData& data, int slot, int index) { SetChannel(word(data, slot), index); };
    const Field channel = FieldAt(word, kChannelIndex);
    GridRow picker = GridRow::Channel("Channel #", channel).Storing(store);
    // A slot is off until it has a channel, and this row is the one that gives it a channel. If it
    // went dead with the others, an empty slot could not be filled.
    picker.LiveIfOff = true;
    const CodeTable phases = Numbered({"Normal", "Invert"});
    return {
        picker,
        GridRow::Display("Tx Freq", OfChannel(channel, &CRfChannel::TxText)),
        GridRow::Display("Rx Freq", OfChannel(channel, &CRfChannel::RxText)),
        GridRow::Display("Ch. Space", OfChannel(channel, &CRfChannel::BandwidthText)),
        GridRow::List("Rx Data Phase", FieldAt(word, kRxDataPhase), phases),
        GridRow::List("Tx Data Phase", FieldAt(word, kTxDataPhase), phases),
        GridRow::List("Dispatch", FieldAt(word, kDispatch), DisableEnable()),
        GridRow::List("Interconnect", FieldAt(word, kInterconnect), DisableEnable()),
    };
}

const CRfChannel* RepeaterChannel(const RadioData& data, int zone, int slot) {
    return ChannelAt(data, kChannelIndex.Get(data.ChannelGroupModel.RepeaterWords[zone][slot]));
}

} // namespace tl58
