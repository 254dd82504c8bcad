/*
 * Builds Field objects for the places a page can edit. Each function hands FieldAt a locator that
 * returns a reference, and its auto parameter lets one locator serve both the const read and the
 * write.
 */
#include "model/Field.h"

namespace tl58 {

// clang-format off
Field CommonSetting(Byte CCommonSection::*member, Bits bits) {
    return FieldAt([=](auto& data, int) -> auto& { return data.CommonSection.*member; }, bits);
}

Field ZoneSetting(int byte, Bits bits) {
    return FieldAt(
        [=](auto& data, int zone) -> auto& { return data.ChannelGroupModel.ZoneSettings[zone][byte]; }, bits);
}

Field GroupOption(int byte, Bits bits) {
    // GroupAt lets item -1 reach the Default values; zone settings have no such item.
    return FieldAt([=](auto& data, int group) -> auto& { return GroupAt(data, group).OptionBytes[byte]; }, bits);
}

Field GroupByte(Byte CGroup::*member, Bits bits) {
    return FieldAt([=](auto& data, int group) -> auto& { return GroupAt(data, group).*member; }, bits);
}

Field GroupChannelWord(Bits bits) {
    return FieldAt([](auto& data, int group) -> auto& { return GroupAt(data, group).ChannelWord; }, bits);
}
// clang-format on

} // namespace tl58
