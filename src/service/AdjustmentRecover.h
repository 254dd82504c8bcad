// Adjustment Recover: gives a mobile radio whose factory data is blank a whole new memory.
#pragma once

#include "link/protocol/RadioLink.h"
#include "model/RadioData.h"

namespace tl58 {

// `data` comes as the file to rebuild from, with the new serial number; once the radio is written it is what the
// radio holds. `confirm` is asked after the radio has been read and before anything is written.
[[nodiscard]] Outcome RecoverAdjustment(RadioLink& link, RadioData& data, const std::function<bool()>& confirm);

} // namespace tl58
