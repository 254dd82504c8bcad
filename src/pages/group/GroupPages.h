// The four pages that show the groups of one zone: basic and advanced features, for LTR and for conventional zones.
#pragma once

#include "pages/zone/ZoneAreaPage.h"

namespace tl58 {

class GroupPage : public ZoneAreaPage {
protected:
    using ZoneAreaPage::ZoneAreaPage;

    void BuildGroups(std::string format, std::vector<GridRow> rows, GridRow switchButton);
};

class CLtrGroupBasicPage : public GroupPage {
public:
    explicit CLtrGroupBasicPage(Workspace& workspace);
    bool UsesMobileConfig() const override { return true; }
};

class CLtrGroupAdvancedPage : public GroupPage {
public:
    explicit CLtrGroupAdvancedPage(Workspace& workspace);
};

class CConvGroupBasicPage : public GroupPage {
public:
    explicit CConvGroupBasicPage(Workspace& workspace);
};

class CConvGroupAdvancedPage : public GroupPage {
public:
    explicit CConvGroupAdvancedPage(Workspace& workspace);
};

} // namespace tl58
