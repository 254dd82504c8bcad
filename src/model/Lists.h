// The lists from which a zone, a group or an RF channel is picked. Each opens with an item for none.
#pragma once

#include "model/ChannelGroupModel.h"
#include "model/CodeTable.h"

namespace tl58 {

// The zones that are on.
[[nodiscard]] CodeTable FillZoneCombo(const CChannelGroupModel& model);
// The zone's groups that are in use, by their index in the radio. `zone` may be any byte.
[[nodiscard]] CodeTable FillGroupCombo(const CChannelGroupModel& model, int zone);
// The same, by their index in the zone.
[[nodiscard]] CodeTable FillGroupList(const CChannelGroupModel& model, int zone);
// The programmed channels.
[[nodiscard]] CodeTable FillChannelList(const CChannelGroupModel& model);

[[nodiscard]] std::string GetZoneText(int zone);
[[nodiscard]] std::string GetGroupText(int group);

} // namespace tl58
