// The Mobile Special tab: the mobile radio's accessory port and what is connected to it.
#pragma once

#include "controls/Form.h"
#include "pages/options/MobileSpecialRows.h"

namespace tl58 {

class CMobileSpecialPage : public FormPage {
public:
    explicit CMobileSpecialPage(Workspace& workspace) : FormPage(workspace, "mobile-special", MobileSpecialRows()) {}
};

} // namespace tl58
