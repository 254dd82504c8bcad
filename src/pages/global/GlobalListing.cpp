/*
 * Prints the radio-wide settings as two columns of blocks. Titles, captions and choices come from
 * the same row descriptions that the tabs are built from, while positions, block order and a few
 * texts are decided here. Each entry point builds the rows, wraps the data and its own copy of the
 * printer in a Column and prints from top to bottom. The block helpers move the printer's position
 * on as they go, so the order of calls is the order on paper. Groups are looked up by title and
 * some rows by caption, so a text changed in the row descriptions must be changed here too.
 */
#include "pages/global/GlobalListing.h"

#include "model/Lists.h"
#include "pages/global/Global1Rows.h"
#include "pages/global/Global2Rows.h"

#include <fmt/printf.h>

#include <algorithm>
#include <stdexcept>

namespace tl58 {
namespace {

// In units from the column's margin.
constexpr int kGlobal1Width = 45;
constexpr int kGlobal2Width = 50;
constexpr int kLabelAt = 8;
constexpr int kValueAt = 26;
constexpr int kValueEnd = 44;

// The reference points into the caller's columns, which must stay alive while it is used. Titles
// must match exactly; a missing one throws instead of silently leaving a block out of the listing.
const FormGroup& FindGroup(const FormColumns& columns, std::string_view title) {
    for (const auto& groups : columns)
        if (const auto group = std::ranges::find(groups, title, &FormGroup::Title); group != groups.end())
            return *group;
    throw std::out_of_range("no such group");
}

// On paper PROX Beep is "off" or "on", and a code that no item has reads as the last item, with two exceptions.
std::string ListedText(const RadioData& data, const FormRow& row) {
    // Only the first cell of a row is printed, and one that is not a list supplies its own text.
    const auto* list = std::get_if<FormList>(&row.Cells.front().Control);
    if (list == nullptr)
        return row.Cells.front().Text(data);
    const CodeTable choices = row.Caption == "PROX Beep" ? OffOn() : list->Choices(data);
    const int code = list->Field.Get(data, 0);
    if (choices.Find(code) || row.Caption.starts_with("Dual Watch Time"))
        return CodeToText(choices, code);
    // An unlisted tagging code stays blank. For the other rows back() needs a list with at least
    // one item.
    return row.Caption == "Zone./Grp. Tagging" ? "" : choices.Items.back().Text;
}

// One column. Every block is followed by an empty line.
struct Column {
    const RadioData& Data;
    LinePrinter Out;
    int Width;

    void Rows(std::span<const FormRow> rows, int valueAt) {
        for (const FormRow& row : rows)
            Out.LabelRow(kLabelAt, row.Caption, valueAt, kValueEnd, ListedText(Data, row));
    }

    // The heading has the first line to itself, hence the extra one in the height: four rows make
    // a block of five lines. The last Advance leaves the empty line.
    void Block(const FormGroup& group, int valueAt = kValueAt) {
        Out.Block(group.Title, Width, 1 + static_cast<int>(group.Rows.size()));
        Out.Advance();
        Rows(group.Rows, valueAt);
        Out.Advance();
    }

    // A block of one row, which is laid out by hand.
    void Block(std::string_view heading, int labelAt, std::string_view label, int valueAt, int valueEnd,
               std::string_view value) {
        Out.Block(heading, Width, 2);
        Out.Advance();
        Out.LabelRow(labelAt, label, valueAt, valueEnd, value);
        Out.Advance();
    }
};

// A portable's hardware code in a mobile's data still tells the band.
std::string_view ModelName(const RadioData& data) {
    // A hardware code that is not known gives a blank name, even in data with the mobile type
    // code.
    const Variant* variant = FindVariant(data.CommonSection.HardwareCode);
    if (variant == nullptr)
        return "";
    if (data.HasMobileTypeCode())
        return VariantOf(false, variant->BandCode == kUhfBandCode).Name;
    // Without the mobile type code only a portable is named; a mobile's hardware code leaves the
    // line blank.
    return variant->IsPortable ? variant->Name : "";
}

void PrintModel(Column& column) {
    column.Out.Block("MODEL", column.Width, 1);
    column.Out.Value(10, kValueEnd, ModelName(column.Data));
    // One step ends the line that the heading and the value share, the other makes the empty line.
    column.Out.Advance(2);
}

void PrintDisplay(Column& column, const FormGroup& group) {
    // One position for each row, by index, so the group may have no more than six rows; a seventh
    // would read past the end.
    constexpr int kValuesAt[] = {10, 20, 30, 26, 28, 28};
    const std::span rows = group.Rows;
    LinePrinter& out = column.Out;
    out.Block(group.Title, column.Width, 1 + static_cast<int>(rows.size()));
    out.PrintLine(kLabelAt, rows[0].Caption); // its value needs a line to itself
    out.Value(kValuesAt[0], kValueEnd, ListedText(column.Data, rows[0]));
    out.Advance();
    for (std::size_t i = 1; i < rows.size(); ++i)
        column.Rows(rows.subspan(i, 1), kValuesAt[i]);
    out.Advance();
}

// Zones are stored from 0 and printed from 1, padded to two places: zone 4 with "Sys" gives "Sys
// 5".
std::string ZoneText(const ZoneGroup& pair, const char* word) {
    return pair.Zone == kNone ? "None" : fmt::sprintf("%s %2d", word, pair.Zone + 1);
}

// Without a zone the stored group has no meaning, so kNone is passed on in its place.
std::string GroupText(const ZoneGroup& pair) {
    return GetGroupText(pair.Zone == kNone ? kNone : pair.Group);
}

void PrintEmergency(Column& column, const FormGroup& group) {
    const ZoneGroup& pair = column.Data.CommonSection.Emergency;
    LinePrinter& out = column.Out;
    // The first row stands on the heading's line, so the height has no extra line. That row's zone
    // and group are taken straight from the data as two values side by side, so it must stay first
    // in its group.
    out.Block(group.Title, column.Width, static_cast<int>(group.Rows.size()));
    out.Text(13, group.Rows.front().Caption); // clear of the heading, whose line it shares
    out.Value(kValueAt, 35, ZoneText(pair, "Sys"));
    out.Value(36, 45, GroupText(pair));
    out.Advance();
    column.Rows(std::span(group.Rows).subspan(1), kValueAt);
    out.Advance();
}

// Data Mode goes before Clone, and is left out for a portable.
FormGroup ListedAdvancedRows(FormGroup group, bool isPortable) {
    // The group is a copy, so the caller's rows keep their order. The captions looked for must be
    // present: find would otherwise return end(), which can be neither erased nor swapped.
    const auto dataMode = std::ranges::find(group.Rows, "Data Mode", &FormRow::Caption);
    if (isPortable)
        group.Rows.erase(dataMode);
    else
        std::iter_swap(dataMode, std::ranges::find(group.Rows, "Clone", &FormRow::Caption));
    return group;
}

void PrintPair(Column& column, std::string_view heading, const ZoneGroup& pair, const char* zoneWord) {
    LinePrinter& out = column.Out;
    // No Advance follows the heading, so Zone shares its line and the block is two lines high, not
    // three.
    out.Block(heading, column.Width, 2);
    out.LabelRow(18, "Zone", 28, kValueEnd, ZoneText(pair, zoneWord));
    out.LabelRow(18, "Group", 28, kValueEnd, GroupText(pair));
    out.Advance();
}

} // namespace

void PrintGlobal1(const RadioData& data, LinePrinter out) {
    const FormColumns rows = Global1Rows(data);
    const bool hasMicrophone = !data.IsPortable || data.IsLaterPortable();
    Column column{data, out, kGlobal1Width};

    PrintModel(column);
    if (!data.IsPortable)
        PrintDisplay(column, FindGroup(rows, "Display"));
    FormGroup sounds = FindGroup(rows, "Audible Sounds");
    // Drops every row ahead of Scan Beep, so the order of the rows within this group matters. It
    // works on a copy, as the rows themselves are const.
    if (!hasMicrophone)
        sounds.Rows.erase(sounds.Rows.begin(), std::ranges::find(sounds.Rows, "Scan Beep", &FormRow::Caption));
    column.Block(sounds);
    if (data.IsPortable)
        column.Block(FindGroup(rows, "Power saving"));
    if (hasMicrophone)
        column.Block(FindGroup(rows, "Microphone Hook Function"));
    column.Block(FindGroup(rows, "Scan Function"), 32);
    // The mask has eight characters whatever the password's length, so the paper tells only
    // whether one is set.
    column.Block("Password", kLabelAt, "", 32, kValueEnd, data.CommonSection.PasswordText().empty() ? "" : "********");
    if (data.IsPortable) {
        const FormRow& rotarySwitch = FindGroup(rows, "Handheld").Rows.front();
        column.Block("Handheld", 3, rotarySwitch.Caption, kValueAt, kValueEnd, ListedText(data, rotarySwitch));
    }
}

void PrintGlobal2(const RadioData& data, LinePrinter out) {
    const FormColumns rows = Global2Rows(data);
    const CCommonSection& common = data.CommonSection;
    Column column{data, out, kGlobal2Width};

    PrintEmergency(column, FindGroup(rows, "Emergency"));
    const FormGroup& powerOn = FindGroup(rows, "Power On Status");
    column.Block(powerOn.Title, kLabelAt, "Receiver Status", kValueAt, 45, ListedText(data, powerOn.Rows.front()));
    column.Block(FindGroup(rows, "Transmission guard"), 28);
    column.Block(FindGroup(rows, "PROX Option"));
    column.Block(ListedAdvancedRows(FindGroup(rows, "Radio Advanced Setting"), data.IsPortable), 28);
    PrintPair(column, "Home", common.Home, "Sys");
    // The shortcuts speak of a "Zone" on a mobile, unlike Home, which says "Sys" for both kinds of
    // radio.
    for (int i = 0; i < std::ssize(common.ShortCut); ++i)
        PrintPair(column, ShortCutCaption(i), common.ShortCut[i], data.IsPortable ? "Sys" : "Zone");
    if (data.HasMobileTypeCode())
        PrintPair(column, "Data", common.Data, "Zone");
}

} // namespace tl58
