// The alignment values that a radio keeps in its EEPROM: reading them, and writing those that have been changed.
#pragma once

#include "link/protocol/RadioLink.h"
#include "link/protocol/TransferSettings.h"
#include "model/ModelProfile.h"

#include <vector>

namespace tl58 {

struct AlignedRadio {
    bool IsPortable = false; // also the model assumed for an unknown radio under the manufacturer privilege
    RadioImage Eeprom;

    std::vector<Byte> Values() const;
};

[[nodiscard]] Outcome ReadAlignment(RadioLink& link, const TransferSettings& settings, AlignedRadio& radio);

// Writes the changed words and the header checksum, provided that the radio is still the one that was read.
[[nodiscard]] Outcome WriteAlignment(RadioLink& link, const TransferSettings& settings, const AlignedRadio& radio,
                                     ConstBytes values);

} // namespace tl58
