// Carries a mobile's data over to a portable of the same band, or a portable's to a mobile.
#pragma once

#include "model/RadioData.h"

namespace tl58 {

// `target` comes as the other model's default data and keeps every setting that the two radios do not share.
// After a refusal it is of no use.
[[nodiscard]] Refusal ConvertData(const RadioData& source, RadioData& target);

} // namespace tl58
