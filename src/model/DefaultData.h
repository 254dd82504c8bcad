// The data of a new radio: what the four default files hold, and what stands in when one is missing.
#pragma once

#include "model/DataFile.h"

namespace tl58 {

// Packed: the image holds what the sections do. The alignment values are placeholders.
[[nodiscard]] RadioData MakeDefaultData(const Variant& variant);
[[nodiscard]] FileBytes MakeDefaultFile(const Variant& variant);

// Makes default data, whatever file it came from, that of the chosen radio: its codes, its band's default split,
// and channel 1 at the start of its band.
void AdoptVariant(RadioData& data, const Variant& variant);

} // namespace tl58
