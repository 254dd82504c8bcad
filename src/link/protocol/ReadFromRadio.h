// Read from Radio, and the steps of it that the service tools use too.
#pragma once

#include "link/protocol/RadioLink.h"
#include "link/protocol/TransferSettings.h"
#include "model/RadioData.h"

namespace tl58 {

constexpr Retry kPageRead{20, kUploadError, 2ms};

// Only a read that is done changes `data`, which may then be of the other model.
[[nodiscard]] Outcome ReadFromRadio(RadioLink& link, const TransferSettings& settings, RadioData& data);

// Wakes the radio if need be. The flash blocks of the result are blank.
[[nodiscard]] RadioImage ReadEeprom(RadioLink& link, const MemoryLayout& layout);
// Null for a radio that is neither of our models.
[[nodiscard]] const Variant* IdentifyRadio(const RadioImage& eeprom);
// Ends the transfer unless the radio has no password or the user knows it.
void CheckRadioPassword(RadioLink& link, const RadioImage& eeprom);

} // namespace tl58
