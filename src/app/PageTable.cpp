/*
 * Lists the pages in tab order, each with a plain function that makes its page for a given window.
 * Global 1 and Zone have makers of their own because they also connect a signal to the window; the
 * others go through the Create template. The pages are made without a parent, and the caller's
 * layout adopts them.
 */
#include "app/PageTable.h"

#include "app/MainDialog.h"
#include "app/ZoneArea.h"
#include "controls/ScrollPage.h"
#include "fivetone/FiveTonePage.h"
#include "pages/global/GlobalPages.h"
#include "pages/options/DtmfAniPage.h"
#include "pages/options/KeyAssignmentPage.h"
#include "pages/options/MobileSpecialPage.h"
#include "pages/repeater/ChannelPlanPage.h"

namespace tl58 {
namespace {

// For a page that needs nothing but the data.
template <typename Page>
CScrollPage* Create(CMainDialog& window) {
    return new Page(window.Work());
}

CScrollPage* CreateGlobal1(CMainDialog& window) {
    auto* page = new CGlobal1Page(window.Work());
    QObject::connect(page, &CGlobal1Page::ModelChanged, &window, &CMainDialog::OnModelChanged);
    return page;
}

// Tab is also a lookup key: selecting by name and printing the key page need the exact text.
constexpr PageEntry kPages[] = {
    {"Global 1", "Global&1", CreateGlobal1},
    {"Global 2", "Global&2", Create<CGlobal2Page>},
    {.Tab = "Mobile Special", .MenuText = "&Mobile Special", .Create = Create<CMobileSpecialPage>, .MobileOnly = true},
    {"Key Assignment", "&Key Assignment", Create<CKeyAssignmentPage>},
    {"RF Ch. List", "&RF Ch. List", Create<CChannelPlanPage>},
    {"Zone", "&ZONE", CreateZoneSubPage},
    {"DTMF ANI", "&DTMF ANI", Create<CDtmfAniPage>},
    {"5-Tone", "&5-Tone", Create<CFiveTonePage>},
};

} // namespace

std::span<const PageEntry> PageTable() {
    return kPages;
}

} // namespace tl58
