// The items of a list, each with the code that the radio stores for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tl58 {

struct Choice {
    std::string Text;
    int Code;

    bool operator==(const Choice&) const = default;
};

struct CodeTable {
    std::vector<Choice> Items;
    int Fallback = 0; // the item shown for a code that no item has

    // The first item with that code.
    [[nodiscard]] std::optional<int> Find(int code) const;
    // The item to show for that code.
    [[nodiscard]] int SelectByCode(int code) const { return Find(code).value_or(Fallback); }

    bool operator==(const CodeTable&) const = default;
};

// Items whose codes are their positions.
[[nodiscard]] CodeTable Numbered(const std::vector<std::string>& texts, int fallback = 0);

// "None" for a table without items.
[[nodiscard]] std::string CodeToText(const CodeTable& table, int code);

} // namespace tl58
