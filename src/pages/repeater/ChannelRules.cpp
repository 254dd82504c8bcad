/*
 * Carries out the changes that follow from enabling, deleting or tuning an RF channel. Entering Rx
 * also enters Tx, and both end with the sub-band's clock shift on a mobile. A Tx frequency of its
 * own must therefore be entered after Rx, or the next Rx entry overwrites it.
 */
#include "pages/repeater/ChannelRules.h"

#include "model/FrequencyRules.h"

namespace tl58 {
namespace {

// On a mobile the sub-band has the last word on the clock shift.
void ApplySubBand(bool& shift, Frequency frequency, const RadioData& data) {
    if (!data.IsPortable)
        shift = LookupSubBand(frequency, data).value_or(shift);
}

} // namespace

void EnableChannel(RadioData& data, int index) {
    CRfChannel& channel = data.ChannelGroupModel.Channels[index];
    // Only a channel that was off is set to narrow. Enabling one that is already on keeps its
    // bandwidth.
    if (!channel.Programmed && !data.IsPortable)
        channel.Bandwidth = kNarrow;
    channel.Programmed = true;
}

void DeleteChannel(RadioData& data, int index) {
    data.ChannelGroupModel.Channels[index].Programmed = false;
    data.ChannelGroupModel.ForgetChannel(index);
}

void EnterRxFrequency(RadioData& data, int index, Frequency frequency) {
    CRfChannel& channel = data.ChannelGroupModel.Channels[index];
    channel.TuneRx(frequency, data);
    ApplySubBand(channel.RxShift, channel.RxFrequency, data);
    // Starts from the Rx frequency as tuned, not as typed. With Rx at 450.0 and a split of 5.0
    // MHz, Tx is asked for 455.0, and TuneTx may still adjust that.
    EnterTxFrequency(data, index, channel.RxFrequency + data.PowerOnMessageSection.DefaultSplit);
}

void EnterTxFrequency(RadioData& data, int index, Frequency frequency) {
    CRfChannel& channel = data.ChannelGroupModel.Channels[index];
    channel.TuneTx(frequency, data);
    ApplySubBand(channel.TxShift, channel.TxFrequency, data);
}

} // namespace tl58
