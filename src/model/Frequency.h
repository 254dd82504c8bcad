// Frequencies are whole numbers of 10 Hz, so that none is ever rounded on its way to a radio.
#pragma once

#include <cstdint>

namespace tl58 {

using Frequency = std::int32_t;

constexpr Frequency kUnitsPerMHz = 100000;

constexpr Frequency FromMHz(double megahertz) {
    return static_cast<Frequency>(megahertz * kUnitsPerMHz + (megahertz < 0 ? -0.5 : 0.5)); // NOLINT(*-roundings)
}

// For display only.
constexpr double ToMHz(Frequency frequency) {
    return static_cast<double>(frequency) / kUnitsPerMHz;
}

} // namespace tl58
