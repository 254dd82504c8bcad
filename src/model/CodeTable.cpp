#include "model/CodeTable.h"

#include <algorithm>

namespace tl58 {

std::optional<int> CodeTable::Find(int code) const {
    const auto item = std::ranges::find(Items, code, &Choice::Code);
    if (item == Items.end())
        return std::nullopt;
    return static_cast<int>(item - Items.begin());
}

CodeTable Numbered(const std::vector<std::string>& texts, int fallback) {
    CodeTable table{.Fallback = fallback};
    for (const std::string& text : texts)
        table.Items.push_back({text, static_cast<int>(table.Items.size())});
    return table;
}

std::string CodeToText(const CodeTable& table, int code) {
    return table.Items.empty() ? "None" : table.Items[table.SelectByCode(code)].Text;
}

} // namespace tl58
