// What else changes when one of these settings of a conventional group is chosen.
#pragma once

#include "model/RadioData.h"

namespace tl58 {

constexpr Bits kSignallingNumber = kLowNibble; // of option byte 1

// A mobile's group that comes on starts on channel 1.
void SwitchConvGroup(RadioData& data, int group, int on);

// A type starts on its first tone or code. A TX side that has none follows the first RX type.
void SetRxSubAudibleType(RadioData& data, int group, int type);
void SetTxSubAudibleType(RadioData& data, int group, int type);

// The mobile's Signaling Function, chosen in the group's own cell and in the Default cell.
void ChooseSignalling(RadioData& data, int group, int mode);
void SpreadSignalling(RadioData& data, int group, int mode);

} // namespace tl58
