/*
 * Describes the rows for settings kept in a zone's block of setting bytes, as numbers, nibbles or
 * single bits. LTR and conventional zones use some of these bytes for different things, and much
 * of the code keeps the two apart: the interconnect rows that clash are shown for one kind of zone
 * only, and the Default cells of the LTR rows are kept from writing to conventional zones. A new
 * row must therefore be checked against the bytes that the Connect Dial takes up.
 */
#include "pages/ltradvanced/ZoneColumnRows.h"

#include "controls/FormRows.h"
#include "model/DigitStrings.h"
#include "pages/zone/ZoneRows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

// The same bytes hold an LTR zone's home repeater, IDs and times.
constexpr int kConnectDialByte = 2;
// The digits take up bytes 2 to 9, which overlaps the LTR rows on bytes 3 to 9 but not those on
// bytes 13 to 15.
constexpr int kConnectDialSize = 8;

// Its Default starts at the fallback.
GridRow ListWithDefault(std::string caption, Field field, const CodeTable& choices, int height = 2) {
    // Fallback is an index into the items, not a code: with the fade times it is 3, which picks
    // "3.0Sec" and so starts the Default at code 6.
    return GridRow::List(std::move(caption), std::move(field), choices, height)
        .WithDefault({.Start = choices.Items[choices.Fallback].Code});
}

GridRow StoredOnSelection(GridRow row) {
    // Works for list rows only; std::get throws for a row with another control.
    std::get<GridList>(row.Control).StoresOnSelection = true;
    return row;
}

GridRow IdRow(std::string caption, int byte) {
    GridRow row = GridRow::Id(std::move(caption), ZoneSetting(byte));
    auto& edit = std::get<GridEdit>(row.Control);
    edit.Alignment = GridEdit::Centre;
    edit.RefusalModifies = false;
    return row;
}

GridRow StartIdRow(std::string caption, int byte) {
    return IdRow(std::move(caption), byte).WithDefault({.Start = kNone});
}

GridRow StopIdRow(std::string caption, int byte) {
    GridRow row = StartIdRow(std::move(caption), byte);
    // Puts the stop ID on the line of its start ID, so this row must come directly after that one,
    // whose caption names both.
    row.SharesLine = true;
    return row;
}

CodeTable RiseTimes() {
    // Codes count steps of 5 msec, so the fallback, index 1, is code 2 or "10msec". The highest
    // code, 10, still fits the nibble it is stored in.
    CodeTable times{.Fallback = 1};
    for (int code = 1; code <= 10; ++code)
        times.Items.push_back({fmt::sprintf("%2dmsec", 5 * code), code});
    return times;
}

GridRow InterconnectIdRow() {
    GridRow row = IdRow("Interconnect LTR ID", 3).Showing([](const RadioData&, int, int id) {
        return id == kNone ? " " : fmt::to_string(id);
    });
    // In a conventional zone byte 3 belongs to the Connect Dial, so the ID is shown for LTR zones
    // only. ConnectDialRow has the opposite condition, so a zone shows one of the two.
    row.Visible = [](const RadioData& data, int zone) { return data.ChannelGroupModel.IsLtr(zone); };
    return row;
}

GridRow ConnectDialRow() {
    // Reading and storing share this view of the bytes; auto& makes it const or writable to suit
    // the data. The row has no Field, because its value is a string of digits and not a single
    // code.
    const auto digits = [](auto& data, int zone) {
        return std::span(data.ChannelGroupModel.ZoneSettings[zone]).subspan(kConnectDialByte, kConnectDialSize);
    };
    const auto store = [digits](RadioData& data, int zone, const std::string& text) {
        StoreCountedDigits(digits(data, zone), text);
    };
    return {.Caption = "Connect Dial",
            .Control = GridEdit{.Takes = GridEdit::Dtmf,
                                .Length = kMaxCountedDigits,
                                .Alignment = GridEdit::Centre,
                                .Store = store},
            .Text = [digits](const RadioData& data, int zone, int) { return CountedDigitsToText(digits(data, zone)); },
            .Visible = [](const RadioData& data, int zone) { return !data.ChannelGroupModel.IsLtr(zone); }};
}

GridRow DisconnectDialRow() {
    // An emptied cell becomes 0; the check comes first because front() must not be called on an
    // empty string.
    const auto parse = [](const std::string& text) { return text.empty() ? 0 : HexDigitValue(text.front()); };
    return {.Caption = "Disconnect Dial",
            .Control = GridEdit{.Takes = GridEdit::Dtmf, .Length = 1, .Alignment = GridEdit::Centre, .Parse = parse},
            .Field = ZoneSetting(11, kHighNibble),
            .Text = [](const RadioData&, int, int digit) { return std::string(1, DtmfDigitToChar(digit)); },
            .Default = GridDefault{.Start = HexDigitValue('#')}};
}

// An LTR value would overwrite a conventional zone's Connect Dial.
void SpareConventionalZones(GridRow& row) {
    if (!row.Default)
        return;
    // The setter is copied here, so the row's Field must be complete before this runs. Rows
    // without a Default, such as the heading, have nothing to spread.
    row.Default->Spread = [store = row.Field.Set](RadioData& data, int zone, int code) {
        if (IsNotConventional(data, zone))
            store(data, zone, code);
    };
}

} // namespace

std::vector<GridRow> LtrAdvancedRows(bool manufacturerMode) {
    const CodeTable prefixes{{{"Disable(FF)", 0xFF}, {"10101010", 0xAA}, {"11001100", 0xCC}}};
    // These codes count twentieths of a second, so "2.0Sec" is 40, while the fade times below
    // count halves, so there it is 4.
    const CodeTable hangTimes{{{"0.5Sec", 10}, {"1.0Sec", 20}, {"2.0Sec", 40}, {"3.0Sec", 60}}};
    const CodeTable fadeTimes{
        {{"0.5Sec", 1}, {"1.0Sec", 2}, {"2.0Sec", 4}, {"3.0Sec", 6}, {"4.0Sec", 8}, {"5.0Sec", 10}}, /*Fallback=*/3};
    // Used for both resume times, which share byte 8 with one nibble each.
    const CodeTable resumeTimes = Series("%2dSec", 16, 0, 5, /*fallback=*/1);
    std::vector<GridRow> rows{
        ListWithDefault("Channel Hang Time", ZoneSetting(13), hangTimes, 3),
        ListWithDefault("Channel Fade Time", ZoneSetting(14), fadeTimes, 3),
        {"Block ID's setting", GridHeading{.Centred = false}},
        StartIdRow("Rx ID's         Start/Stop", 4),
        StopIdRow("Rx ID's Stop", 5),
        ListWithDefault("  Decode Resume Time", ZoneSetting(8, kHighNibble), resumeTimes, 3),
        StartIdRow("Tx Inhibit ID's Start/Stop", 6),
        StopIdRow("Tx Inhibit ID's Stop", 7),
        ListWithDefault("  Tx Inhibit Resume Time", ZoneSetting(8, kLowNibble), resumeTimes, 3),
    };
    if (manufacturerMode)
        rows.insert(rows.begin(), {StoredOnSelection(ListWithDefault("LTR Data Rise Time ", ZoneSetting(9, kHighNibble),
                                                                     RiseTimes())),
                                   StoredOnSelection(ListWithDefault("Pre fix code", ZoneSetting(15), prefixes, 3))});
    // Runs after the manufacturer's rows are in, because the rise time in byte 9 also lies within
    // the Connect Dial.
    for (GridRow& row : rows)
        SpareConventionalZones(row);
    return rows;
}

std::vector<GridRow> InterconnectRows(bool isPortable) {
    // The Defaults here write to bytes 0, 1 and 11 only, outside the Connect Dial, so they may go
    // to both kinds of zone without SpareConventionalZones.
    std::vector<GridRow> rows{
        ListWithDefault("TX Timeout Timer", ZoneSetting(1, kLowNibble), TxTimeouts(), 4),
        ListWithDefault("Phone Interconnect ", ZoneSetting(0, Bit(7)), DisableEnable()),
        InterconnectIdRow(),
        ConnectDialRow(),
        DisconnectDialRow(),
        ListWithDefault("Interconnect Only Rx", ZoneSetting(0, Bit(6)), DisableEnable()),
        ListWithDefault("Auto Interconnect", ZoneSetting(0, Bit(5)), DisableEnable()),
    };
    if (isPortable)
        rows.insert(rows.begin(), ListWithDefault("End of TX Tone", ZoneSetting(0, Bit(3)), DisableEnable()));
    return rows;
}

} // namespace tl58
