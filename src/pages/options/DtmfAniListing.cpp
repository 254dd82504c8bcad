/*
 * Prints the DTMF and ANI settings in two columns, with the texts that the rows of DtmfAniRows
 * give for the page. PrintDtmfAni sends the global settings and dial memories down the left
 * column, and paging and ANI down the right one through an indented printer. Helpers that take the
 * printer by reference move the caller's place down the column, so the order of the calls is the
 * order on paper. PrintRows pairs labels with rows by position, so the labels here must keep the
 * order of the rows in DtmfAniRows.
 */
#include "pages/options/DtmfAniListing.h"

#include "pages/options/DtmfAniRows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

// In units from the column's margin.
constexpr int kWidth = 60;
constexpr int kRightColumn = 70;
constexpr int kLabelAt = 8;
constexpr int kValueWidth = 18;

constexpr int kTableLines = 14;
constexpr std::string_view kPauseCodeLabel = "DTMF pause character code";

// The value is that of the page's row in the same position.
void PrintRows(const RadioData& data, LinePrinter& out, const FormGroup& group, int valueAt,
               const std::vector<std::string_view>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::string value = group.Rows[i].Cells[0].Text(data);
        // The text is a single character, either a hex digit or a DTMF sign. Going through its
        // digit value brings both to the DTMF character, so "a" is read as 10 and printed as the
        // character for 10.
        if (labels[i] == kPauseCodeLabel) // which the page shows in lower case
            value = DtmfDigitToChar(HexDigitValue(value.front()));
        out.LabelRow(kLabelAt, labels[i], valueAt, valueAt + kValueWidth, value);
    }
}

void PrintGlobalSetting(const RadioData& data, LinePrinter& out, const FormGroup& group) {
    constexpr int kValueAt = 38;
    std::vector<std::string_view> labels{"DTMF Monitor", "DTMF pause character", kPauseCodeLabel, "Pause Time",
                                         "DTMF Speed"};
    if (!data.IsPortable)
        labels.emplace_back("DTMF Keypad");
    out.Block("Global Setting", kWidth, 7);
    out.Advance();
    PrintRows(data, out, group, kValueAt, labels);
    if (data.HasMobileTypeCode())
        out.Advance();
    else
        out.LabelRow(kLabelAt, "DTMF KeyPad", kValueAt, kValueAt + kValueWidth, group.Rows.back().Cells[0].Text(data));
}

// Numbers the rows on from firstLocation: the dial memories start at 0, the paging codes at 1. The
// group needs at least three headings, of which the first gives way to "Location".
void PrintTable(const RadioData& data, LinePrinter out, std::string_view title, const FormGroup& group, int right,
                int firstLocation) {
    const std::vector<int> edges{kLabelAt, 18, 33, right};
    out.Block(title, kWidth, kTableLines);
    out.Advance(2);
    out.TableRow(edges, {"Location", group.Style.Headings[1], group.Style.Headings[2]});
    int location = firstLocation;
    for (const FormRow& row : group.Rows)
        out.TableRow(edges, {fmt::sprintf("%5d", location++), row.Cells[0].Text(data), row.Cells[1].Text(data)});
}

void PrintPaging(const RadioData& data, LinePrinter& out, const DtmfAniRows& rows) {
    out.Block("Paging Parameter Setting", kWidth, 3);
    out.Advance();
    out.Text(3, "Global Setting");
    out.LabelRow(23, "Calling Times", 43, 53, rows.Paging.Rows[0].Cells[0].Text(data));
    out.Advance();
    PrintTable(data, out, "Individual Paging code", rows.PagingCodes, 53, 1);
    // PrintTable moved only its own copy of the printer. Without this step the ANI block would
    // start on top of the paging codes.
    out.Advance(kTableLines);
}

void PrintAni(const RadioData& data, LinePrinter& out, const FormGroup& group) {
    std::vector<std::string_view> labels{"ANI Transmission", "ANI Code", "ANI Speed"};
    // The delay is the group's last row, so a mobile can go without it and the other labels still
    // match their rows.
    if (data.IsPortable)
        labels.emplace_back("1st digit Delay");
    out.Block(group.Title, kWidth, 6);
    out.Advance();
    PrintRows(data, out, group, 33, labels);
}

} // namespace

void PrintDtmfAni(const RadioData& data, LinePrinter out) {
    const DtmfAniRows rows;
    LinePrinter right = out.Indented(kRightColumn);
    PrintGlobalSetting(data, out, rows.Global);
    PrintTable(data, out, rows.DialMemories.Title, rows.DialMemories, 56, 0);
    PrintPaging(data, right, rows);
    PrintAni(data, right, rows.Ani);
}

} // namespace tl58
