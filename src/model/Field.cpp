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
    return FieldAt(
        [=](auto& data, int group) -> auto& { return data.ChannelGroupModel.Groups[group].OptionBytes[byte]; }, bits);
}

Field GroupChannelWord(Bits bits) {
    return FieldAt(
        [](auto& data, int group) -> auto& { return data.ChannelGroupModel.Groups[group].ChannelWord; }, bits);
}
// clang-format on

} // namespace tl58
