#include "pages/repeater/RepeaterRows.h"

#include "controls/FormRows.h"

#include <fmt/printf.h>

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
    const bool inUse = index != kNoChannel;
    kChannelIndex.Set(repeater, index);
    kDispatch.Set(repeater, inUse);
    kInterconnect.Set(repeater, inUse);
    if (inUse)
        kTxDataPhase.Set(repeater, 1);
    else
        kDataApplication.Set(repeater, 0);
}

std::string FrequencyText(Frequency frequency) {
    return fmt::sprintf("%9.5f", ToMHz(frequency));
}

GridRow ChannelFact(std::string caption, int zone, std::string (*text)(const CRfChannel& channel)) {
    return GridRow::Display(std::move(caption), [=](const RadioData& data, int slot) {
        const CRfChannel* channel = RepeaterChannel(data, zone, slot);
        return channel ? text(*channel) : "";
    });
}

} // namespace

std::vector<GridRow> RepeaterRows(int zone) {
    const auto word = [zone](auto& data, int slot) -> auto& {
        return data.ChannelGroupModel.RepeaterWords[zone][slot];
    };
    const auto store = [word](RadioData& data, int slot, int index) { SetChannel(word(data, slot), index); };
    GridRow picker = GridRow::Channel("Channel #", FieldAt(word, kChannelIndex)).Storing(store);
    picker.LiveIfOff = true;
    const CodeTable phases = Numbered({"Normal", "Invert"});
    return {
        picker,
        ChannelFact("Tx Freq", zone, [](const CRfChannel& channel) { return FrequencyText(channel.TxFrequency); }),
        ChannelFact("Rx Freq", zone, [](const CRfChannel& channel) { return FrequencyText(channel.RxFrequency); }),
        ChannelFact("Ch. Space", zone, [](const CRfChannel& channel) { return std::string(channel.BandwidthText()); }),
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
