// The base of the pages that take turns in the Zone tab, and the parts of a description that they share.
#pragma once

#include "controls/grid/GridPage.h"
#include "workspace/PageMemory.h"

namespace tl58 {

class ZoneAreaPage : public GridPage {
    Q_OBJECT

signals:
    // The workspace's memory now names the page that is to take the place of this one.
    void SubPageRequested();

protected:
    using GridPage::GridPage;

    void Open(ZoneSubPage page);
    // A button across the grid.
    [[nodiscard]] GridRow ButtonTo(std::string caption, ZoneSubPage page);
    // For the description's Close.
    [[nodiscard]] std::function<void()> BackToZones();

    // Five of the 32 zones.
    [[nodiscard]] GridColumns ZoneColumns() const;
    // For the pages of one zone: that zone, its number and alias, and six of its groups.
    [[nodiscard]] int Zone() const;
    [[nodiscard]] std::vector<GridFact> ZoneHeader() const;
    [[nodiscard]] GridColumns GroupColumns() const;
};

} // namespace tl58
