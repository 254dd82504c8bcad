// The RF Ch. List tab: the radio's 640 RF channels, fourteen at a time.
#pragma once

#include "controls/grid/GridPage.h"

namespace tl58 {

class CChannelPlanPage : public GridPage {
public:
    explicit CChannelPlanPage(Workspace& workspace);

    bool UsesMobileConfig() const override { return true; }
};

} // namespace tl58
