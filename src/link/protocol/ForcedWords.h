// The EEPROM words that every send writes last, with the bits that the radio's firmware requires.
#pragma once

#include "model/RadioData.h"

#include <vector>

namespace tl58 {

struct ForcedWord {
    int Number;
    Word Value;
};

// Sets those bits in the image, and returns the words in the order of writing.
[[nodiscard]] std::vector<ForcedWord> ForceWords(RadioData& data);

} // namespace tl58
