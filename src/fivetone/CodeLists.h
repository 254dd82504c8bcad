// The 5-Tone encode and decode lists as tables, one entry to a row.
#pragma once

#include "fivetone/CellTable.h"

namespace tl58 {

[[nodiscard]] CellTable EncodeList();
[[nodiscard]] CellTable DecodeList();

} // namespace tl58
