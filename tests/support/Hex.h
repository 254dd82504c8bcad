// Bytes written as in a dump: "23 D4 E1".
#pragma once

#include "model/Bytes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tl58 {

// Stops at the end or at the first text that is not hex; a value above FF keeps only its low eight
// bits.
inline std::vector<Byte> FromHex(const std::string& dump) {
    std::istringstream words(dump);
    std::vector<Byte> bytes;
    for (int value = 0; words >> std::hex >> value;)
        bytes.push_back(static_cast<Byte>(value));
    return bytes;
}

inline void Poke(Bytes memory, std::size_t address, const std::string& dump) {
    CopyBytes(FromHex(dump), memory.subspan(address));
}

// The dump sets the length, and the comparison is made on text: it needs upper case, two digits a
// byte and single spaces, so "d4" does not match a byte D4.
inline testing::AssertionResult Holds(ConstBytes memory, std::size_t address, const std::string& dump) {
    const std::string found = fmt::format("{:02X}", fmt::join(memory.subspan(address, FromHex(dump).size()), " "));
    return testing::AssertionResult(found == dump) << fmt::format("{:#x} holds {}", address, found);
}

// Names the first difference rather than printing both.
inline testing::AssertionResult SameBytes(ConstBytes actual, ConstBytes expected) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i])
            return testing::AssertionFailure() << fmt::format("{:#x} is {:02X}, not {:02X}", i, actual[i], expected[i]);
    // Reached only when the common length agrees, so a buffer that is just the start of the other
    // still fails here.
    return testing::AssertionResult(actual.size() == expected.size()) << actual.size() << " bytes";
}

} // namespace tl58
