/*
 * Builds the groups of the form in one of two layouts, for a mobile or a portable radio. Both use
 * the same builders for emergency, power on, guard, PROX and advanced settings, with a flag or the
 * data to pick the rows and words that differ. The zone and group pairs also come from one place:
 * the mobile shows them as one table, while the portable gives each pair a group of its own.
 */
#include "pages/global/Global2Rows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

using Common = CCommonSection;

// Five bits, so a portable's data zone can hold 0 to 31.
constexpr Bits kPortableDataZone{4, 0};

// A zone list and, beside it, the list of that zone's groups. `locate` finds the pair in a common section.
template <typename Locate>
FormRow ZoneGroupRow(std::string caption, Locate locate, Bits zoneBits = kLowByte) {
    // clang-format off
    const Field zone = FieldAt([=](auto& data, int) -> auto& { return locate(data.CommonSection).Zone; }, zoneBits);
    // The lambda must return a reference, hence `auto&`: a plain `auto` would give a copy, and
    // storing would not reach the radio data. Its generic parameter lets it serve both constant
    // and changeable data.
    const Field group = FieldAt([=](auto& data, int) -> auto& { return locate(data.CommonSection).Group; }, kLowByte);
    // clang-format on
    const auto forgetGroup = [=](RadioData& data) { group.Set(data, 0, kNone); };
    // A group number has meaning only within its zone, so the zone cell is handed a function that
    // sets the group to kNone. The order of the cells counts: PortableRows takes zone as cell 0
    // and group as cell 1.
    return {std::move(caption), {ZoneCell(zone, forgetGroup), GroupCell(zone, group)}};
}

FormGroup EmergencyGroup(bool mobile) {
    const FormEdit code = CountedDigitsEdit([](auto& data) { return std::span(data.CommonSection.EmergencyCode); });
    // Three bits could hold 0 to 7, but 1 to 3 have no entry, so the codes are given one by one.
    const CodeTable blinks{{{"Off", 0}, {"Mode 1", 4}, {"Mode 2", 5}, {"Mode 3", 6}, {"User", 7}}};
    const CodeTable colours{{{"Green", 2}, {"Red", 1}, {"Yellow", 3}}, 1};
    const CodeTable holdingTimes = Numbered({"0.5s", "1.0s", "2.0s", "3.0s"}, 1);
    // The Tx and Rx times share a byte, and their steps differ: Tx runs from 5 to 80 sec by 5, Rx
    // from 10 to 160 sec by 10. Tx 30sec is code 5 and Rx 40sec is code 3, which makes 0x35. The
    // emergency time likewise takes the low nibble of EmergencyOptions, beside the bits for mute,
    // LCD and LED.
    return {
        "Emergency",
        {ZoneGroupRow("Zone/Group", std::mem_fn(&Common::Emergency)),
         ListRow("Lock Out", CommonSetting(&Common::OptionsD1, Bit(5)), DisableEnable()), EditRow("Code", code),
         ListRow("Tx Time", CommonSetting(&Common::EmergencyTimes, kLowNibble), Series("%3dsec", 16, 5, 5, 4)),
         ListRow("Rx Time", CommonSetting(&Common::EmergencyTimes, kHighNibble), Series("%3dsec", 16, 10, 10, 4)),
         ListRow("EMRG. AF Mute", CommonSetting(&Common::EmergencyOptions, Bit(6)), DisableEnable()),
         ListRow("Display", CommonSetting(&Common::Options2C1, Bit(4)), DisableEnable()).OnlyIf(mobile),
         ListRow("LCD", CommonSetting(&Common::EmergencyOptions, Bit(5)), DisableEnable()),
         ListRow("LED", CommonSetting(&Common::EmergencyOptions, Bit(4)), DisableEnable()),
         ListRow("LED Blink", CommonSetting(&Common::Options2F5, {6, 4}), blinks).OnlyIf(mobile),
         ListRow("LED Color", CommonSetting(&Common::Options2F5, {2, 1}), colours).OnlyIf(mobile),
         ListRow("Key Inhibit", CommonSetting(&Common::Options2C1, Bit(5)), DisableEnable()).OnlyIf(mobile),
         ListRow("Silent mode", CommonSetting(&Common::Options2F5, Bit(7)), Numbered({"Off", "On"})).OnlyIf(mobile),
         ListRow("Emergency Time", CommonSetting(&Common::EmergencyOptions, {3, 0}), Series("%3dMin", 16, 10, 10, 3)),
         ListRow("Key Holding Time", CommonSetting(&Common::OptionsD1, {7, 6}), holdingTimes)}};
}

FormGroup PowerOnGroup(bool mobile) {
    // The setting is the same on both radios and only the words differ. A mobile's row has no
    // caption because the group's title stands beside it.
    const CodeTable states = Numbered({"Back Up Zone/Grp", mobile ? "Zone 1" : "System 1"});
    return {"Power On Status",
            {ListRow(mobile ? "" : "Receiver Status", CommonSetting(&Common::OptionsD0, kPowerOnStatus), states)},
            {.TitleBeside = mobile}};
}

FormGroup GuardGroup() {
    const CodeTable penalties = Numbered({"0sec", "6sec", "20sec", "60sec"});
    const CodeTable releases = Numbered({"0sec", "2sec", "3sec", "5sec"}, 1);
    // Each list has four choices for two bits of the same byte. A penalty of 20sec and a release
    // of 3sec are both code 2, which makes binary 1010.
    return {"Transmission guard",
            {ListRow("T.O.T Penalty Time", CommonSetting(&Common::TotTimes, {3, 2}), penalties),
             ListRow("T.O.T Release Time", CommonSetting(&Common::TotTimes, {1, 0}), releases)}};
}

FormGroup ProxGroup(bool mobile) {
    // The beep is the same bit of OptionsCA as in the Audible Sounds group of the Global 1 tab, so
    // the two rows must agree in bit and choices.
    return {"PROX Option",
            {ListRow("PROX Beep", CommonSetting(&Common::OptionsCA, Bit(3)), DisableEnable(1)),
             ListRow("PROX Tx Time", CommonSetting(&Common::OptionsCA, Bit(2)), Numbered({"25sec", "55sec"})),
             ListRow("PROX mode", CommonSetting(&Common::Options2C1, {1, 0}), Numbered({"TRX", "RX", "TX"}))
                 .OnlyIf(mobile)},
            {.TitleBeside = true}};
}

bool MayClone(const RadioData& data) {
    // With a password set, cloning can be chosen only on a radio that is not portable and has no
    // mobile type code. This just governs the row; ForbidCloneIfProtected is what clears the bit.
    return data.CommonSection.PasswordText().empty() || (!data.IsPortable && !data.HasMobileTypeCode());
}

FormGroup AdvancedGroup(const RadioData& data) {
    const CodeTable holdingTimes = Numbered({"50ms", "150ms", "300ms", "650ms"});
    const CodeTable dataModes{{{"Disable", 1}, {"Enable", 2}}};
    // On a mobile the high nibble of this byte is the LCD contrast, so the offset must keep to the
    // low one. Its 13 choices, 0 to 12, fit in four bits.
    const Bits squelch = data.IsPortable ? kLowByte : kLowNibble;
    return {
        "Radio Advanced Setting",
        {ListRow("Key Holding Time", CommonSetting(&Common::OptionsCD, {3, 2}), holdingTimes).OnlyIf(data.IsPortable),
         ListRow("SQL. Level Offset", CommonSetting(&Common::Options2B, squelch), Series("%d", 13, 0, 1, 9)),
         ListRow("Clone", CommonSetting(&Common::OptionsCD, kCloneEnabled), DisableEnable()).EnabledWhile(MayClone),
         ListRow("Data Mode", CommonSetting(&Common::DataMode, {6, 5}), dataModes)
             .EnabledWhile(&RadioData::HasMobileTypeCode),
         ListRow("PTT Interlock", CommonSetting(&Common::OptionsCC, Bit(2)), DisableEnable(1))}};
}

std::vector<FormRow> SpecialZoneGroupRows(const RadioData& data) {
    std::vector<FormRow> rows{ZoneGroupRow("Home", std::mem_fn(&Common::Home))};
    // The number of rows follows the size of the ShortCut array. Each lambda takes `i` by value,
    // because it is called long after the loop has ended.
    for (int i = 0; i < std::ssize(data.CommonSection.ShortCut); ++i) {
        // clang-format off
        const auto shortCut = [i](auto& common) -> auto& { return common.ShortCut[i]; };
        // clang-format on
        rows.push_back(ZoneGroupRow(ShortCutCaption(i), shortCut));
    }
    rows.push_back(ZoneGroupRow("Data", std::mem_fn(&Common::Data), data.IsPortable ? kPortableDataZone : kLowByte)
                       .EnabledWhile(&RadioData::HasMobileTypeCode));
    return rows;
}

FormColumns MobileRows(const RadioData& data) {
    // The first heading is empty because it stands over the captions; Zone and Group stand over
    // the two cells. PrintForm relies on this and skips the first heading.
    FormGroup special("Special Zone/Group", {}, {.Headings = {"", "Zone", "Group"}});
    special.Rows = SpecialZoneGroupRows(data);
    for (FormRow& row : special.Rows)
        row.Bold = true;
    return {{EmergencyGroup(true), ProxGroup(true)}, {AdvancedGroup(data), PowerOnGroup(true), GuardGroup(), special}};
}

FormColumns PortableRows(const RadioData& data) {
    std::vector<FormGroup> right{AdvancedGroup(data)};
    // Turns each row of two cells into a group with two rows, and the caption becomes the group's
    // title. A pair with fewer than two cells would be read past its end.
    for (const FormRow& pair : SpecialZoneGroupRows(data))
        right.push_back({pair.Caption,
                         {FormRow{"Zone", {pair.Cells[0]}}, FormRow{"Group", {pair.Cells[1]}}},
                         {.TitleBeside = true}});
    return {{EmergencyGroup(false), PowerOnGroup(false), GuardGroup(), ProxGroup(false)}, right};
}

} // namespace

FormColumns Global2Rows(const RadioData& data) {
    return data.IsPortable ? PortableRows(data) : MobileRows(data);
}

std::string ShortCutCaption(int index) {
    // The index counts from 0 and the caption from 1, so index 0 gives "Short cut #1".
    return fmt::sprintf("Short cut #%d", index + 1);
}

} // namespace tl58
