// One row of a grid: a setting that every zone, group, repeater or channel has. No Qt: the listings read rows too.
#pragma once

#include "model/CodeTable.h"
#include "model/Field.h"

#include <variant>

namespace tl58 {

// Only a row's Choices and Text, and the rules of its Default, are asked about kDefaultItem.
template <typename Result>
using Rule = std::function<Result(const RadioData& data, int item)>;
using TextRule = std::function<std::string(const RadioData& data, int item, int code)>;
using CodeStore = std::function<void(RadioData& data, int item, int code)>;
using TextStore = std::function<void(RadioData& data, int item, const std::string& text)>;
using Notices = std::vector<std::string>;

// A cell that opens a pop-up list, and stores the code of the choice in the row's Field.
struct GridList {
    Rule<CodeTable> Choices;
    int Height = 2; // of the list, in cells
    int Width = 1;
    int Overlap = 5;                // the pixels of the cell that the list covers
    bool Silent = false;            // no beep at a choice
    bool StoresOnSelection = false; // instead of on Enter or a double-click
    bool MovesOn = true;            // the focus, after a choice; it does anyway for one that prompts
    // Asked before a choice is stored: whether the item then needs a value in the edit below. The item's edits keep
    // the texts they had, and that edit counts as typed in.
    std::function<bool(const RadioData& data, int item, int code)> Prompts;
};

struct GridEdit {
    enum Kind {
        Number,
        SignedNumber,
        Tag,  // letters, digits and the blank
        Dtmf, // 0-9, A-D, '*' and '#'
    };
    enum Side { Left, Centre, Right };

    Kind Takes = Number;
    int Length = 3; // of a number, the digits before the point
    int Decimals = 0;
    Side Alignment = Left;
    // At every key. The reason is shown, or a beep given for an empty one, and the stored value comes back.
    std::function<Refusal(const RadioData& data, int item, const std::string& text)> Check;
    bool RefusalModifies = true; // whether the data counts as modified after a refused key
    // At every key: either the code for the row's Field, which a Default cell needs, or a store of the row's own.
    std::function<int(const std::string& text)> Parse;
    TextStore Store;
    // When the edit is left after the user has typed in it.
    TextStore Commit;
};

// A cell that only shows its Text.
struct GridDisplay {
    bool Grey = false;
};

// The caption on a button: one across the grid, or one in each column. `item` is that of the column.
struct GridButton {
    std::function<void(int item)> Press;
    bool PerColumn = false;
};

// The caption alone, on a line of its own.
struct GridHeading {
    bool Centred = true;
};

// A row's cell in the Default column. What is chosen there is also stored in every item of the page.
struct GridDefault {
    // Where the Default value is. Without one, the workspace remembers it, starting from `Start`.
    tl58::Field Field;
    int Start = 0;
    CodeStore Spread; // stores in one item, where the row's Field is not to do it
    Rule<bool> Enabled;
    bool Shaded = true;
};

struct GridRow {
    std::string Caption;
    std::variant<GridDisplay, GridList, GridEdit, GridButton, GridHeading> Control;
    tl58::Field Field;
    TextRule Text; // a list may leave it to its choices; `code` is 0 without a Field
    std::optional<GridDefault> Default;
    Rule<bool> Enabled;      // besides the page's IsOn
    Rule<bool> Visible;      // of the cell, not of the caption
    bool LiveIfOff = false;  // the page's IsOn does not count
    bool SharesLine = false; // stands beside the cells of the row before it, and shows no caption
    // After a choice or a Commit in an item's column; what it returns is told to the user.
    std::function<Notices(RadioData& data, int item)> AfterStore;

    [[nodiscard]] static GridRow List(std::string caption, tl58::Field field, CodeTable choices, int height = 2);
    [[nodiscard]] static GridRow Display(std::string caption, const Rule<std::string>& text, bool grey = false);
    // The row under the column titles that switches an item on (code 1) and off.
    [[nodiscard]] static GridRow OnOff(tl58::Field field);
    // An LTR ID from 1 to 250, or blank.
    [[nodiscard]] static GridRow Id(std::string caption, tl58::Field field);
    // The picker for an RF channel index.
    [[nodiscard]] static GridRow Channel(std::string caption, tl58::Field field);
    // The RadioText that `locate(data, item)` refers to.
    template <typename Locate>
    [[nodiscard]] static GridRow Tag(const std::string& caption, Locate locate) {
        const auto store = [=](RadioData& data, int item, const std::string& text) {
            locate(data, item) = MakeRadioText(text);
        };
        return {.Caption = caption,
                .Control = GridEdit{.Takes = GridEdit::Tag, .Length = sizeof(RadioText), .Store = store},
                .Text = [=](const RadioData& data, int item, int) { return ToString(locate(data, item)); }};
    }

    // Each gives the row with one thing changed.
    [[nodiscard]] GridRow WithDefault(GridDefault cell) const;
    [[nodiscard]] GridRow EnabledIf(Rule<bool> rule) const;
    [[nodiscard]] GridRow Showing(TextRule text) const;
    [[nodiscard]] GridRow Storing(CodeStore store) const;

    // What the item's cell shows.
    [[nodiscard]] std::string CellText(const RadioData& data, int item) const;
    [[nodiscard]] std::string TextOfCode(const RadioData& data, int item, int code) const;
};

// Null for "none", and for an index past the channels, which only damaged data holds.
[[nodiscard]] const CRfChannel* ChannelAt(const RadioData& data, int index);
// A text of the channel that an item's `index` names; empty if it names none.
[[nodiscard]] Rule<std::string> OfChannel(const Field& index,
                                          const std::function<std::string(const CRfChannel&)>& text);

} // namespace tl58
