// The functions that a key can be given.
#pragma once

#include "model/CodeTable.h"
#include "model/RadioData.h"

namespace tl58 {

// The function's name or, where it has none, its code.
[[nodiscard]] std::string KeyFunctionText(int code);

// None, the key's own function, and every function of the model that is not taken.
[[nodiscard]] CodeTable FillKeyFunctionList(const RadioData& data, int key);

} // namespace tl58
