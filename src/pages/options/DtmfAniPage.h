// The DTMF ANI tab.
#pragma once

#include "controls/Form.h"
#include "pages/options/DtmfAniRows.h"

namespace tl58 {

class CDtmfAniPage : public FormPage {
public:
    explicit CDtmfAniPage(Workspace& workspace) : FormPage(workspace, "dtmf", DtmfAniRows().Columns()) {}
};

} // namespace tl58
