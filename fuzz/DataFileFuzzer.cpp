// Any bytes as a data file are refused or loaded; whatever is then saved loads again, and saves as the same bytes.

#include "support/LoadAndSave.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto saved = tl58::LoadAndSave({bytes, size});
    if (saved && tl58::LoadAndSave(*saved) != saved)
        std::abort();
    return 0;
}
