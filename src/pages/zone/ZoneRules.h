// What else changes when a zone gets another number of groups, another format or another zone's settings.
#pragma once

#include "model/RadioData.h"

#include <string>
#include <vector>

namespace tl58 {

// Whether the free groups and the zone's own are enough for that many.
[[nodiscard]] bool GroupCountFits(const CChannelGroupModel& model, int zone, int count);

// Adds or removes groups at the end of the zone, and switches it on or off to match. The radio keeps at least one
// group. Every selection of a group follows its record, or becomes none with it.
void ResizeZoneGroups(RadioData& data, int zone, int count);

// A zone that is off is neither the emergency nor the home system. Returns what the user is to be told.
[[nodiscard]] std::vector<std::string> ReleaseSystems(RadioData& data, int zone);

// Another format starts the zone's settings, repeaters and groups afresh.
void SetZoneFormat(RadioData& data, int zone, int format);

// `slot` counts from 1, with 0 for none.
void SetHomeChannel(RadioData& data, int zone, int slot);

// All settings but the LTR times and the prefix code; no groups, repeaters or alias.
void CopyZoneSettings(RadioData& data, int destination, int source);

} // namespace tl58
