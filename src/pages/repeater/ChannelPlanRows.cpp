/*
 * Defines the rows of the channel plan and turns their texts into frequencies and back.
 * Frequencies are whole numbers of 10 Hz, the fifth decimal of a MHz value. Switching a channel or
 * entering a frequency goes through the functions of ChannelRules, which also change the settings
 * that depend on it; bandwidth and shifts are stored directly. The listing uses the same rows and
 * finds them by caption.
 */
#include "pages/repeater/ChannelPlanRows.h"

#include "controls/FormRows.h"
#include "model/Numbers.h"
#include "pages/repeater/ChannelRules.h"

#include <fmt/printf.h>

#include <algorithm>

namespace tl58 {
namespace {

constexpr int kMHzDecimals = 5;
constexpr const char* kBlankFrequency = "          ";
constexpr Frequency kSplitStep = FromMHz(0.1);
constexpr Frequency kLargestSplit = FromMHz(99.9);

// The edit has room for a sixth decimal, which rounds the fifth.
Frequency ParseMHz(const std::string& text) {
    // Reads the text in Hz and rounds to 10 Hz. For 451.012345 that is 451012345, which gives
    // 45101234 plus 5 / 5, so 45101235. A last digit below 5 adds nothing, and a negative value
    // rounds the same way, as both remainder and quotient keep the sign.
    const int hertz = LeadingDecimal(text, kMHzDecimals + 1);
    return hertz / 10 + hertz % 10 / 5;
}

template <typename Value>
Field ChannelSetting(Value CRfChannel::*member) {
    return FieldAt(
        [=](auto& data, int index) -> auto& { return data.ChannelGroupModel.Channels[index].*member; }, kLowByte);
}

GridRow EnableRow() {
    // The flag is not simply written. Switching on may set the bandwidth, and switching off must
    // also remove the references to the channel.
    GridRow row =
        GridRow::OnOff(ChannelSetting(&CRfChannel::Programmed)).Storing([](RadioData& data, int index, int on) {
            (on ? EnableChannel : DeleteChannel)(data, index);
        });
    auto& list = std::get<GridList>(row.Control);
    list.MovesOn = false;
    // A new channel stays only if it is then given a frequency.
    list.Prompts = [](const RadioData& data, int index, int on) { return on && !IsChannelProgrammed(data, index); };
    return row;
}

GridRow FrequencyRow(std::string caption, Frequency CRfChannel::*frequency, TextStore commit) {
    // A channel that is off shows ten blanks, as wide as the "%10.5f" of one that is on. CommitRx
    // compares against this same constant, so the two must stay alike.
    const auto text = [frequency](const RadioData& data, int index, int) {
        const CRfChannel& channel = data.ChannelGroupModel.Channels[index];
        return channel.Programmed ? fmt::sprintf("%10.5f", ToMHz(channel.*frequency)) : kBlankFrequency;
    };
    return {.Caption = std::move(caption),
            .Control = GridEdit{.Length = 4, .Decimals = kMHzDecimals, .Commit = std::move(commit)},
            .Text = text};
}

void CommitRx(RadioData& data, int index, const std::string& text) {
    // A blank left as it was means that no frequency was entered, and the channel is deleted
    // again.
    if (text == kBlankFrequency)
        DeleteChannel(data, index);
    else
        EnterRxFrequency(data, index, ParseMHz(text));
}

void CommitTx(RadioData& data, int index, const std::string& text) {
    EnterTxFrequency(data, index, ParseMHz(text));
}

} // namespace

std::vector<GridRow> ChannelPlanRows(bool isPortable) {
    const Choice narrow{"Narrow", kNarrow};
    const Choice wide{"Wide", kWide};
    // Both tables hold the same two codes, and only the order in which they are offered differs.
    std::vector<GridRow> rows{
        EnableRow(),
        FrequencyRow("Mobile Rx", &CRfChannel::RxFrequency, CommitRx),
        FrequencyRow("Mobile Tx", &CRfChannel::TxFrequency, CommitTx),
        GridRow::List("Ch. Space", ChannelSetting(&CRfChannel::Bandwidth),
                      isPortable ? CodeTable{{wide, narrow}} : CodeTable{{narrow, wide}}),
    };
    // The clock shifts are offered for a mobile only, the same radios on which ApplySubBand sets
    // them.
    if (!isPortable) {
        rows.push_back(GridRow::List("Rx Shift", ChannelSetting(&CRfChannel::RxShift), DisableEnable()));
        rows.push_back(GridRow::List("Tx Shift", ChannelSetting(&CRfChannel::TxShift), DisableEnable()));
    }
    return rows;
}

GridRow DefaultSplitRow() {
    const auto check = [](const RadioData&, int, const std::string& text) {
        return std::abs(ParseMHz(text)) <= kLargestSplit ? Refusal() : "";
    };
    const auto store = [](RadioData& data, int, const std::string& text) {
        data.PowerOnMessageSection.DefaultSplit = ParseMHz(text);
    };
    // Drops what is finer than 0.1 MHz and keeps the result within 99.9 MHz either way. For 5.19
    // the value is 519000, the division by 10000 gives 51, and 5.1 MHz is stored. Integer division
    // cuts towards zero, so -5.19 becomes -5.1.
    const auto commit = [](RadioData& data, int, const std::string& text) {
        data.PowerOnMessageSection.DefaultSplit =
            std::clamp(ParseMHz(text) / kSplitStep * kSplitStep, -kLargestSplit, kLargestSplit);
    };
    const auto text = [](const RadioData& data, int, int) {
        // Five places are just enough for the longest value, "-99.9". The index is ignored, as the
        // radio has one split for all channels.
        return fmt::sprintf("%5.1f", ToMHz(data.PowerOnMessageSection.DefaultSplit));
    };
    return {
        .Caption = "Default Split",
        .Control =
            GridEdit{.Takes = GridEdit::SignedNumber, .Decimals = 1, .Check = check, .Store = store, .Commit = commit},
        .Text = text};
}

bool IsChannelProgrammed(const RadioData& data, int index) {
    return data.ChannelGroupModel.Channels[index].Programmed;
}

} // namespace tl58
