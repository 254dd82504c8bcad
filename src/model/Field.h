// The place of one setting in the radio data, so that a row of a page or a listing can name it once.
#pragma once

#include "model/RadioData.h"

#include <functional>

namespace tl58 {

// `item` is the zone, group, channel or other record that the setting belongs to; radio-wide settings ignore it.
struct Field {
    std::function<int(const RadioData& data, int item)> Get;
    std::function<void(RadioData& data, int item, int code)> Set;
};

// The item of a grid's Default column.
constexpr int kDefaultItem = -1;

// The Default values of the group pages count as one more group.
template <typename Data>
auto& GroupAt(Data& data, int group) {
    auto& model = data.ChannelGroupModel;
    return group == kDefaultItem ? model.GroupDefaults : model.Groups[group];
}

// Some bits of the byte or word that `locate(data, item)` refers to.
template <typename Locate>
Field FieldAt(Locate locate, Bits bits) {
    return {[=](const RadioData& data, int item) { return bits.Get(locate(data, item)); },
            [=](RadioData& data, int item, int code) { bits.Set(locate(data, item), code); }};
}

[[nodiscard]] Field CommonSetting(Byte CCommonSection::*member, Bits bits = kLowByte);
[[nodiscard]] Field ZoneSetting(int byte, Bits bits = kLowByte);
[[nodiscard]] Field GroupOption(int byte, Bits bits = kLowByte);
[[nodiscard]] Field GroupByte(Byte CGroup::*member, Bits bits = kLowByte);
[[nodiscard]] Field GroupChannelWord(Bits bits);

} // namespace tl58
