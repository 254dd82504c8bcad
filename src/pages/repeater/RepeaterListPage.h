// The 20 repeater slots of one LTR zone, sixteen at a time.
#pragma once

#include "pages/zone/ZoneAreaPage.h"

namespace tl58 {

class CRepeaterListPage : public ZoneAreaPage {
public:
    explicit CRepeaterListPage(Workspace& workspace);
};

} // namespace tl58
