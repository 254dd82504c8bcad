// What identifies one radio: its processor version and its serial number.
#pragma once

#include "model/ModelProfile.h"
#include "model/RadioImage.h"

#include <string>

namespace tl58 {

struct RadioData;

constexpr std::size_t kSerialNumberLength = 8;

struct CIdentitySection {
    std::string CpuVersion = "00.00";
    // A digit, a letter and six digits; for some radios behind a 2-character prefix that is not stored.
    std::string SerialNumber = "0N010000";

    // `identity` is the adjustment buffer, or the same pages as read from a radio.
    void LoadFromImage(const RadioImage& image, ConstBytes identity, const RadioData& data);
    void StoreToImage(Bytes identity, const ModelProfile& profile) const;

    // The 8 characters behind the prefix.
    std::string StoredSerialNumber() const;
};

// The serial number that a possibly unfinished entry stands for, filled up with zeros. Empty if it cannot become one.
[[nodiscard]] std::string CompleteSerialNumber(std::string_view typed);

} // namespace tl58
