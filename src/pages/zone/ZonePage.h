// The list of the 32 zones, from which the other pages of the Zone tab are opened.
#pragma once

#include "pages/zone/ZoneAreaPage.h"

namespace tl58 {

class CZonePage : public ZoneAreaPage {
public:
    explicit CZonePage(Workspace& workspace);

private:
    [[nodiscard]] std::vector<GridRow> ZoneButtons();
    void OpenFor(int zone, ZoneSubPage page);
    void OnSysCopy(int source);
};

} // namespace tl58
