/*
 * Prints the settings and tables of the zones that are on. PrintZones() gathers the grid rows of
 * the Zone page, and the settings functions pick from them by caption, so that paper and screen
 * take their texts from the same rows. PrintSettings() sets such a list out as framed cells. An
 * LTR zone gets more of these blocks, then its repeaters and groups; another zone goes straight on
 * to its groups.
 */
#include "pages/zone/ZoneListing.h"

#include "pages/ListedRows.h"
#include "pages/ltradvanced/ZoneColumnRows.h"
#include "pages/repeater/RepeaterRows.h"
#include "pages/zone/GroupTables.h"
#include "pages/zone/ZoneRows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

// In units.
constexpr int kCellWidth = 23;
constexpr int kHeadingAt = 40;

// A label over its value, or over the two values of a range.
struct Setting {
    std::string Label;
    ListedText Value;
    // Left empty for a single value; PrintSettings() goes by this to choose between one cell and
    // two halves.
    ListedText Stop;
    bool Centred = false; // for a single digit
};

using Settings = std::vector<Setting>;

Settings ZoneSettings(const ListedRows& rows, bool isPortable, bool isLtr) {
    // The strings given to Text() are captions from ZoneRows(), so one that is changed there has
    // to change here too; the labels are free.
    Settings settings{
        {"Number of Groups", rows.Text("Number of Groups")},
        {"Zone Format", rows.Text("Zone format")},
        {"Alias", rows.Text("Alias")},
    };
    if (isPortable)
        settings.push_back({"End of TX Tone", rows.Text("End of TX Tone")});
    settings.push_back({"TX Timeout Timer", rows.Text("TX Timeout Timer")});
    settings.push_back({"Primary TX Power", rows.Text("Primary TX Power")});
    // An LTR zone shows it in the block of LtrSettings() instead.
    if (!isLtr)
        settings.push_back({"Revert Group", rows.Text("Revert Group")});
    return settings;
}

// Unlike the page, it names a slot whose channel index is damaged, as the repeater table below it does.
std::string HomeChannelText(const RadioData& data, int zone) {
    const auto home = data.ChannelGroupModel.HomeRepeater(zone);
    return home ? fmt::to_string(*home) : "None";
}

Settings LtrSettings(const ListedRows& rows) {
    return {
        {"Revert Group", rows.Text("Revert Group")},
        {"Area code", rows.Text("AREA Code")},
        {"Home channel Number", HomeChannelText},
        {"Talk Permit Tone", rows.Text("Talk Permit Tone")},
        {"Multiple Group Decode", rows.Text("Multiple Group Decode")},
        {"Scan words", rows.Trimmed("Scan words")},
    };
}

Settings LtrAdvancedSettings() {
    const ListedRows rows{LtrAdvancedRows(/*manufacturerMode=*/false)};
    return {
        {"Channel Hang Time", rows.Text("Channel Hang Time")},
        {"Channel Fade Time", rows.Text("Channel Fade Time")},
        {"Block ID Setting", rows.Text("Rx ID's         Start/Stop"), rows.Text("Rx ID's Stop")},
        {"Decode Resume Time", rows.Text("Decode Resume Time")},
        {"TX Inhibit ID", rows.Text("Tx Inhibit ID's Start/Stop"), rows.Text("Tx Inhibit ID's Stop")},
        {"Inhibit Resume Time", rows.Text("Tx Inhibit Resume Time")},
    };
}

Settings InterconnectSettings(bool isPortable, bool isLtr) {
    const ListedRows rows{InterconnectRows(isPortable)};
    Settings settings{
        {"TX Timeout Timer", rows.Text("TX Timeout Timer")},
        {"Phone Interconnect", rows.Text("Phone Interconnect")},
        isLtr ? Setting{"Interconnect LTR ID", rows.Trimmed("Interconnect LTR ID")}
              : Setting{"Connect Dial", rows.Text("Connect Dial")},
        {.Label = "Disconnect Dial", .Value = rows.Text("Disconnect Dial"), .Centred = true},
        {"Interconnect Only RX", rows.Text("Interconnect Only Rx")},
        {"Auto Interconnect", rows.Text("Auto Interconnect")},
    };
    if (isPortable)
        settings.insert(settings.begin(), {"End of TX Tone", rows.Text("End of TX Tone")});
    return settings;
}

// Side by side, with an empty line below.
void PrintSettings(const RadioData& data, int zone, const Settings& settings, int labelLines, LinePrinter& out) {
    // In dots, as half of 23 units is not a whole number of units: with 10 dots to the unit, half
    // is 115, and a centred digit starts at 110, half a unit before the middle.
    const Across half{0, kCellWidth * out.Unit() / 2};
    const Across centred{0, half.Dots - out.Unit() / 2};
    // This copy walks right from cell to cell, while `out` stays at the left edge for the next
    // block.
    LinePrinter cell = out;
    for (const Setting& setting : settings) {
        cell.Frame(0, kCellWidth, labelLines);
        if (setting.Stop) {
            cell.Text(0, setting.Label);
            for (const Setting& end : {Setting{"Start", setting.Value}, Setting{"Stop", setting.Stop}}) {
                cell.Below(1).Cell(0, half, end.Label);
                cell.Below(2).Cell(0, half, end.Value(data, zone));
                cell = cell.Indented(half);
            }
        } else {
            cell.Below(labelLines - 1).Text(0, setting.Label);
            cell.Below(labelLines).Cell(0, kCellWidth, setting.Value(data, zone), setting.Centred ? centred : 0);
            cell = cell.Indented(kCellWidth);
        }
    }
    // The label lines, the line of values and the empty one: 3 lines for one label line, 4 for
    // two.
    out.Advance(labelLines + 2);
}

void PrintRepeaters(const RadioData& data, int zone, LinePrinter& out) {
    constexpr int kWidth = 14;
    // These rows belong to one zone, so their texts take a slot where the zone rows take a zone.
    const ListedRows rows{RepeaterRows(zone)};
    // The code counts channels from 0. The table prints it plus 1, and the loop over the slots
    // compares it as it is with kNoChannel.
    const auto channel = [code = rows.Row("Channel #").Field.Get, &data](int slot) { return code(data, slot); };
    const struct {
        std::vector<std::string> Heading;
        ListedText Text;
    } columns[] = {
        {{"Repeater #"}, [](const RadioData&, int slot) { return fmt::sprintf("%2d", slot + 1); }},
        {{"Channel"}, [&](const RadioData&, int slot) { return fmt::sprintf("%3d", channel(slot) + 1); }},
        {{"RX Freq."}, rows.Text("Rx Freq")},
        {{"TX Freq."}, rows.Text("Tx Freq")},
        {{"ch Space"}, rows.Text("Ch. Space")},
        {{"Dispatch"}, rows.Text("Dispatch")},
        {{"Interconnect"}, rows.Text("Interconnect")},
        {{"TX Data", " Phase"}, rows.Text("Tx Data Phase")},
        {{"RX Data", " Phase"}, rows.Text("Rx Data Phase")},
    };

    out.PrintLine(kTableTitleAt, "Repeater");
    for (int left = 0; const auto& column : columns) {
        out.Frame(left, left + kWidth, 2);
        for (int line = 2 - std::ssize(column.Heading); const std::string& text : column.Heading)
            out.Below(line++).Text(left, text);
        left += kWidth;
    }
    out.Advance(2);

    for (int slot = 0; slot < kRepeaterSlots; ++slot) {
        // An empty slot leaves no gap in the table, yet the others keep their numbers: with slots
        // 1 and 3 in use, the rows read 1 and 3.
        if (channel(slot) == kNoChannel)
            continue;
        out.MakeRoom(1);
        for (int left = 0; const auto& column : columns) {
            out.Cell(left, left + kWidth, column.Text(data, slot));
            left += kWidth;
        }
        out.Advance();
    }
}

void PrintLtrTables(const RadioData& data, int zone, const LinePrinter& out) {
    LinePrinter table = out.Indented(kCellWidth);
    // This moves `table` down past the repeaters, so the place of the group table depends on how
    // many slots are in use. The group table is also set back by half a cell, from 23 units to 11
    // and a half.
    PrintRepeaters(data, zone, table);
    PrintLtrGroups(data, zone, table.Below(2).Indented({0, -kCellWidth * out.Unit() / 2}));
}

} // namespace

void PrintZones(const RadioData& data, LinePrinter out) {
    const ListedRows rows{ZoneRows(data.IsPortable), LtrInformationRows()};
    for (int zone = 0; zone < kZoneCount; ++zone) {
        if (!IsZoneOn(data, zone))
            continue;
        // Damaged data that names neither format is not LTR, so such a zone is printed like a
        // conventional one.
        const bool isLtr = data.ChannelGroupModel.IsLtr(zone);
        out.PrintLine(0, fmt::sprintf("Zone No. %03d", zone + 1));
        PrintSettings(data, zone, ZoneSettings(rows, data.IsPortable, isLtr), 1, out);
        if (isLtr) {
            PrintSettings(data, zone, LtrSettings(rows), 1, out);
            out.PrintLine(kHeadingAt, "LTR Advanced features");
            PrintSettings(data, zone, LtrAdvancedSettings(), 2, out);
        }
        out.PrintLine(kHeadingAt, "Interconnect Setting");
        out.Advance(data.IsPortable ? 0 : 1);
        PrintSettings(data, zone, InterconnectSettings(data.IsPortable, isLtr), 1, out);
        if (isLtr)
            PrintLtrTables(data, zone, out);
        else
            PrintConventionalGroups(data, zone, out);
        out.NewPage();
    }
}

} // namespace tl58
