// The Mobile Special settings on a page of their own.
#pragma once

#include "pages/FormListing.h"
#include "pages/options/MobileSpecialRows.h"

namespace tl58 {

inline void PrintMobileSpecial(const RadioData& data, LinePrinter out) {
    out.NewPage();
    PrintForm(data, MobileSpecialRows(), out);
}

} // namespace tl58
