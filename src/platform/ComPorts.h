// Which serial device each COM number stands for.
#pragma once

#include <QString>

namespace tl58 {

// `index` runs from 0 for COM 1 to 15. The environment variable TL58_COM<n> names another device for COM n.
[[nodiscard]] QString ComDeviceName(int index);

} // namespace tl58
