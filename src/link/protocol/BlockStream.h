// The transfers of a radio with the small memory layout, which knows no commands: it takes or gives a stream of blocks.
#pragma once

#include "link/protocol/ByteLink.h"
#include "link/protocol/TransferSettings.h"
#include "model/RadioData.h"

namespace tl58 {

// Into the image and, for the last block, the adjustment buffer. Nothing is decoded.
void ReadBlockStream(ByteLink& link, const MemoryLayout& layout, RadioData& data);
void SendBlockStream(ByteLink& link, const TransferSettings& settings, RadioData& data);

} // namespace tl58
