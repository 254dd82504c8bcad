// What starting the program with a file and then saving make of that file, without a disk.
#pragma once

#include "model/DefaultData.h"

namespace tl58 {

// Nothing when the file is refused or a pre-write check stops the save.
inline std::optional<FileBytes> LoadAndSave(ConstBytes file) {
    static const RadioData atStart;
    RadioData data = atStart;
    if (DecodeDataFile(file, data, MakeDefaultFile) || PackImage(data))
        return std::nullopt;
    return EncodeDataFile(data);
}

} // namespace tl58
