// What else changes when an RF channel is enabled, deleted or given a frequency.
#pragma once

#include "model/RadioData.h"

namespace tl58 {

// A mobile's new channel starts narrow.
void EnableChannel(RadioData& data, int index);
// No repeater or group refers to it afterwards.
void DeleteChannel(RadioData& data, int index);

// Both take the frequency into the band and onto the raster. Tx follows Rx at the default split.
void EnterRxFrequency(RadioData& data, int index, Frequency frequency);
void EnterTxFrequency(RadioData& data, int index, Frequency frequency);

} // namespace tl58
