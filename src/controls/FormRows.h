// The description of a form: groups of captioned rows, each with a list or an edit or several side by side.
// It uses no Qt, because the listings print from the same rows.
#pragma once

#include "model/CodeTable.h"
#include "model/DigitStrings.h"
#include "model/Field.h"

#include <variant>

namespace tl58 {

using Condition = std::function<bool(const RadioData& data)>;

struct FormList {
    tl58::Field Field; // asked for item 0
    // Asked again after every change. With a Fallback of -1, a code that no item has shows nothing.
    std::function<CodeTable(const RadioData& data)> Choices;
    // For a list that gives a command and stores nothing. It takes no letter keys.
    std::function<void(int code)> Command;
};

// What an edit takes. A number is stored when the edit is left, the others at every key.
enum class EditKind {
    Number,
    Decimal,    // a number that may have a point; Enter stores it too, and Esc takes it back
    Dtmf,       // 0-9, A-D, '*' and '#'
    PagingCode, // 0-9 and A-D
    Tag,        // letters, digits and the blank
    Password,   // letters and digits, masked
};

struct FormEdit {
    EditKind Kind;
    int Length = 0; // tags and passwords always have 8 characters
    std::function<std::string(const RadioData& data)> Text;
    std::function<void(RadioData& data, const std::string& text)> Store;
    // For a number. A refused text is not stored; the reason is shown unless it is empty.
    std::function<Refusal(const std::string& text)> Check;
};

struct FormCell {
    std::variant<FormList, FormEdit> Control;
    Condition Enabled; // always, if empty

    // The value as the form shows it.
    [[nodiscard]] std::string Text(const RadioData& data) const;
};

struct FormRow {
    std::string Caption;
    std::vector<FormCell> Cells;
    bool Bold = false;

    [[nodiscard]] FormRow EnabledWhile(const Condition& condition) const;
    [[nodiscard]] FormRow EnabledIf(bool enabled) const;
    // For a row that not every radio has.
    [[nodiscard]] std::optional<FormRow> OnlyIf(bool present) const;
};

struct GroupStyle {
    bool TitleBeside = false;          // of the first row, instead of above it
    std::vector<std::string> Headings; // of the captions, then of each column of cells
    bool TabsBackwards = false;        // within a row, for a cell that is enabled by the one to its right
};

// A group without rows is not shown.
struct FormGroup {
    FormGroup(std::string title, const std::vector<std::optional<FormRow>>& rows, GroupStyle style = {});

    std::string Title;
    std::vector<FormRow> Rows;
    GroupStyle Style;
};

// The groups of each column, from the top.
using FormColumns = std::vector<std::vector<FormGroup>>;

[[nodiscard]] FormCell ListCell(Field field, CodeTable choices);
[[nodiscard]] FormRow ListRow(std::string caption, Field field, CodeTable choices);
[[nodiscard]] FormRow EditRow(std::string caption, FormEdit edit);

// The lists that many rows share; the fallback is an item's position.
[[nodiscard]] CodeTable DisableEnable(int fallback = 0);
[[nodiscard]] CodeTable OffOn();
// `count` items with the codes 0, 1, ..., which read `first`, `first + step`, ... in the printf format.
[[nodiscard]] CodeTable Series(const char* format, int count, int first, int step, int fallback = 0);

// A number from 0 to `maximum`, followed by its unit. The field counts in steps, and takes the nearest.
[[nodiscard]] FormEdit NumberEdit(const Field& field, int maximum, int step = 1, const std::string& unit = {});

// Up to 15 DTMF digits, in the 8 bytes that `locate(data)` gives a span of.
template <typename Locate>
FormEdit CountedDigitsEdit(Locate locate) {
    return {.Kind = EditKind::Dtmf,
            .Length = kMaxCountedDigits,
            .Text = [=](const RadioData& data) { return CountedDigitsToText(locate(data)); },
            .Store = [=](RadioData& data, const std::string& text) { StoreCountedDigits(locate(data), text); }};
}

// The zones that are on. Picking another one also runs `forgetGroups`.
[[nodiscard]] FormCell ZoneCell(const Field& zone, const std::function<void(RadioData& data)>& forgetGroups);
// The groups of whichever zone is stored.
[[nodiscard]] FormCell GroupCell(const Field& zone, const Field& group);

} // namespace tl58
