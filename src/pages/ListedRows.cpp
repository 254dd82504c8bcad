/*
 * Gathers the rows of several grid pages and turns a row, found by its caption, into a function
 * that gives the text for an item. Each function holds its own copy of the row, so it does not
 * depend on the life of the ListedRows object.
 */
#include "pages/ListedRows.h"

#include <stdexcept>

namespace tl58 {
namespace {

// Text of blanks alone comes out empty: npos + 1 is 0, so the first erase removes everything.
std::string WithoutBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

// The list must have at least one choice. With the marks "" and "V", code 0 prints nothing and
// code 5 prints V.
std::string ChoiceOrLast(const CodeTable& choices, int code) {
    return choices.Items[choices.Find(code).value_or(choices.Items.size() - 1)].Text;
}

} // namespace

ListedRows::ListedRows(std::initializer_list<std::vector<GridRow>> pages) {
    for (const std::vector<GridRow>& rows : pages)
        m_rows.insert(m_rows.end(), rows.begin(), rows.end());
}

const GridRow& ListedRows::Row(std::string_view caption) const {
    for (const GridRow& row : m_rows)
        if (WithoutBlanks(row.Caption) == caption)
            return row;
    throw std::logic_error("no row " + std::string(caption));
}

ListedText ListedRows::Trimmed(std::string_view caption) const {
    return [row = Row(caption)](const RadioData& data, int item) { return WithoutBlanks(row.CellText(data, item)); };
}

ListedText ListedRows::Text(std::string_view caption) const {
    return [row = Row(caption)](const RadioData& data, int item) {
        const auto* list = std::get_if<GridList>(&row.Control);
        // A row with a text rule of its own keeps it, even if it has a list.
        if (list == nullptr || row.Text)
            return row.CellText(data, item);
        return ChoiceOrLast(list->Choices(data, item), row.Field.Get(data, item));
    };
}

ListedText ListedRows::Marks(std::string_view caption, const CodeTable& marks) const {
    return [code = Row(caption).Field.Get, marks](const RadioData& data, int item) {
        return ChoiceOrLast(marks, code(data, item));
    };
}

} // namespace tl58
