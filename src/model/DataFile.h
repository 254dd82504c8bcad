// The bytes of a data file (*.TLM, *.TLP): the image up to its identity blocks, then the adjustment buffer.
#pragma once

#include "model/RadioData.h"

#include <functional>
#include <vector>

namespace tl58 {

constexpr std::size_t kDataFileSize = 32896;

using FileBytes = std::vector<Byte>;

// Gives the bytes of a variant's default file.
using DefaultFileSource = std::function<FileBytes(const Variant&)>;

// Decodes a file into `data`, which a refused file leaves as it was. What a file does not supply stays too, except
// that a portable file from before 5-Tone takes that area from the default file of its band.
[[nodiscard]] Refusal DecodeDataFile(ConstBytes file, RadioData& data, const DefaultFileSource& defaultFile);

// The image and the adjustment buffer as they stand: run PackImage first to include the edits.
[[nodiscard]] FileBytes EncodeDataFile(const RadioData& data);

} // namespace tl58
