/*
 * Turns an entered frequency into one that the radio's band and tuning steps accept, and tests
 * frequencies for closeness to whole megahertz and clock harmonics. BandLimits picks the range
 * from the hardware code, SnapFrequency clamps to it and then looks for a raster point, and
 * LookupSubBand searches a table of closed ranges. Nothing is kept between calls.
 */
#include "model/FrequencyRules.h"

#include "model/RadioData.h"

#include <algorithm>
#include <cmath>

namespace tl58 {
namespace {

// FromMHz rounds, so 453.4875 becomes exactly 45348750 units and a frequency on a limit counts as
// inside.
constexpr FrequencyRange MHz(double low, double high) {
    return {FromMHz(low), FromMHz(high)};
}

// By the low three bits of the hardware code.
constexpr std::array kPortableBands{MHz(400, 430), MHz(450, 490), MHz(480, 512), MHz(134, 160), MHz(146, 174)};

struct SubBand {
    FrequencyRange Range;
    bool Shift;
};

constexpr SubBand kUhfSubBands[] = {
    {MHz(450.0, 453.4875), false},    {MHz(453.49, 453.525), true},   {MHz(453.53, 464.535), false},
    {MHz(464.5375, 464.56875), true}, {MHz(464.57, 475.6), false},    {MHz(475.605, 475.625), true},
    {MHz(475.63, 486.6625), false},   {MHz(486.665, 486.6875), true}, {MHz(486.69, 497.7125), false},
    {MHz(497.715, 497.75), true},     {MHz(497.755, 508.775), false}, {MHz(508.78, 508.81), true},
    {MHz(508.8125, 512.0), false},
};

constexpr SubBand kVhfSubBands[] = {
    {MHz(134.0, 143.73), false},      {MHz(143.73125, 143.875), true}, {MHz(143.88, 154.79), false},
    {MHz(154.79375, 154.9375), true}, {MHz(154.94, 165.845), false},   {MHz(165.85, 166.0), true},
    {MHz(166.05, 174.0), false},
};

constexpr double kClockHz = 3686400;

// The window widens by one part in `tolerance`, for the clock's own error.
bool IsNearHarmonic(Frequency frequency, double fundamentalHz, double windowHz, double tolerance) {
    const double hertz = 10.0 * frequency;
    // Rounds to the nearest multiple. For 460.8 MHz and 921600 Hz it is the 500th, and a window of
    // 15 kHz plus one part in 10000 reaches about 61 kHz to either side.
    const double harmonic = std::trunc(hertz / fundamentalHz + 0.5) * fundamentalHz;
    const double low = hertz - windowHz, high = hertz + windowHz;
    // Zero is a multiple of everything and would match without the first test.
    return frequency != 0 && low - low / tolerance <= harmonic && harmonic <= high + high / tolerance;
}

} // namespace

FrequencyRange BandLimits(const RadioData& data) {
    const CCommonSection& common = data.CommonSection;
    if (!data.IsPortable) {
        if (common.HardwareCode == kMobileUhfHardware)
            return MHz(450, 512);
        return data.HasMobileTypeCode() ? MHz(134, 174) : MHz(146, 174);
    }
    constexpr Bits kBand{2, 0};
    // Codes 5 to 7 have no entry in the table, so the band then comes from the UHF or VHF portable
    // variant's own code.
    const bool known = kBand.Get(common.HardwareCode) < std::ssize(kPortableBands);
    return kPortableBands[kBand.Get(known ? common.HardwareCode : VariantOf(true, common.IsUhf()).HardwareCode)];
}

SnappedFrequency SnapFrequency(Frequency frequency, const RadioData& data) {
    const FrequencyRange limits = BandLimits(data);
    frequency = std::clamp(frequency, limits.Low, limits.High);

    const auto step = [&](int selector) { return data.BandSection.CounterStep(selector); };
    // Step 1 goes first, so 450.025 MHz, which lies on both rasters, gets step 1.
    if (frequency % step(1) == 0)
        return {frequency, 1};
    if (frequency % step(0) == 0)
        return {frequency, 0};
    if (frequency % step(2) == 0 && !data.CommonSection.IsUhf())
        return {frequency, 2};

    // Step 2 serves exact hits only: on VHF 146.0025 MHz stays, but 146.001 MHz moves to 146.005.
    // Band limits are whole megahertz and so lie on both rasters, which keeps the move up inside
    // the band.
    const auto next = [&](Byte selector) {
        return SnappedFrequency{(frequency / step(selector) + 1) * step(selector), selector};
    };
    return next(1).Value < next(0).Value ? next(1) : next(0);
}

bool IsNearWholeMHz(Frequency frequency) {
    const Frequency above = frequency % kUnitsPerMHz;
    return above < FromMHz(0.01) || above > FromMHz(0.99);
}

bool IsNear921600HzMultiple(Frequency frequency) {
    return IsNearHarmonic(frequency, kClockHz / 4, 15000, 10000);
}

bool IsNear80139HzMultiple(Frequency frequency) {
    return IsNearHarmonic(frequency, kClockHz / 46, 10000, 20000);
}

std::optional<bool> LookupSubBand(Frequency frequency, const RadioData& data) {
    using Table = std::span<const SubBand>;
    const bool uhf = data.CommonSection.HardwareCode == kMobileUhfHardware;
    for (const SubBand& subBand : uhf ? Table(kUhfSubBands) : Table(kVhfSubBands))
        if (subBand.Range.Contains(frequency))
            return subBand.Shift;
    // Reached in the gaps, such as 453.488 MHz between 453.4875 and 453.49.
    return std::nullopt;
}

} // namespace tl58
