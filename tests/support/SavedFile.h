// The data file that a save would write, and the data that such a file gives back.
#pragma once

#include "model/DefaultData.h"

#include <map>
#include <stdexcept>

namespace tl58 {

inline FileBytes SavedFile(RadioData data) {
    if (const Refusal refusal = PackImage(data))
        throw std::logic_error(*refusal);
    return EncodeDataFile(data);
}

inline FileBytes SavedBytes(const RadioData& data, int address, int count) {
    const FileBytes file = SavedFile(data);
    return {file.begin() + address, file.begin() + address + count};
}

inline RadioData Loaded(const FileBytes& file) {
    RadioData data;
    if (const Refusal refusal = DecodeDataFile(file, data, MakeDefaultFile))
        throw std::logic_error(*refusal);
    return data;
}

// The bits that differ, by address.
inline std::map<int, int> ChangedBits(const FileBytes& before, const FileBytes& after) {
    std::map<int, int> changes;
    for (int address = 0; address < std::ssize(before); ++address)
        if (before[address] != after[address])
            changes[address] = before[address] ^ after[address];
    return changes;
}

} // namespace tl58
