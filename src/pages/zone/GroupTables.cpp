/*
 * Prints the groups of a zone as a wide table, in one form for LTR and another for conventional
 * zones. Each form builds a list of Columns, whose texts are functions of the data and the group,
 * mostly taken from the rows of the pages by caption. PrintGroupTable drops the columns without a
 * text, then prints headings and rows from the same list, so the two cannot get out of step. Which
 * columns appear depends on whether the radio is a portable and whether it is a later model.
 */
#include "pages/zone/GroupTables.h"

#include "pages/ListedRows.h"
#include "pages/convgroup/ConvGroupRows.h"
#include "pages/convgroup/ConvGroupRules.h"
#include "pages/group/GroupRows.h"
#include "pages/ltrgroup/LtrGroupRows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

constexpr int kHeadingLines = 6;
constexpr int kNarrowWidth = 4; // units for each line of a heading that runs down

struct Column {
    ListedText Text; // a column without one is left out
    Across Width = 0;
    int Inset = 0;
    std::string Heading;
    std::vector<std::string> HeadingDown; // from left to right, so the last line comes first
    std::string Title;                    // over this column and the next
};

Column Wide(std::string heading, Across width, ListedText text, std::string title = {}) {
    return {.Text = std::move(text), .Width = width, .Heading = std::move(heading), .Title = std::move(title)};
}

Column Narrow(std::vector<std::string> heading, ListedText text) {
    // Puts a mark near the middle of the column: one heading line gives a width of 4 and an inset
    // of 1, two lines give 8 and 3.
    const int width = kNarrowWidth * std::ssize(heading);
    return {.Text = std::move(text), .Width = width, .Inset = width / 2 - 1, .HeadingDown = std::move(heading)};
}

void PrintHeadings(const std::vector<Column>& columns, LinePrinter out) {
    bool underTitle = false;
    for (const Column& column : columns) {
        if (!column.Title.empty()) {
            // The frame spans this column and the next, which draws none of its own. Only whole
            // units are doubled here, so a titled column needs a width in units and a neighbour
            // just as wide.
            out.Frame(0, 2 * column.Width.Units, kHeadingLines);
            out.Below(1).Text(0, column.Title);
        } else if (!underTitle) {
            out.Frame(0, column.Width, kHeadingLines);
        }
        underTitle = !column.Title.empty();
        if (!column.Heading.empty())
            out.Below(kHeadingLines - 1).Text(0, column.Heading);
        // Each line of the heading has its own strip of four units and is set one unit inside its
        // right edge, at 3, then 7.
        for (int right = 0; const std::string& line : column.HeadingDown)
            out.TextDown((right += kNarrowWidth) - 1, line);
        out = out.Indented(column.Width);
    }
}

void PrintGroupTable(const RadioData& data, int zone, std::vector<Column> columns, LinePrinter out) {
    // Has to come before anything is printed, as a column without a text cannot be called for its
    // cells.
    std::erase_if(columns, [](const Column& column) { return !column.Text; });
    // Groups are numbered on through the zones, so the first group of the next zone marks the end
    // of this one. An empty zone gets the headings alone.
    const int first = data.ChannelGroupModel.FirstGroup(zone);
    const int end = data.ChannelGroupModel.FirstGroup(zone + 1);

    // Keeps the title, the headings and the first row together: 8 lines, or 7 if the zone has no
    // groups.
    out.MakeRoom(1 + kHeadingLines + (first < end ? 1 : 0));
    out.PrintLine(kTableTitleAt, "Group Setting");
    PrintHeadings(columns, out);
    out.Advance(kHeadingLines);

    for (int group = first; group < end; ++group) {
        // A copy of the printer walks across the row, while the original stays at the left margin
        // for the next one.
        LinePrinter cell = out;
        for (const Column& column : columns) {
            cell.Cell(0, column.Width, column.Text(data, group), column.Inset);
            cell = cell.Indented(column.Width);
        }
        out.Advance();
        out.MakeRoom(2);
    }
}

// The later radios page in one way only, and their tables have no columns for power saving.
bool IsLaterRadio(const RadioData& data) {
    return data.HasMobileTypeCode() || data.IsLaterPortable();
}

// Groups count from 0 and are printed from 1, so "GRP. %3d" turns group 0 into "GRP.   1". Only
// the pointer to the format is kept, so it must outlive the column; string literals do.
ListedText Number(const char* format) {
    return [format](const RadioData&, int group) { return fmt::sprintf(format, group + 1); };
}

// A mobile has no such settings, and leaves the cells empty.
std::vector<Column> PowerSavingColumns(const ListedRows& rows, const RadioData& data) {
    const auto column = [&](const std::string& caption) {
        // A function that returns an empty text keeps the column, unlike a null one, with which
        // PrintGroupTable would drop it.
        return Narrow(
            {caption}, data.IsPortable ? rows.Marks(caption) : [](const RadioData&, int) { return ""; });
    };
    return {column("RX save"), column("TX save")};
}

// What both tables have between their own columns; only the conventional one has an ANI monitor.
std::vector<Column> FeatureColumns(const ListedRows& rows, const RadioData& data, const ListedText& aniMonitor) {
    // Short marks replace the names used on the page. Code 7 leaves the cell empty and 0 is H on
    // both kinds of radio, but 4 is L on a portable and LH on a mobile.
    const CodeTable powers = data.IsPortable ? CodeTable{{{"", 7}, {"H", 0}, {"L", 4}}}
                                             : CodeTable{{{"", 7}, {"H", 0}, {"LH", 4}, {"LM", 5}}};
    return {
        Narrow({"Compander"}, rows.Marks("Compander")),
        Narrow({"Scan Memory"}, rows.Marks("Scan Memory", Numbered({"", "U", "D", "V"}))),
        Narrow({"Call Alert"}, rows.Marks("Call Alert [Horn]")),
        Narrow({"ANI"}, rows.Marks("ANI")),
        Narrow({"ANI Monitor"}, aniMonitor),
        Narrow({"Encryption"}, rows.Marks("Encryption")),
        Narrow({"(by user)", "Talk Around"}, rows.Marks("Talk Around (by User)")),
        Narrow({"(Fixed)", "Talk Around"}, rows.Marks("Talk Around (Fixed)")),
        Narrow({"2nd TX Power"}, rows.Marks("2nd Tx Power", powers)),
        Narrow({"Flat AF"}, data.IsPortable ? nullptr : rows.Marks("Flat AF", Numbered({"N", "F"}))),
    };
}

void Append(std::vector<Column>& columns, const std::vector<Column>& more) {
    columns.insert(columns.end(), more.begin(), more.end());
}

std::string BandwidthLetter(const CRfChannel& channel) {
    // The braces make a string of the one character. The bandwidth's text must not be empty.
    return {channel.BandwidthText().front()};
}

// Empty without a type, and for a number that is no tone or code.
ListedText SubAudibleCodeText(const GridRow& row) {
    // The row is copied into the function, which is called long after this one has returned. Its
    // control must be a list, or std::get throws.
    return [row](const RadioData& data, int group) {
        // The choices are asked for anew for each group, because they can differ from one to the
        // next.
        const CodeTable names = std::get<GridList>(row.Control).Choices(data, group);
        const auto item = names.Find(row.Field.Get(data, group));
        return item && row.Enabled(data, group) ? names.Items[*item].Text : "";
    };
}

std::string LtrPagingText(const RadioData& data, int group) {
    // Tests the paging bit alone, so paging is marked even when other signalling is on as well.
    return (SignallingOf(data, group) & kPaging) != 0 ? "V" : "";
}

// The location's digit, or S for signalling.
std::string ConvPagingText(const RadioData& data, int group) {
    // A later radio is judged by its paging bit alone. On the others the whole value counts, so
    // paging together with other signalling is not plain paging and prints S.
    const int mode = IsLaterRadio(data) ? SignallingOf(data, group) & kPaging : SignallingOf(data, group);
    if (mode != kPaging)
        return mode == kNoSignalling ? "" : "S";
    // The number is stored from 0. A stored 0 prints as 1 and 8 as 9, while 9 is the tenth
    // location and prints as 0.
    const int location = kSignallingNumber.Get(GroupAt(data, group).OptionBytes[1]) + 1;
    return fmt::to_string(location <= 9 ? location : 0);
}

} // namespace

void PrintLtrGroups(const RadioData& data, int zone, const LinePrinter& out) {
    constexpr int kWidth = 14;
    const ListedRows rows{LtrGroupBasicRows(), LtrGroupAdvancedRows(data)};
    std::vector<Column> columns{
        Wide("Group", kWidth, Number("GRP. %3d")),        Wide("Tag", kWidth, rows.Text("Tag")),
        Wide("TX ID", kWidth, rows.Text("TX ID")),        Wide("RX ID", kWidth, rows.Text("RX ID")),
        Narrow({"TX Inhibit"}, rows.Marks("TX Inhibit")), Narrow({"Timer", "Time out"}, rows.Marks("Time Out Timer")),
    };
    // The null text leaves out the ANI monitor column, which an LTR group does not have.
    Append(columns, FeatureColumns(rows, data, nullptr));
    if (!IsLaterRadio(data)) {
        Append(columns, PowerSavingColumns(rows, data));
        columns.push_back(Narrow({"Paging Function"}, LtrPagingText));
    }
    PrintGroupTable(data, zone, columns, out);
}

void PrintConventionalGroups(const RadioData& data, int zone, const LinePrinter& out) {
    constexpr int kWidth = 13;
    // The mobile has two more columns to make room for.
    const auto narrowed = [&](int percent) {
        // The percentage is taken in the printer's finer measure, since in whole units the cut
        // would be lost or too coarse. Multiplying before dividing keeps the precision. The cuts
        // to 90, 85 and 85 percent free 0.4 of a width of 13, about 5 units.
        return data.IsPortable ? kWidth : Across{0, kWidth * out.Unit() * percent / 100};
    };
    const ListedRows rows{ConvGroupBasicRows(data.IsPortable), ConvGroupAdvancedRows(data)};
    // Unlike the page, the listing also names the channel of a group that is off.
    const Field channel = GroupChannelWord(kChannelIndex);
    std::vector<Column> columns{
        {.Text = Number("%3d"), .Width = kNarrowWidth, .HeadingDown = {"Groups"}},
        Wide("Tag", narrowed(90), rows.Text("Tag")),
        Wide("TX Freq.", narrowed(85), OfChannel(channel, &CRfChannel::TxText)),
        Wide("RX Freq.", narrowed(85), OfChannel(channel, &CRfChannel::RxText)),
        Narrow({"N/W"}, OfChannel(channel, BandwidthLetter)),
        Wide("Type", kWidth, rows.Text("Sub Audible Signaling (Rx)"), "Subaudible signal(RX)"),
        Wide("Code", kWidth, SubAudibleCodeText(rows.Row("Decode CTCSS/DCS setting"))),
        Wide("Type", kWidth, rows.Text("Sub Audible Signaling (Tx)"), "Subaudible signal(TX)"),
        Wide("Code", kWidth, SubAudibleCodeText(rows.Row("Encode CTCSS/DCS setting"))),
        Narrow({"Monitor"}, rows.Marks("Monitor")),
        Narrow({"TX Inhibit"}, rows.Marks("TX Inhibit")),
        Narrow({"Timeout Timer"}, rows.Marks("Time Out Timer")),
        Narrow({"Busy Lockout"}, rows.Marks("Busy Lock Out setting", Numbered({"", "B", "C", "I"}))),
    };
    // The ANI monitor is handed over rather than appended, so that it stands next to ANI. A
    // portable passes a null text and gets no such column.
    Append(columns, FeatureColumns(rows, data, data.IsPortable ? nullptr : rows.Marks("ANI Monitor")));
    Append(columns, {Narrow({"Paging"}, ConvPagingText), Narrow({"PROX"}, rows.Marks("PROX"))});
    if (!IsLaterRadio(data))
        Append(columns, PowerSavingColumns(rows, data));
    PrintGroupTable(data, zone, columns, out);
}

} // namespace tl58
