/*
 * Builds the form of a mobile's accessory settings: plain numbers on the left, the group switch
 * table on the right. The page and the listing both take their rows from MobileSpecialRows, so a
 * row added here appears in both. The rows hold no data, only fields that find their bytes in the
 * RadioData they are given.
 */
#include "pages/options/MobileSpecialRows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

using Common = CCommonSection;

// Without a maximum of its own, a row takes whatever fits the low byte.
FormRow NumberRow(std::string caption, Byte Common::*member, int maximum = kLowByte.Mask()) {
    return EditRow(std::move(caption), NumberEdit(CommonSetting(member), maximum));
}

// One zone serves the whole table, and the groups at the positions are chosen within it.
FormGroup GroupSwitchTable() {
    const Field zone = CommonSetting(&Common::GroupSwitchZone);
    // Sets every position to kNone. It is handed to the zone cell because the groups picked for
    // one zone mean nothing in another.
    const auto forgetGroups = [](RadioData& data) { data.CommonSection.GroupSwitchGroups.fill(kNone); };
    FormGroup table("DSUB-15 Group Switch Table", {FormRow{"Zone", {ZoneCell(zone, forgetGroups)}}});
    // The length of the array in the model sets the number of rows, so the table follows if that
    // array grows. Index 0 is shown as "Position 1".
    for (std::size_t i = 0; i < std::tuple_size_v<decltype(Common::GroupSwitchGroups)>; ++i) {
        const Field group = FieldAt(
            [i](auto& data, int) -> auto& { return data.CommonSection.GroupSwitchGroups[i]; }, kLowByte);
        table.Rows.push_back({fmt::sprintf("Position %d", i + 1), {GroupCell(zone, group)}});
    }
    return table;
}

} // namespace

FormColumns MobileSpecialRows() {
    const FormGroup miscellaneous("Miscellaneous", {
                                                       NumberRow("Ext. Mic Sense", &Common::ExtMicSensitivity),
                                                       NumberRow("AF Minimum Volume", &Common::AfMinLevel, 99),
                                                   });
    // The ports are not all in pairs: ACC5 has just an output here and ACC6 just an input.
    const FormGroup ports("DSUB-15 Port Codes", {
                                                    NumberRow("ACC1 Input", &Common::AccPort1Input),
                                                    NumberRow("ACC1 Output", &Common::AccPort1Output),
                                                    NumberRow("ACC2 Input", &Common::AccPort2Input),
                                                    NumberRow("ACC2 Output", &Common::AccPort2Output),
                                                    NumberRow("ACC3 Input", &Common::AccPort3Input),
                                                    NumberRow("ACC3 Output", &Common::AccPort3Output),
                                                    NumberRow("ACC4 Input", &Common::AccPort4Input),
                                                    NumberRow("ACC4 Output", &Common::AccPort4Output),
                                                    NumberRow("ACC5 Output", &Common::AccPort5Output),
                                                    NumberRow("ACC6 Input", &Common::AccPort6Input),
                                                });
    return {{miscellaneous, ports}, {GroupSwitchTable()}};
}

} // namespace tl58
