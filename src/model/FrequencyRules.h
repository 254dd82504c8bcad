// The rules that every entered frequency goes through: band limits, raster and the tests for clock harmonics.
#pragma once

#include "model/Bytes.h"
#include "model/Frequency.h"

#include <optional>

namespace tl58 {

struct RadioData;

struct FrequencyRange {
    Frequency Low;
    Frequency High;

    constexpr bool Contains(Frequency frequency) const { return Low <= frequency && frequency <= High; }
};

[[nodiscard]] FrequencyRange BandLimits(const RadioData& data);

struct SnappedFrequency {
    Frequency Value;
    Byte Step; // 0 on the 5 kHz raster, 1 on the 6.25 kHz raster, 2 on VHF's 2.5 kHz raster

    bool operator==(const SnappedFrequency&) const = default;
};

// Clamps to the band; a frequency between two raster points moves up.
[[nodiscard]] SnappedFrequency SnapFrequency(Frequency frequency, const RadioData& data);

[[nodiscard]] bool IsNearWholeMHz(Frequency frequency);
[[nodiscard]] bool IsNear921600HzMultiple(Frequency frequency);
[[nodiscard]] bool IsNear80139HzMultiple(Frequency frequency);

// Whether a mobile needs its clock shifted at this frequency; nothing between its sub-bands.
[[nodiscard]] std::optional<bool> LookupSubBand(Frequency frequency, const RadioData& data);

} // namespace tl58
