// One RF channel. In the image it is a record of synthesizer counters and tuning values, packed differently per model.
#pragma once

#include "model/Frequency.h"
#include "model/RadioImage.h"

#include <string>

namespace tl58 {

struct RadioData;

constexpr int kChannelCount = 640;

constexpr int ChannelRecordSize(bool isPortable) {
    return isPortable ? 22 : 25;
}

// The mobile keeps five records in each block; the portable's follow one another without a gap.
constexpr int ChannelAddress(int channel, bool isPortable) {
    const int size = ChannelRecordSize(isPortable);
    return kFirstChannelBlock * kBlockSize +
           (isPortable ? size * channel : kBlockSize * (channel / 5) + size * (channel % 5));
}

constexpr Byte kNarrow = 0;
constexpr Byte kWide = 1;

struct CRfChannel {
    bool Programmed = false;
    Frequency RxFrequency = 0;
    Frequency TxFrequency = 0;
    // The step selectors: which raster each frequency lies on.
    Byte RxStep = 0;
    Byte TxStep = 0;
    Byte Bandwidth = kWide; // a mobile may also hold 2 or 3, which count as narrow
    // Whether the frequency lies so near a harmonic of the radio's clock that the clock must be shifted.
    bool RxShift = false;
    bool TxShift = false;
    bool NearWholeMHz = false;
    // Bits of a portable's record that have no meaning here and go back as they came.
    Byte SpareTuneBit = 0;
    Byte SpareOptionBits = 0;

    // At the start of the band, and not programmed.
    void SetDefaults(const RadioData& data);
    // Take the frequency into the band and onto the raster, and set the step and the shift that go with it.
    void TuneRx(Frequency frequency, const RadioData& data);
    void TuneTx(Frequency frequency, const RadioData& data);

    void LoadFromImage(ConstBytes record, const RadioData& data);
    // The tuning values are computed afresh from the radio's alignment.
    void StoreToImage(Bytes record, const RadioData& data) const;

    // As the lists and tables that refer to a channel show it.
    std::string RxText() const;
    std::string TxText() const;
    std::string BandwidthText() const { return Bandwidth == kWide ? "Wide" : "Narrow"; }

    bool operator==(const CRfChannel&) const = default;
};

} // namespace tl58
