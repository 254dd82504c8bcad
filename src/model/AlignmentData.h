// A radio's factory alignment: tuning values measured across the band, from which each channel's own are computed.
#pragma once

#include "model/Frequency.h"
#include "model/ModelProfile.h"
#include "model/RadioImage.h"

namespace tl58 {

using AlignRow = std::array<Byte, 14>;

// Sized for the mobile; the portable fills less of each array. Centre and points are in units of 100 kHz.
struct AlignmentData {
    std::array<Byte, 16> AlignEeprom{};
    Word AlignCenter = 0;
    std::array<Byte, 3> AlignLevel{};     // at the centre, then the slopes above and below it in hundredths
    std::array<AlignRow, 16> AlignRows{}; // row i serves from point i to point i + 1
    std::array<Word, 17> AlignPoints{};

    void SetDefaults(bool isPortable, bool isUhf);
    void LoadEeprom(const RadioImage& image, const ModelProfile& profile);
    // All but the EEPROM values; `block` is the adjustment buffer, or the same pages as read from a radio.
    void LoadAdjustment(ConstBytes block, const ModelProfile& profile);
    // The same, unless the radio that the pages come from marks them as holding no table.
    void AdoptRadioTable(ConstBytes pages, const ModelProfile& profile);
    void StoreAdjustment(Bytes block, const ModelProfile& profile) const;

    // Above the last point, the last row that is filled in.
    const AlignRow& RowFor(Frequency frequency) const;
    Byte RxLevel(Frequency frequency) const;
};

// Limits an offset (bit 7 for minus, then its size) so that base plus offset stays within a byte.
[[nodiscard]] Byte ClampSignedOffset(Byte base, Byte offset);

} // namespace tl58
