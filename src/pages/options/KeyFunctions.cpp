/*
 * Names the key function codes and works out which of them a key may be offered. The list is in
 * rising order of code and pairs each name with its code, so the caller can store the code of the
 * chosen row.
 */
#include "pages/options/KeyFunctions.h"

#include <fmt/printf.h>

namespace tl58 {

std::string KeyFunctionText(int code) {
    switch (code) {
    case kNoKey: return "None";
    case kScanKey: return "Scan";
    case kPhoneKey: return "Phone";
    case kEmergencyKey: return "Emergency";
    case kHomeKey: return "Home";
    case kShortCut1Key:
    case kShortCut1Key + 1:
    case kShortCut1Key + 2:
    // The four short cuts have consecutive codes, so kShortCut1Key + 2 gives "Short cut 3".
    case kShortCut1Key + 3: return fmt::sprintf("Short cut %d", code - kShortCut1Key + 1);
    default: return fmt::sprintf("Function 0x%02X", code);
    }
}

CodeTable FillKeyFunctionList(const RadioData& data, int key) {
    const CKeySection& keys = data.KeySection;
    CodeTable list;
    for (int code = kNoKey; code <= kLowByte.Mask(); ++code) {
        // The model's codes lie in two ranges, and the profile sets the end of the upper one. The
        // key's own code is let through below even if it lies outside both, so the present setting
        // can be shown and kept.
        const bool exists = code <= kLastLowKey || (code >= kFirstHighKey && code <= data.Profile().LastKeyCode);
        if (code == keys.KeyCodes[key] || (exists && !keys.FunctionAssigned(code)))
            list.Items.push_back({KeyFunctionText(code), code});
    }
    return list;
}

} // namespace tl58
