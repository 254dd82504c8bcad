// The two sub-pages of the Zone tab that, like the zone list, have a column for each zone.
#pragma once

#include "pages/zone/ZoneAreaPage.h"

namespace tl58 {

class CLtrAdvancedPage : public ZoneAreaPage {
public:
    explicit CLtrAdvancedPage(Workspace& workspace);
};

class CInterconnectPage : public ZoneAreaPage {
public:
    explicit CInterconnectPage(Workspace& workspace);
};

} // namespace tl58
