#include "app/PageTable.h"

#include "app/MainDialog.h"
#include "controls/ScrollPage.h"

namespace tl58 {
namespace {

CScrollPage* EmptyPage(CMainDialog& /*window*/) {
    struct Page : CScrollPage {
        using CScrollPage::CScrollPage;
        void FillControls() override {}
    };
    return new Page("window");
}

// For a page that needs nothing but the data.
template <typename Page>
CScrollPage* Create(CMainDialog& window) {
    return new Page(window.Work());
}

constexpr PageEntry kPages[] = {
    {"Global 1", "Global&1", EmptyPage},
    {"Global 2", "Global&2", EmptyPage},
    {.Tab = "Mobile Special", .MenuText = "&Mobile Special", .Create = EmptyPage, .MobileOnly = true},
    {"Key Assignment", "&Key Assignment", EmptyPage},
    {"RF Ch. List", "&RF Ch. List", EmptyPage},
    {"Zone", "&ZONE", EmptyPage},
    {"DTMF ANI", "&DTMF ANI", EmptyPage},
    {"5-Tone", "&5-Tone", EmptyPage},
};

} // namespace

std::span<const PageEntry> PageTable() {
    return kPages;
}

} // namespace tl58
